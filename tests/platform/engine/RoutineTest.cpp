/*
 * Runs coroutines on a component and checks in which frame each kind of wait lets them go on.
 * Routines write marks stamped with the frame number, so a test can compare both order and timing.
 * The later tests end routines and a tween early, through a handle or through their owner, and
 * check that nothing moves afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Routine;

class Host : public Component {};

constexpr float kFrame = 1.0f / 60.0f;

struct RoutineTest : ::testing::Test {
    Engine engine;
    // Needs `engine`, so it must stay declared below it: members are initialised in the order of
    // declaration.
    Host& host = engine.CreateObject("host").AddComponent<Host>();
    std::vector<std::string> log;

    void Mark(const std::string& what) {
        log.push_back(what + "@" + std::to_string(engine.GetTime().FrameCount()));
    }
};

Routine Inner(RoutineTest& t) {
    t.Mark("inner-begin");
    co_await engine::WaitForFrames{2};
    t.Mark("inner-end");
}

Routine Outer(RoutineTest& t) {
    t.Mark("begin");
    co_await engine::WaitForSeconds{0.1f};
    t.Mark("after-seconds");
    // The inner routine starts at once, in the same frame, and Outer goes on in the frame in which
    // it ends.
    co_await Inner(t);
    t.Mark("after-inner");
    co_await engine::WaitForEndOfFrame{};
    t.Mark("end-of-frame");
}

TEST_F(RoutineTest, WaitsResumeAtTheirMomentsAndNestedRoutinesRunToTheirEnd) {
    host.StartRoutine(Outer(*this));
    // Twelve frames leave room to spare: at worst the seconds end on frame 7 and the inner wait on
    // frame 9.
    for (int i = 0; i < 12; ++i)
        engine.Step(kFrame);
    // 0.1 s at 60 fps is reached on frame 6 (floating sums may land it on 7).
    ASSERT_EQ(log.size(), 6u);
    // Frame 0 means that StartRoutine itself ran the body up to its first wait, before any Step.
    EXPECT_EQ(log[0], "begin@0");
    const int seconds = std::stoi(log[1].substr(log[1].find('@') + 1));
    EXPECT_TRUE(seconds == 6 || seconds == 7) << log[1];
    EXPECT_EQ(log[2], "inner-begin@" + std::to_string(seconds));
    EXPECT_EQ(log[3], "inner-end@" + std::to_string(seconds + 2));
    EXPECT_EQ(log[4], "after-inner@" + std::to_string(seconds + 2));
    // The same number as the mark before it: waiting for the end of the frame does not cost a
    // frame.
    EXPECT_EQ(log[5], "end-of-frame@" + std::to_string(seconds + 2));
}

// The flag is held by reference, so the routine sees the test's later change. It must outlive the
// wait.
Routine UntilFlag(RoutineTest& t, const bool& flag) {
    co_await engine::WaitUntil{[&] { return flag; }};
    t.Mark("flag");
}

TEST_F(RoutineTest, ConditionIsCheckedEveryFrame) {
    bool flag = false;
    host.StartRoutine(UntilFlag(*this, flag));
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_TRUE(log.empty());
    flag = true;
    engine.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"flag@3"}));
}

// Has no end of its own, so it runs until its handle or its owner stops it. It marks one line per
// physics step, and a Step of 0.02 s here brings one.
Routine Forever(RoutineTest& t) {
    for (;;) {
        co_await engine::WaitForPhysicsStep{};
        t.Mark("step");
    }
}

TEST_F(RoutineTest, RoutineStopsWhenItsOwnerIsDeactivatedOrDestroyed) {
    auto handle = host.StartRoutine(Forever(*this));
    engine.Step(0.02f);
    EXPECT_EQ(log.size(), 1u);
    host.GetGameObject().SetActive(false);
    EXPECT_FALSE(handle.Running());
    engine.Step(0.02f);
    EXPECT_EQ(log.size(), 1u);

    host.GetGameObject().SetActive(true);
    // Reactivating does not revive the stopped routine, so a new one is started. The count then
    // grows by one, not by two.
    host.StartRoutine(Forever(*this));
    engine.Step(0.02f);
    EXPECT_EQ(log.size(), 2u);
    engine.DestroyImmediate(host.GetGameObject());
    engine.Step(0.02f);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(engine.Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, HandleStopsOneRoutine) {
    auto first = host.StartRoutine(Forever(*this));
    host.StartRoutine(Forever(*this));
    // Stopped while waiting for its first physics step, so the single mark below is the second
    // routine's.
    first.Stop();
    engine.Step(0.02f);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace

namespace {

TEST(EngineTweensTest, TweensAdvanceWithTheFrameAndStopWithTheirOwner) {
    Engine engine;
    auto& host = engine.CreateObject("host").AddComponent<Host>();
    float value = 0.0f;
    engine.Tweens()
        .To(
            host.HandleOf<Host>(), [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .SetEase(engine::Ease::Linear);
    for (int i = 0; i < 30; ++i)
        engine.Step(kFrame);
    // 30 frames of 1/60 s are half of the one second. The tolerance of 0.02 allows for being one
    // frame off, which is about 0.017.
    EXPECT_NEAR(value, 0.5f, 0.02f);
    engine.DestroyImmediate(host.GetGameObject());
    const float frozen = value;
    for (int i = 0; i < 30; ++i)
        engine.Step(kFrame);
    EXPECT_EQ(value, frozen);
}

}  // namespace
