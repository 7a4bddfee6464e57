/*
 * Drives a TweenRunner by hand with chosen time steps and checks what comes back through getters,
 * setters, callbacks and Tween handles. A test starts a tween on an Animated value, advances the
 * runner with Update and compares the value with one worked out from start, end, ease and elapsed
 * time. The write counter shows whether a setter ran at all, which the value alone cannot. Steps
 * are mostly quarters of a second, which floats hold exactly, so a tween meets its end on the
 * expected update. Later tests turn to the handle: pausing, completing, killing, and using it
 * after its tween or runner is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/tween/TweenRunner.h"
#include "tests/platform/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using test::Animated;
using test::FakeOwner;

class TweenTest : public testing::Test {
protected:
    // Replaces the default ease with a straight line, so expected values are start + (end - start)
    // * time / duration. The handle is returned for further settings to be chained. The getter and
    // setter hold the address of `number`, which must stay in place while the runner is updated.
    Tween Linear(float end, float duration) {
        return runner.To(owner.Self(), number.Getter(), number.Setter(), end, duration)
            .SetEase(Ease::Linear);
    }

    TweenRunner runner;
    FakeOwner owner;
    Animated<float> number;
};

TEST_F(TweenTest, MovesFromTheCurrentValueToTheEnd) {
    number.value = 2.0f;
    int completions = 0;
    Tween tween = Linear(10.0f, 1.0f).OnComplete([&] { ++completions; });

    // A quarter of the way from 2 to 10: 2 + 8 * 0.25 = 4.
    runner.Update(0.25f);
    EXPECT_FLOAT_EQ(number.value, 4.0f);
    runner.Update(0.25f);
    EXPECT_FLOAT_EQ(number.value, 6.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completions, 0);

    // Total time is now 1.25 s. The value must land on 10 exactly, not run on to 12, hence the
    // exact comparison.
    runner.Update(0.75f);  // past the end
    EXPECT_EQ(number.value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());

    // Comparing the count also catches a repeated write of 10, which would leave the value looking
    // right.
    const int writes = number.writes;
    runner.Update(1.0f);
    EXPECT_EQ(number.writes, writes);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EasesOutQuadraticallyUnlessTold) {
    // No ease is set here. Quadratic ease-out at half time gives 1 - 0.5 * 0.5 = 0.75, so 7.5 of
    // 10.
    runner.To(owner.Self(), number.Getter(), number.Setter(), 10.0f, 1.0f);
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(number.value, 7.5f);
}

TEST_F(TweenTest, AppliesItsEase) {
    // The second SetEase replaces the linear one from the helper: 0.5 cubed is 0.125, so 1.25 of
    // 10.
    Linear(10.0f, 1.0f).SetEase(Ease::InCubic);
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(number.value, 1.25f);
}

TEST_F(TweenTest, WaitsForItsDelayAndStartsFromTheValueThen) {
    Linear(10.0f, 1.0f).SetDelay(0.5f);
    runner.Update(0.25f);
    // A write of the starting 0 would not show in the value, so the writes are counted.
    EXPECT_EQ(number.writes, 0);

    number.value = 4.0f;  // changed by someone else while the tween waits
    // This step uses up the delay, and only now is the start read, as 4. Half a second later the
    // value is 4 + 6 * 0.5 = 7; a start read at creation would give 5.
    runner.Update(0.25f);
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(number.value, 7.0f);
    runner.Update(0.5f);
    EXPECT_EQ(number.value, 10.0f);
}

TEST_F(TweenTest, WithZeroDurationJumpsToTheEndOnItsFirstUpdate) {
    int completions = 0;
    // Four yoyo loops would normally finish back at the start. With no duration there are no loops
    // to play, so the value goes to 3 and completion is reported once, even for a step of zero.
    Linear(3.0f, 0.0f).SetLoops(4, LoopType::Yoyo).OnComplete([&] { ++completions; });
    runner.Update(0.0f);
    EXPECT_EQ(number.value, 3.0f);
    EXPECT_EQ(completions, 1);
}

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    // Times must rise and be multiples of 0.25, because the test only steps forward by that
    // amount.
    std::vector<std::pair<float, float>> timeAndValue;
    // Total playing time: the loop count times the one-second duration.
    float end;
};

TEST_F(TweenTest, LoopsRestartOrTurnRound) {
    // At exactly 1.0 s the value is 10 even for restart: the boundary belongs to the loop that
    // ends there. A yoyo then runs back, so 1.25 s gives 7.5, and its third loop runs forward
    // again, so 2.25 s gives 2.5.
    const LoopCase cases[] = {
        {"restart",
         LoopType::Restart,
         3,
         {{0.25f, 2.5f}, {1.0f, 10.0f}, {1.25f, 2.5f}, {2.5f, 5.0f}},
         3.0f},
        {"yoyo", LoopType::Yoyo, 2, {{0.25f, 2.5f}, {1.0f, 10.0f}, {1.25f, 7.5f}}, 2.0f},
        {"odd yoyo", LoopType::Yoyo, 3, {{1.75f, 2.5f}, {2.0f, 0.0f}, {2.25f, 2.5f}}, 3.0f},
    };
    for (const LoopCase& loopCase : cases) {
        SCOPED_TRACE(loopCase.name);
        TweenRunner loopRunner;
        Animated<float> value;
        int completions = 0;
        loopRunner.To(owner.Self(), value.Getter(), value.Setter(), 10.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(loopCase.loops, loopCase.type)
            .OnComplete([&] { ++completions; });

        float time = 0.0f;
        for (const auto& [at, expected] : loopCase.timeAndValue) {
            while (time < at) {
                loopRunner.Update(0.25f);
                time += 0.25f;
            }
            EXPECT_NEAR(value.value, expected, 1e-5f) << "at " << at;
        }
        // Stops one step short of the end, so that a completion reported too early, for example
        // after each loop, is caught before the final step.
        while (time < loopCase.end - 0.25f) {
            loopRunner.Update(0.25f);
            time += 0.25f;
        }
        EXPECT_EQ(completions, 0);
        loopRunner.Update(0.25f);
        EXPECT_EQ(completions, 1);
        // An even number of yoyo loops finishes on a backward one, at the start value; the other
        // cases finish at 10.
        const float landing =
            loopCase.type == LoopType::Yoyo && loopCase.loops % 2 == 0 ? 0.0f : 10.0f;
        EXPECT_EQ(value.value, landing);
    }
}

TEST_F(TweenTest, YoyoPlaysTheEaseBackwards) {
    Linear(10.0f, 1.0f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    // A quarter into the backward loop the ease is taken at 0.75, giving 9.375. Easing the way
    // back afresh would give 10 * (1 - 0.4375) = 5.625 instead.
    runner.Update(1.25f);
    EXPECT_FLOAT_EQ(number.value, 10.0f * Evaluate(Ease::OutQuad, 0.75f));
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    bool completed = false;
    Tween tween = Linear(10.0f, 1.0f).SetLoops(kEndlessLoops, LoopType::Yoyo).OnComplete([&] {
        completed = true;
    });
    // After 100 whole loops the next one has an even index and runs forward, so the extra 0.25 s
    // gives 2.5. The tolerance leaves room for rounding over the long run.
    for (int frame = 0; frame < 401; ++frame)
        runner.Update(0.25f);  // 100.25 s
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_NEAR(number.value, 2.5f, 1e-4f);
    runner.Update(1.0f);  // in an odd, backward loop now
    EXPECT_NEAR(number.value, 7.5f, 1e-4f);
}

TEST_F(TweenTest, FromJumpsToTheGivenStartAndReturnsToTheValue) {
    number.value = 1.0f;
    // The given 5 is the start, and the value held beforehand, 1, becomes the end.
    runner.From(owner.Self(), number.Getter(), number.Setter(), 5.0f, 1.0f).SetEase(Ease::Linear);
    // A step of zero is enough to write the start value.
    runner.Update(0.0f);
    EXPECT_EQ(number.value, 5.0f);
    runner.Update(0.25f);
    EXPECT_FLOAT_EQ(number.value, 4.0f);
    runner.Update(1.0f);
    EXPECT_EQ(number.value, 1.0f);
}

template <class T>
class VectorTweenTest : public testing::Test {};
using VectorKinds = testing::Types<glm::vec2, glm::vec3, glm::vec4>;
TYPED_TEST_SUITE(VectorTweenTest, VectorKinds);

TYPED_TEST(VectorTweenTest, MovesEveryComponent) {
    TweenRunner runner;
    FakeOwner owner;
    Animated<TypeParam> vector;
    vector.value = TypeParam(1.0f);
    TypeParam end(0.0f);
    // The ends are 3, 5, 7 and 9, different for each component, so mixed-up or skipped components
    // fail.
    for (int i = 0; i < TypeParam::length(); ++i)
        end[i] = static_cast<float>(3 + 2 * i);

    runner.To(owner.Self(), vector.Getter(), vector.Setter(), end, 2.0f).SetEase(Ease::Linear);
    runner.Update(0.5f);
    for (int i = 0; i < TypeParam::length(); ++i) {
        // Half a second of two is a quarter of the way: the first component goes from 1 to 1.5,
        // the second to 2.
        EXPECT_FLOAT_EQ(vector.value[i], 1.0f + (end[i] - 1.0f) / 4.0f) << "component " << i;
    }
    runner.Update(1.5f);
    EXPECT_EQ(vector.value, end);
}

// Angle of the turn between two unit quaternions. The absolute value is needed because q and -q
// are the same rotation, and the cap at 1 because rounding could push the dot product above it and
// make acos return NaN. Near zero the result is coarse: one float step below 1 already reads as
// about 0.04 degrees, which is why callers allow 0.05.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

TEST_F(TweenTest, QuaternionsTurnTheShortestWay) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    struct Case {
        const char* name;
        glm::quat end;
        float halfwayDegrees;  // signed turn about up at the halfway point
    };
    // Both ends have a negative dot product with the identity start, so plain interpolation would
    // take the long way round. Turning 270 degrees is the same as -90, which is -45 at halfway.
    const Case cases[] = {
        {"270 degrees is 90 the other way", glm::angleAxis(glm::radians(270.0f), up), -45.0f},
        {"negated end", -glm::angleAxis(glm::radians(90.0f), up), 45.0f},
    };
    for (const Case& turn : cases) {
        SCOPED_TRACE(turn.name);
        TweenRunner turnRunner;
        Animated<glm::quat> rotation;
        rotation.value = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        turnRunner.To(owner.Self(), rotation.Getter(), rotation.Setter(), turn.end, 1.0f)
            .SetEase(Ease::Linear);
        turnRunner.Update(0.5f);
        EXPECT_NEAR(
            DegreesBetween(rotation.value, glm::angleAxis(glm::radians(turn.halfwayDegrees), up)),
            0.0f, 0.05f);
        turnRunner.Update(0.5f);
        EXPECT_NEAR(DegreesBetween(rotation.value, turn.end), 0.0f, 0.05f);
    }
}

TEST_F(TweenTest, EulerAnglesTurnAFullCircleWhereAQuaternionStaysStill) {
    // A transform that keeps a quaternion and offers Euler angles in degrees.
    struct Pose {
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 Forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
    } byAngles, byQuaternion;
    // eulerAngles gives a yaw between -90 and 90 degrees only, so past a quarter turn this getter
    // no longer returns what was set. The full circle relies on the start angles being kept rather
    // than read again.
    const auto getAngles = [&] { return glm::degrees(glm::eulerAngles(byAngles.rotation)); };
    const auto setAngles = [&](glm::vec3 degrees) {
        byAngles.rotation = glm::quat(glm::radians(degrees));
    };
    runner.To(owner.Self(), getAngles, setAngles, glm::vec3(0.0f, 360.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    // A 360 degree turn gives the quaternion -1, 0, 0, 0, the same rotation as the start, so there
    // is nothing to turn through.
    runner
        .To(
            owner.Self(), [&] { return byQuaternion.rotation; },
            [&](glm::quat q) { byQuaternion.rotation = q; },
            glm::angleAxis(glm::radians(360.0f), glm::vec3(0.0f, 1.0f, 0.0f)), 1.0f)
        .SetEase(Ease::Linear);

    // Forward, +z at first, after turns of 90, 180, 270 and 360 degrees about y.
    const glm::vec3 headings[] = {{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}};
    for (const glm::vec3& heading : headings) {
        runner.Update(0.25f);
        EXPECT_NEAR(glm::distance(byAngles.Forward(), heading), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(byQuaternion.Forward(), glm::vec3(0, 0, 1)), 0.0f, 1e-4f);
    }
}

TEST_F(TweenTest, CallsItsUpdateCallbackAfterEachStepThatMovedTheValue) {
    std::vector<float> seen;
    // The callback reads the value itself, so it has to run after the setter. Of the eight frames
    // the first only waits, the second ends the delay and writes 0, four more move the value and
    // the last two find the tween over.
    Linear(4.0f, 1.0f).SetDelay(0.5f).OnUpdate([&] { seen.push_back(number.value); });
    for (int frame = 0; frame < 8; ++frame)
        runner.Update(0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 1.0f, 2.0f, 3.0f, 4.0f}));
}

TEST_F(TweenTest, PausedTweenKeepsItsPlaceUntilPlayedAgain) {
    Tween tween = Linear(10.0f, 1.0f);
    runner.Update(0.25f);
    tween.Pause();
    // This half second does not count. Played time is 0.25 s before the pause and 0.5 s after it,
    // which gives 7.5.
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(number.value, 2.5f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());

    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(number.value, 7.5f);
}

TEST_F(TweenTest, CompleteJumpsToTheEnd) {
    struct Case {
        const char* name;
        float delay;
        int loops;
        LoopType type;
        float playedBefore;
        float expected;
    };
    // Completing skips any delay left and lands where the last loop would. Endless tweens have no
    // last loop, so they go to the end of the current one: 10 when running forward, 0 when running
    // back.
    const Case cases[] = {
        {"running", 0.0f, 1, LoopType::Restart, 0.25f, 10.0f},
        {"waiting for its delay", 1.0f, 1, LoopType::Restart, 0.25f, 10.0f},
        {"even yoyo", 0.0f, 2, LoopType::Yoyo, 0.25f, 0.0f},
        {"endless, in a forward loop", 0.0f, kEndlessLoops, LoopType::Yoyo, 0.25f, 10.0f},
        {"endless, in a backward loop", 0.0f, kEndlessLoops, LoopType::Yoyo, 1.25f, 0.0f},
    };
    for (const Case& jump : cases) {
        SCOPED_TRACE(jump.name);
        TweenRunner jumpRunner;
        Animated<float> value;
        int completions = 0;
        Tween tween = jumpRunner.To(owner.Self(), value.Getter(), value.Setter(), 10.0f, 1.0f)
                          .SetDelay(jump.delay)
                          .SetLoops(jump.loops, jump.type)
                          .OnComplete([&] { ++completions; });
        jumpRunner.Update(jump.playedBefore);
        // No Update follows before the checks: the value and the callback must be done when
        // Complete returns.
        tween.Complete();
        EXPECT_EQ(value.value, jump.expected);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());

        const int writes = value.writes;
        jumpRunner.Update(1.0f);
        EXPECT_EQ(value.writes, writes);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteFinishes) {
    int completions = 0;
    Tween stopped = Linear(10.0f, 1.0f).OnComplete([&] { ++completions; });
    Animated<float> other;
    Tween finished =
        runner.To(owner.Self(), other.Getter(), other.Setter(), 8.0f, 1.0f).OnComplete([&] {
            ++completions;
        });
    runner.Update(0.5f);

    // A plain Kill leaves the value at 5 and reports nothing; with true it writes the end value
    // and completes. Both tweens share one counter, so it must read exactly 1.
    stopped.Kill();
    finished.Kill(true);
    runner.Update(0.25f);
    EXPECT_FLOAT_EQ(number.value, 5.0f);
    EXPECT_EQ(other.value, 8.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_FALSE(finished.IsActive());
}

TEST_F(TweenTest, HandleKeptAfterTheEndTouchesNothing) {
    Tween ended = Linear(1.0f, 0.25f);
    runner.Update(0.25f);
    ASSERT_FALSE(ended.IsActive());

    // The ended tween's storage is reused by the next one; the old handle must not reach it.
    Animated<float> other;
    Tween next =
        runner.To(owner.Self(), other.Getter(), other.Setter(), 4.0f, 1.0f).SetEase(Ease::Linear);
    // If any of these reached the new tween, it would be stopped, paused or sent to 4 instead of
    // being at 2 halfway.
    ended.Kill();
    ended.Pause();
    ended.Complete();
    runner.Update(0.5f);
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_FLOAT_EQ(other.value, 2.0f);

    // A default-made handle refers to no tween and accepts the same calls.
    Tween none;
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenTest, HandleOutlivingItsRunnerIsInert) {
    auto shortLived = std::make_unique<TweenRunner>();
    Tween tween = shortLived->To(owner.Self(), number.Getter(), number.Setter(), 1.0f, 1.0f);
    shortLived.reset();
    // Completing would write 1 through the setter, so the zero write count below shows it was not
    // called.
    tween.Kill(true);
    tween.Play();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(number.writes, 0);
}

}  // namespace
}  // namespace engine
