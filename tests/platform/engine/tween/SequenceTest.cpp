/*
 * Checks how a sequence lays tweens, intervals and callbacks on one time line and plays them. The
 * fixture steps the runner by hand: Run moves its own clock and then updates the runner, and the
 * noted tweens write each start and completion into a log with that clock's time. Most tests
 * compare the whole log, so order and time are checked together. Tests that look only at values
 * may update the runner directly, which leaves the clock where it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/tween/TweenRunner.h"
#include "tests/platform/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using test::Animated;
using test::FakeOwner;

// Steps a runner by hand and writes down what happened when.
class SequenceTest : public testing::Test {
protected:
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(now)); }
    // Formats the time just as Note does, so that expected and logged entries can be compared as
    // plain strings.
    static std::string At(const std::string& what, float time) {
        return what + "@" + std::to_string(time);
    }

    // The step of 0.125 is exact in binary, so the clock meets times such as 0.75 without error.
    // It moves before the update, so callbacks log the time at the end of their step. A length
    // that is not a whole number of steps runs on to the next one.
    void Run(float seconds, float step = 0.125f) {
        for (float end = now + seconds; now < end;) {
            now += step;
            runner.Update(step);
        }
    }

    // A linear tween of `value` to `end` that notes its start (when it reads the value)
    // and its completion.
    Tween Noted(const std::string& name, Animated<float>& value, float end, float duration) {
        // The getter serves as the start signal because a tween reads its value when it begins to
        // play, not when it is made. The value is held by reference and must outlive the updates;
        // the name is copied into the callbacks.
        return runner
            .To(
                owner.Self(),
                [this, name, &value] {
                    Note(name + ">");
                    return value.value;
                },
                value.Setter(), end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { Note(name); });
    }

    TweenRunner runner;
    FakeOwner owner;
    float now = 0.0f;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, PlaysItsTimeLineInOrder) {
    Animated<float> a, b, c, d;
    runner.CreateSequence(owner.Self())
        .Append(Noted("A", a, 1.0f, 1.0f))          // 0 .. 1
        .Join(Noted("B", b, 1.0f, 0.5f))            // 0 .. 0.5
        .AppendInterval(0.5f)                       // 1 .. 1.5
        .AppendCallback([this] { Note("call1"); })  // 1.5
        .Append(Noted("C", c, 1.0f, 0.5f))          // 1.5 .. 2
        .Insert(0.25f, Noted("D", d, 1.0f, 0.25f))  // 0.25 .. 0.5
        .InsertCallback(1.75f, [this] { Note("call2"); })
        .PrependInterval(0.5f)  // everything half a second later
        .OnComplete([this] { Note("sequence"); });

    Run(3.0f);
    // All times include the prepended half second, which also moves the inserted entries: D goes
    // from 0.25 to 0.75 and call2 from 1.75 to 2.25. Where times are equal, entries follow the
    // order in which they were added, so B ends before D, and call1 comes before C starts.
    EXPECT_EQ(log, (std::vector<std::string>{At("A>", 0.5f), At("B>", 0.5f), At("D>", 0.75f),
                                             At("B", 1.0f), At("D", 1.0f), At("A", 1.5f),
                                             At("call1", 2.0f), At("C>", 2.0f), At("call2", 2.25f),
                                             At("C", 2.5f), At("sequence", 2.5f)}));
}

TEST_F(SequenceTest, TweenStartsFromWhereThePreviousOneLeftTheValue) {
    // A hop: up quickly, then down again.
    Animated<float> height;
    // Both tweens are made while the height is still 0. The second must read it only when its turn
    // comes, or it would run from 0 to 0 and the hop would never come down smoothly.
    const auto hop = [&] {
        return runner.CreateSequence(owner.Self())
            .Append(runner.To(owner.Self(), height.Getter(), height.Setter(), 0.3f, 0.25f)
                        .SetEase(Ease::OutQuad))
            .Append(runner.To(owner.Self(), height.Getter(), height.Setter(), 0.0f, 0.25f)
                        .SetEase(Ease::InQuad));
    };

    hop();
    runner.Update(0.25f);
    EXPECT_FLOAT_EQ(height.value, 0.3f);
    runner.Update(0.125f);
    // Half-way down, InQuad gives 0.25, so the height is 0.3 * 0.75 = 0.225.
    EXPECT_FLOAT_EQ(height.value, 0.3f * (1.0f - Evaluate(Ease::InQuad, 0.5f)));
    runner.Update(0.125f);
    EXPECT_EQ(height.value, 0.0f);

    // One frame across the boundary: the first tween still lands before the second reads.
    hop();
    runner.Update(0.3f);
    // The update overshoots the first tween by 0.05 of the second's 0.25 seconds, so t is 0.2 and
    // the height 0.3 * (1 - 0.04) = 0.288.
    EXPECT_NEAR(height.value, 0.3f * (1.0f - Evaluate(Ease::InQuad, 0.2f)), 1e-6f);
}

TEST_F(SequenceTest, TweensKeepTheirDelayAndLoopsOnTheTimeLine) {
    Animated<float> a, b;
    runner.CreateSequence(owner.Self())
        .Append(Noted("A", a, 1.0f, 0.5f).SetDelay(0.25f).SetLoops(2))  // 0 .. 1.25
        .Append(Noted("B", b, 1.0f, 0.25f));                            // 1.25 .. 1.5
    Run(2.0f);
    // A takes 0.25 + 2 * 0.5 = 1.25 seconds: the delay counts once, not once a loop. Its start is
    // read once and its completion comes only after the last loop.
    EXPECT_EQ(log, (std::vector<std::string>{At("A>", 0.25f), At("A", 1.25f), At("B>", 1.25f),
                                             At("B", 1.5f)}));
}

TEST_F(SequenceTest, WaitsForItsOwnDelay) {
    Animated<float> a;
    runner.CreateSequence(owner.Self()).Append(Noted("A", a, 1.0f, 0.5f)).SetDelay(0.5f);
    Run(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{At("A>", 0.5f), At("A", 1.0f)}));
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheFirstStartValues) {
    Animated<float> value;
    int passes = 0, completions = 0;
    runner.CreateSequence(owner.Self())
        .Append(runner.To(owner.Self(), value.Getter(), value.Setter(), 10.0f, 1.0f)
                    .SetEase(Ease::Linear))
        .AppendCallback([&] { ++passes; })
        .SetLoops(2)
        .OnComplete([&] { ++completions; });

    Run(1.0f);
    // At the exact end of a pass the value rests on its end; the jump back to the start shows only
    // when time moves on.
    EXPECT_EQ(value.value, 10.0f);
    EXPECT_EQ(passes, 1);
    Run(0.25f);
    EXPECT_FLOAT_EQ(value.value, 2.5f);  // from 0 again, not from 10
    Run(0.75f);
    EXPECT_EQ(value.value, 10.0f);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, YoyoPlaysTheTimeLineBackwardsAndPassesCallbacksAgain) {
    Animated<float> first, second;
    std::vector<float> callbackTimes;
    runner.CreateSequence(owner.Self())
        .Append(runner.To(owner.Self(), first.Getter(), first.Setter(), 10.0f, 1.0f)
                    .SetEase(Ease::Linear))
        .Append(runner.To(owner.Self(), second.Getter(), second.Setter(), 4.0f, 1.0f)
                    .SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { callbackTimes.push_back(now); })
        .SetLoops(2, LoopType::Yoyo);

    // One pass lasts 2 seconds, so this stops at the turning point with both tweens at their ends.
    Run(2.0f);
    EXPECT_EQ(first.value, 10.0f);
    EXPECT_EQ(second.value, 4.0f);
    Run(0.5f);  // backwards through the second tween
    EXPECT_FLOAT_EQ(second.value, 2.0f);
    EXPECT_EQ(first.value, 10.0f);
    Run(1.0f);  // and half-way back through the first
    // The second tween has been wound back to its start value before the first one moves.
    EXPECT_EQ(second.value, 0.0f);
    EXPECT_FLOAT_EQ(first.value, 5.0f);
    Run(0.5f);
    EXPECT_EQ(first.value, 0.0f);
    // The callback sits at 0.5 and is passed again on the way back, at 4 - 0.5 = 3.5 seconds.
    EXPECT_EQ(callbackTimes, (std::vector<float>{0.5f, 3.5f}));
}

TEST_F(SequenceTest, NestedSequencePlaysAsOneEntry) {
    Animated<float> a, b, c;
    Sequence inner = runner.CreateSequence(owner.Self())
                         .Append(Noted("A", a, 1.0f, 0.25f))
                         .Append(Noted("B", b, 1.0f, 0.25f));
    runner.CreateSequence(owner.Self())
        .Append(inner.SetLoops(2))  // 0 .. 1
        .Append(Noted("C", c, 1.0f, 0.25f))
        .OnComplete([this] { Note("outer"); });
    Run(1.5f);
    // The second loop of the inner sequence completes A and B again but does not read their start
    // values again, so A> and B> appear once. A> is logged at 0.125 because that is the clock at
    // the end of the first step.
    EXPECT_EQ(log, (std::vector<std::string>{At("A>", 0.125f), At("A", 0.25f), At("B>", 0.25f),
                                             At("B", 0.5f), At("A", 0.75f), At("B", 1.0f),
                                             At("C>", 1.0f), At("C", 1.25f), At("outer", 1.25f)}));
}

TEST_F(SequenceTest, CompletePlaysWhatIsLeftInOrder) {
    Animated<float> a, b;
    Sequence sequence = runner.CreateSequence(owner.Self())
                            .Append(Noted("A", a, 1.0f, 1.0f))
                            .AppendCallback([this] { Note("call"); })
                            .Append(Noted("B", b, 2.0f, 1.0f))
                            .OnComplete([this] { Note("sequence"); });
    Run(0.25f);
    sequence.Complete();
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 2.0f);
    // Complete takes no time on the clock, so all that was left is stamped 0.25, and B still reads
    // its start only after A and the callback are done.
    EXPECT_EQ(log,
              (std::vector<std::string>{At("A>", 0.125f), At("A", 0.25f), At("call", 0.25f),
                                        At("B>", 0.25f), At("B", 0.25f), At("sequence", 0.25f)}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceStopsItsTweens) {
    Animated<float> value;
    Tween inside = runner.To(owner.Self(), value.Getter(), value.Setter(), 1.0f, 1.0f);
    Sequence sequence = runner.CreateSequence(owner.Self()).Append(inside);
    Run(0.25f);
    EXPECT_TRUE(inside.IsActive());

    sequence.Kill();
    // Counting writes also catches one that would store the same value again.
    const int writes = value.writes;
    Run(1.0f);
    EXPECT_EQ(value.writes, writes);
    EXPECT_FALSE(inside.IsActive());
}

TEST_F(SequenceTest, KilledSequenceFreesTweensAddedWhileTheyWaited) {
    // Both wait for their delays through a first update, then the tween joins the
    // sequence, which is killed: its storage must be freed once, and reused cleanly.
    Animated<float> waiting;
    Sequence sequence = runner.CreateSequence(owner.Self()).SetDelay(1.0f);
    Tween tween =
        runner.To(owner.Self(), waiting.Getter(), waiting.Setter(), 1.0f, 1.0f).SetDelay(1.0f);
    runner.Update(0.25f);
    sequence.Append(tween);
    sequence.Kill();
    runner.Update(0.25f);

    // If a storage slot were handed out twice, these two tweens would share it and one value would
    // stay at 0. That is why two are made and both are checked.
    Animated<float> first, second;
    Tween a = runner.To(owner.Self(), first.Getter(), first.Setter(), 1.0f, 1.0f);
    Tween b = runner.To(owner.Self(), second.Getter(), second.Setter(), 1.0f, 1.0f);
    runner.Update(0.5f);
    EXPECT_GT(first.value, 0.0f);
    EXPECT_GT(second.value, 0.0f);
    EXPECT_TRUE(a.IsActive());
    EXPECT_TRUE(b.IsActive());
    EXPECT_EQ(waiting.writes, 0);
}

TEST_F(SequenceTest, TweenBelongsToOneSequenceAndNoSequenceHoldsItself) {
    Animated<float> value;
    Tween shared = Noted("shared", value, 1.0f, 1.0f);
    Sequence first =
        runner.CreateSequence(owner.Self()).Append(shared).OnComplete([this] { Note("first"); });
    Sequence second = runner.CreateSequence(owner.Self())
                          .Append(shared)  // already in the first one: stays empty
                          .OnComplete([this] { Note("second"); });
    Sequence outer =
        runner.CreateSequence(owner.Self()).Append(first).OnComplete([this] { Note("outer"); });
    // Both calls must be ignored: the first would put the sequence into itself, and the second
    // would close a ring, since outer already holds first.
    first.Append(first).Append(outer);

    Run(1.0f);
    // The second sequence has nothing to play and completes in the first step. The shared tween
    // plays once, and completions then run from the inside out.
    EXPECT_EQ(log,
              (std::vector<std::string>{At("second", 0.125f), At("shared>", 0.125f),
                                        At("shared", 1.0f), At("first", 1.0f), At("outer", 1.0f)}));
}

TEST_F(SequenceTest, TweenAddedAfterTheStartPlaysOnItsOwn) {
    Animated<float> a, late;
    Sequence sequence =
        runner.CreateSequence(owner.Self()).Append(Noted("A", a, 1.0f, 1.0f)).OnComplete([this] {
            Note("sequence");
        });
    Run(0.25f);
    sequence.Append(Noted("late", late, 1.0f, 0.25f));
    Run(1.0f);
    // The late tween runs from 0.25 to 0.5 by itself. Had it joined the sequence, it would have
    // started at 1.0 and moved the sequence's completion to 1.25.
    EXPECT_EQ(log,
              (std::vector<std::string>{At("A>", 0.125f), At("late>", 0.375f), At("late", 0.5f),
                                        At("A", 1.0f), At("sequence", 1.0f)}));
}

TEST_F(SequenceTest, EmptySequenceCompletesAtOnce) {
    bool completed = false;
    runner.CreateSequence(owner.Self()).AppendInterval(0.0f).OnComplete([&] { completed = true; });
    // Even an update of no time at all must finish a sequence of zero length.
    runner.Update(0.0f);
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace engine
