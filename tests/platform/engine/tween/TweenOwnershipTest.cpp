/*
 * Checks when tweens must stop or finish: when their owner's life ends, when they are killed by
 * handle or by owner, and when a callback changes tweens in the middle of an update. Tests of
 * stopping note the count of writes and compare it after more updates. Several depend on the order
 * of creation, because the runner plays tweens made earlier first within an update.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/tween/TweenRunner.h"
#include "tests/platform/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using test::Animated;
using test::FakeOwner;

class TweenOwnershipTest : public testing::Test {
protected:
    // With a linear ease, the value is simply the end multiplied by the part of the time that has
    // passed, which keeps the expected numbers below easy to follow.
    Tween Linear(FakeOwner& by, Animated<float>& value, float end, float duration) {
        return runner.To(by.Self(), value.Getter(), value.Setter(), end, duration)
            .SetEase(Ease::Linear);
    }

    TweenRunner runner;
    FakeOwner owner;
};

TEST_F(TweenOwnershipTest, OwnerGoneMidTweenStopsItSilently) {
    Animated<float> value;
    int calls = 0;
    Tween tween =
        Linear(owner, value, 1.0f, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    runner.Update(0.25f);
    const int writes = value.writes;
    const int callsBefore = calls;

    owner.life.End();
    EXPECT_FALSE(tween.IsActive());
    runner.Update(0.25f);
    // The handle outlives the owner, and completing through it must neither write the end value
    // nor run the completion callback.
    tween.Complete();
    runner.Update(1.0f);
    EXPECT_EQ(value.writes, writes);
    EXPECT_EQ(calls, callsBefore);
}

TEST_F(TweenOwnershipTest, SequenceOwnerGoneStopsEverythingInIt) {
    Animated<float> value;
    int calls = 0;
    // The child owns the tweens and stays alive throughout, so only the end of the sequence's own
    // owner can stop them.
    FakeOwner child;
    runner.CreateSequence(owner.Self())
        .Append(Linear(child, value, 1.0f, 0.5f))
        .AppendCallback([&] { ++calls; })
        .Append(Linear(child, value, 0.0f, 0.5f))
        .OnComplete([&] { ++calls; });
    runner.Update(0.25f);
    const int writes = value.writes;

    owner.life.End();
    runner.Update(2.0f);
    EXPECT_EQ(value.writes, writes);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenOwnershipTest, TweenWhoseOwnerIsGoneDropsOutOfItsSequence) {
    FakeOwner leaving;
    Animated<float> stays, goes;
    bool completed = false;
    runner.CreateSequence(owner.Self())
        .Append(Linear(owner, stays, 1.0f, 1.0f))
        .Join(Linear(leaving, goes, 1.0f, 1.0f))
        .OnComplete([&] { completed = true; });
    runner.Update(0.25f);
    leaving.life.End();
    const int writes = goes.writes;

    // Losing one tween must not stop the rest: the other still reaches its end and the sequence
    // completes.
    runner.Update(1.0f);
    EXPECT_EQ(goes.writes, writes);
    EXPECT_EQ(stays.value, 1.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenOwnershipTest, OwnerDestroyedByAnEarlierCallbackInTheSameUpdateIsNotTouched) {
    FakeOwner doomed;
    Animated<float> first, second;
    // Made first, so it plays first. In the second update its callback ends the other tween's
    // owner just before that tween's turn.
    Linear(owner, first, 1.0f, 0.5f).OnComplete([&] { doomed.life.End(); });
    Linear(doomed, second, 1.0f, 1.0f);
    runner.Update(0.25f);
    const int writes = second.writes;

    runner.Update(0.25f);  // the first completes and destroys the second's owner
    EXPECT_EQ(second.writes, writes);
}

TEST_F(TweenOwnershipTest, KillAllStopsOnlyTheTweensOfThatOwner) {
    FakeOwner other;
    Animated<float> mine, inMySequence, theirs;
    int completions = 0;
    Linear(owner, mine, 1.0f, 1.0f);
    runner.CreateSequence(other.Self())
        .Append(Linear(owner, inMySequence, 1.0f, 1.0f))
        .Join(Linear(other, theirs, 1.0f, 1.0f))
        .OnComplete([&] { ++completions; });
    runner.Update(0.5f);

    // Goes by the owner of each tween, not of the sequence round it: the tween in the other
    // owner's sequence stops at 0.5, while its neighbour and the sequence run on.
    runner.KillAll(&owner);
    runner.Update(0.25f);
    EXPECT_FLOAT_EQ(mine.value, 0.5f);
    EXPECT_FLOAT_EQ(inMySequence.value, 0.5f);
    EXPECT_FLOAT_EQ(theirs.value, 0.75f);
    runner.Update(0.25f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenOwnershipTest, KillAllWithCompleteFinishesWholeSequences) {
    Animated<float> first, second;
    int completions = 0;
    // Made before their sequence, yet the sequence still plays them to the end.
    Tween a = Linear(owner, first, 1.0f, 1.0f);
    Tween b = Linear(owner, second, 2.0f, 1.0f);
    runner.CreateSequence(owner.Self()).Append(a).Append(b).OnComplete([&] { ++completions; });
    // Still waiting for its delay, yet it is completed too. The 5 it writes comes after the 1 from
    // the sequence, so first ends at 5, and the two completions are the sequence's and this one's.
    Linear(owner, first, 5.0f, 5.0f).SetDelay(10.0f).OnComplete([&] { ++completions; });
    runner.Update(0.5f);

    runner.KillAll(&owner, true);
    EXPECT_EQ(first.value, 5.0f);
    EXPECT_EQ(second.value, 2.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenOwnershipTest, CallbacksMayKillTweensIncludingTheirOwn) {
    Animated<float> killer, victim, suicidal;
    int completions = 0;
    Tween victimTween = Linear(owner, victim, 1.0f, 1.0f);
    Linear(owner, killer, 1.0f, 0.5f).OnComplete([&] { victimTween.Kill(); });
    // Declared before the tween is made because the callback captures the handle by reference and
    // uses it only later, during an update.
    Tween self;
    self = Linear(owner, suicidal, 1.0f, 1.0f)
               .OnUpdate([&] {
                   if (suicidal.value >= 0.5f) self.Kill();
               })
               .OnComplete([&] { ++completions; });
    // A tween made after the killer also plays after it within an update.
    Tween late = Linear(owner, victim, 1.0f, 1.0f);

    runner.Update(0.25f);
    runner.Update(0.25f);
    const int victimWrites = victim.writes;
    const int suicidalWrites = suicidal.writes;
    // The kills fell in the second update, at 0.5. From here the killed tweens must stay still,
    // with no completion even after their full time has passed.
    runner.Update(0.25f);
    runner.Update(1.0f);
    EXPECT_FALSE(victimTween.IsActive());
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(suicidal.writes, suicidalWrites);
    EXPECT_EQ(completions, 0);
    EXPECT_GT(victim.writes, victimWrites);  // `late` still writes it
    EXPECT_EQ(victim.value, 1.0f);
    EXPECT_FALSE(late.IsActive());
}

TEST_F(TweenOwnershipTest, KillFromACallbackStopsALaterTweenInTheSameUpdate) {
    Animated<float> killer, victim;
    Tween victimTween;
    Linear(owner, killer, 1.0f, 0.5f).OnComplete([&] { victimTween.Kill(); });
    victimTween = Linear(owner, victim, 1.0f, 1.0f);
    runner.Update(0.25f);
    const int writes = victim.writes;
    // The killer completes before the victim's turn in this same update, so the victim must not
    // get even one more write.
    runner.Update(0.25f);
    EXPECT_EQ(victim.writes, writes);
}

TEST_F(TweenOwnershipTest, CompleteFromItsOwnUpdateCallbackFinishesAfterTheStep) {
    Animated<float> value;
    int completions = 0;
    Tween tween;
    tween = Linear(owner, value, 8.0f, 1.0f)
                .OnUpdate([&] {
                    if (value.value >= 2.0f) tween.Complete();
                })
                .OnComplete([&] { ++completions; });
    // The first step gives 8 * 0.25 = 2, so the callback asks for completion at once. The end
    // value and a single completion must both be there when this update returns.
    runner.Update(0.25f);
    EXPECT_EQ(value.value, 8.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenOwnershipTest, TweensCreatedInCallbacksStartAtTheNextUpdate) {
    Animated<float> value;
    std::vector<Tween> created;
    Linear(owner, value, 10.0f, 0.5f).OnComplete([&] {
        created.push_back(Linear(owner, value, 20.0f, 1.0f));
        runner.CreateSequence(owner.Self())
            .Append(Linear(owner, value, 30.0f, 1.0f))
            .SetDelay(1.0f);
    });
    runner.Update(0.5f);
    // Neither new tween moves in the update that created it, so the value still rests at 10.
    EXPECT_EQ(value.value, 10.0f);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_TRUE(created[0].IsActive());

    runner.Update(0.25f);
    // The new tween has run a quarter of the way from 10 to 20.
    EXPECT_FLOAT_EQ(value.value, 12.5f);
    runner.Update(0.75f);  // the sequence's tween starts from where the first one ended
    EXPECT_EQ(value.value, 20.0f);
    runner.Update(0.5f);
    // Half-way from 20 to 30. Had the start been read when the sequence was made, the run would be
    // from 10 to 30 and give 20 here.
    EXPECT_FLOAT_EQ(value.value, 25.0f);
}

}  // namespace
}  // namespace engine
