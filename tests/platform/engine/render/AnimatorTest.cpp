/*
 * Exercises the animator's state machine and playback: transitions, triggers and flags, exit
 * times, looping, speed, direct posing, curves and unknown names. The tests build a controller,
 * hand it to AddAnimator and advance time with Frames, a quarter of a second per frame by default.
 * Parameters set between frames are acted on in the next one, which takes a transition if one is
 * open and then plays the state for that frame. Play is the exception, since it changes state and
 * pose at once. Expected values are mostly counts of quarter seconds divided by a state's
 * duration.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "tests/platform/engine/render/AnimatorTestSupport.h"

namespace engine::test {
namespace {

using Trigger = AnimatorParameterType;
// Short names that keep the transition tables below on one line each.
constexpr auto kIf = AnimatorConditionMode::If;
constexpr auto kIfNot = AnimatorConditionMode::IfNot;

// The cement bag: idle until "Start", pouring (looping) until "Stop"; "Idle" from anywhere.
AnimatorController BagController() {
    AnimatorController controller;
    controller.parameters = {{"Start", Trigger::Trigger, false},
                             {"Stop", Trigger::Trigger, false},
                             {"Idle", Trigger::Trigger, false}};
    controller.states = {MakeState("Idle", 1.0f, true), MakeState("Pour", 2.0f, true),
                         MakeState("Rest", 1.0f)};
    // An empty source name makes the last transition start from any state. "Rest" has no
    // transition of its own, so that one is its only way out.
    controller.transitions = {MakeTransition("Idle", "Pour", {{"Start", kIf}}),
                              MakeTransition("Pour", "Rest", {{"Stop", kIf}}),
                              MakeTransition("", "Idle", {{"Idle", kIf}})};
    return controller;
}

using AnimatorTest = AnimatorFixture;

TEST_F(AnimatorTest, StartsInTheDefaultStateOrElseTheFirst) {
    AnimatorController controller = BagController();
    // No default state is named yet, so the first in the list is used.
    EXPECT_EQ(AddAnimator(controller).CurrentStateName(), "Idle");
    // Changes only the test's own controller; the animator added before was given a copy.
    controller.defaultState = "Rest";
    EXPECT_EQ(AddAnimator(controller).CurrentStateName(), "Rest");
    // Without a controller the state name reads as empty, and updating must do no harm.
    auto& bare = engine.CreateObject("bare").AddComponent<Animator>();
    EXPECT_EQ(bare.CurrentStateName(), "");
    Frames(1);  // nothing to play
}

TEST_F(AnimatorTest, ATriggerTakesItsTransitionAndIsUsedUp) {
    Animator& bag = AddAnimator(BagController());
    Frames(1);
    bag.SetTrigger("Start");
    // A waiting trigger can be read like a flag, and reads false again once a transition has used
    // it up.
    EXPECT_TRUE(bag.GetBool("Start"));
    EXPECT_EQ(bag.CurrentStateName(), "Idle");  // seen in the next animator update
    Frames(1);
    EXPECT_EQ(bag.CurrentStateName(), "Pour");
    EXPECT_FALSE(bag.GetBool("Start"));
    // Entered at the start, then played for the frame in which it was taken.
    EXPECT_FLOAT_EQ(bag.NormalizedTime(), kQuarter / 2.0f);
}

TEST_F(AnimatorTest, ATriggerWithNoTransitionToTakeWaitsUntilItIsUsedOrReset) {
    Animator& bag = AddAnimator(BagController());
    bag.SetTrigger("Stop");  // Idle has no transition on Stop
    Frames(3);
    EXPECT_TRUE(bag.GetBool("Stop"));
    bag.SetTrigger("Start");
    Frames(1);
    ASSERT_EQ(bag.CurrentStateName(), "Pour");
    // "Stop" was already set when "Pour" was entered, yet "Rest" comes a frame later: an update
    // takes one transition and does not run on through the next.
    Frames(1);
    EXPECT_EQ(bag.CurrentStateName(), "Rest");  // the old trigger was still set

    Animator& other = AddAnimator(BagController());
    other.SetTrigger("Start");
    // Reset before any update has seen it, so the trigger leaves no trace.
    other.ResetTrigger("Start");
    Frames(2);
    EXPECT_EQ(other.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionsLeaveEveryOtherStateButNeverReenterTheirTarget) {
    Animator& bag = AddAnimator(BagController());
    bag.SetTrigger("Start");
    Frames(2);
    ASSERT_EQ(bag.CurrentStateName(), "Pour");
    bag.SetTrigger("Idle");
    Frames(1);
    EXPECT_EQ(bag.CurrentStateName(), "Idle");
    // Idle was entered in the last frame and stands a quarter in. Entering it again would give
    // that same quarter after the next frame, so a greater time shows that it simply played on.
    const float time = bag.NormalizedTime();
    bag.SetTrigger("Idle");
    Frames(1);
    EXPECT_EQ(bag.CurrentStateName(), "Idle");
    EXPECT_GT(bag.NormalizedTime(), time);  // not entered again
    // The transition was not taken, so its trigger is still waiting.
    EXPECT_TRUE(bag.GetBool("Idle"));
}

TEST_F(AnimatorTest, FlagsHoldTransitionsOpenBothWays) {
    AnimatorController controller;
    // Trigger is an alias of the whole parameter type enum, so Trigger::Bool declares a flag, not
    // a trigger.
    controller.parameters = {{"waterFall", Trigger::Bool, false}};
    controller.states = {MakeState("Idle", 1.0f, true), MakeState("Pour", 1.0f, true)};
    controller.transitions = {MakeTransition("Idle", "Pour", {{"waterFall", kIf}}),
                              MakeTransition("Pour", "Idle", {{"waterFall", kIfNot}})};
    Animator& can = AddAnimator(controller);
    Frames(2);
    EXPECT_EQ(can.CurrentStateName(), "Idle");
    can.SetBool("waterFall", true);
    // More than one frame, so that a flag cleared by its first use would show.
    Frames(3);
    EXPECT_EQ(can.CurrentStateName(), "Pour");
    EXPECT_TRUE(can.GetBool("waterFall"));  // a flag is not used up
    can.SetBool("waterFall", false);
    Frames(1);
    EXPECT_EQ(can.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AllConditionsMustHold) {
    AnimatorController controller;
    controller.parameters = {{"armed", Trigger::Bool, false}, {"Dig", Trigger::Trigger, false}};
    controller.states = {MakeState("Idle", 1.0f, true), MakeState("Dig", 1.0f)};
    controller.transitions = {MakeTransition("Idle", "Dig", {{"armed", kIf}, {"Dig", kIf}})};
    Animator& shovel = AddAnimator(controller);
    // Only one of the two conditions holds. The transition stays shut, and the trigger must not be
    // spent on the failed attempt, or arming the shovel later would do nothing.
    shovel.SetTrigger("Dig");
    Frames(2);
    EXPECT_EQ(shovel.CurrentStateName(), "Idle");
    EXPECT_TRUE(shovel.GetBool("Dig"));
    shovel.SetBool("armed", true);
    Frames(1);
    EXPECT_EQ(shovel.CurrentStateName(), "Dig");
}

TEST_F(AnimatorTest, AnExitTimeWaitsForThatMuchOfTheStateCountingLoops) {
    struct Case {
        bool loop;
        float exitTime;
        int framesInState;  // at a quarter of the state per frame
    };
    // The exit time is in passes, not seconds: 1.5 on a looping state means one full pass and a
    // half, six frames of a quarter each. Zero opens the transition in the very first frame.
    const Case cases[] = {{false, 1.0f, 4}, {false, 0.5f, 2}, {true, 1.5f, 6}, {true, 0.0f, 0}};
    for (const Case& c : cases) {
        AnimatorController controller;
        controller.states = {MakeState("Dig", 1.0f, c.loop), MakeState("Idle", 1.0f, true)};
        controller.transitions = {MakeTransition("Dig", "Idle")};
        controller.transitions[0].exitTime = c.exitTime;
        Animator& shovel = AddAnimator(controller);
        int frames = 0;
        // The limit of 20 frames ends the loop if the transition never comes, so the test fails
        // instead of hanging.
        while (shovel.IsInState("Dig") && frames < 20) {
            Frames(1);
            ++frames;
        }
        // The frame after the one that reached the exit time takes the transition.
        EXPECT_EQ(frames, c.framesInState + 1) << c.exitTime << (c.loop ? " looping" : "");
    }
}

TEST_F(AnimatorTest, AStateThatDoesNotLoopHoldsItsEnd) {
    Animator& bag = AddAnimator(BagController());
    bag.Play("Rest");
    Frames(3);
    // Three quarters of the one-second "Rest"; the next three frames would reach 1.5 but must stop
    // at exactly 1.
    EXPECT_FLOAT_EQ(bag.NormalizedTime(), 0.75f);
    Frames(3);
    EXPECT_EQ(bag.NormalizedTime(), 1.0f);
    // Holding the end does not count as a completed loop.
    EXPECT_EQ(bag.CompletedLoops(), 0);
}

TEST_F(AnimatorTest, ALoopingStateWrapsAndCountsItsPasses) {
    Animator& bag = AddAnimator(BagController());
    Frames(9);  // Idle lasts four frames
    // Nine quarters make 2.25 passes: two completed loops and a quarter of the third.
    EXPECT_FLOAT_EQ(bag.NormalizedTime(), 0.25f);
    EXPECT_EQ(bag.CompletedLoops(), 2);
}

TEST_F(AnimatorTest, SpeedScalesThePlayHeadWithTheStatesOwnSpeed) {
    struct Case {
        float animatorSpeed;
        float stateSpeed;
        float afterTwoFrames;
    };
    // Two frames cover half of the state, multiplied by both speeds: 2 × 1 gives 1.0 and 1 × 0.5
    // gives 0.25. A zero on either side stops the head, and a negative speed leaves it at the
    // start.
    const Case cases[] = {{1.0f, 1.0f, 0.5f},  {2.0f, 1.0f, 1.0f}, {0.5f, 1.0f, 0.25f},
                          {1.0f, 0.5f, 0.25f}, {2.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f},
                          {-1.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        AnimatorController controller;
        controller.states = {MakeState("Mix", 1.0f)};
        controller.states[0].speed = c.stateSpeed;
        Animator& mixer = AddAnimator(controller);
        mixer.SetSpeed(c.animatorSpeed);
        Frames(2);
        EXPECT_FLOAT_EQ(mixer.NormalizedTime(), c.afterTwoFrames)
            << c.animatorSpeed << " × " << c.stateSpeed;
    }
}

TEST_F(AnimatorTest, PlayPosesAStateAtATimeAndItsCurvesAtOnce) {
    AnimatorController controller;
    AnimatorState layer = MakeState("LayerCement_Play", 2.0f);
    layer.speed = 0.0f;  // held wherever it is posed
    // Curve keys are in seconds, while Play takes a fraction of the state. Posing at 0.25 of two
    // seconds reads the curve at 0.5 s, which gives 0.25.
    layer.transformCurves = {{"cement", TransformChannel::ScaleY, Curve::Linear(0, 0, 2, 1)}};
    controller.states = {MakeState("Idle", 1.0f), layer};
    Animator& piece = AddAnimator(controller);
    // The child is created after the controller was set, so the curve's target has to be found by
    // name later than that.
    Transform& cement = engine.CreateObject("cement", &piece.GetTransform()).GetTransform();

    piece.Play("LayerCement_Play", 0.25f);
    EXPECT_EQ(piece.CurrentStateName(), "LayerCement_Play");
    EXPECT_FLOAT_EQ(piece.NormalizedTime(), 0.25f);
    // No frame has run since Play, so the pose was written by the call itself.
    EXPECT_FLOAT_EQ(cement.LocalScale().y, 0.25f);
    Frames(3);
    EXPECT_FLOAT_EQ(piece.NormalizedTime(), 0.25f);
    piece.Play("LayerCement_Play", 0.6f);
    EXPECT_FLOAT_EQ(cement.LocalScale().y, 0.6f);
    // The curve drives y alone; the other axes keep the scale they had.
    EXPECT_EQ(cement.LocalScale().x, 1.0f);
}

TEST_F(AnimatorTest, PlayClampsOrWrapsTheTimeToThePass) {
    struct Case {
        bool loop;
        float asked;
        float posed;
    };
    // A state that does not loop clamps, 1.5 to 1 and -0.5 to 0. A looping one drops whole passes,
    // so 1.25 becomes 0.25.
    const Case cases[] = {{false, 1.5f, 1.0f}, {false, -0.5f, 0.0f}, {true, 1.25f, 0.25f}};
    for (const Case& c : cases) {
        AnimatorController controller;
        controller.states = {MakeState("Spin", 1.0f, c.loop)};
        Animator& animator = AddAnimator(controller);
        animator.Play("Spin", c.asked);
        EXPECT_FLOAT_EQ(animator.NormalizedTime(), c.posed) << c.asked;
    }
}

TEST_F(AnimatorTest, CurvesDriveEachChannelOfTheirObject) {
    struct Case {
        TransformChannel channel;
        glm::vec3 position, euler, scale;
    };
    const Case cases[] = {
        {TransformChannel::PositionX, {3, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {TransformChannel::PositionY, {0, 3, 0}, {0, 0, 0}, {1, 1, 1}},
        {TransformChannel::PositionZ, {0, 0, 3}, {0, 0, 0}, {1, 1, 1}},
        {TransformChannel::RotationX, {0, 0, 0}, {3, 0, 0}, {1, 1, 1}},
        {TransformChannel::RotationY, {0, 0, 0}, {0, 3, 0}, {1, 1, 1}},
        {TransformChannel::RotationZ, {0, 0, 0}, {0, 0, 3}, {1, 1, 1}},
        {TransformChannel::ScaleX, {0, 0, 0}, {0, 0, 0}, {3, 1, 1}},
        {TransformChannel::ScaleY, {0, 0, 0}, {0, 0, 0}, {1, 3, 1}},
        {TransformChannel::ScaleZ, {0, 0, 0}, {0, 0, 0}, {1, 1, 3}},
    };
    for (const Case& c : cases) {
        AnimatorController controller;
        AnimatorState state = MakeState("Move", 1.0f);
        // An empty name points the curve at the animator's own object. Two frames read it at 0.5
        // s, where 0 to 6 gives the 3 in the table.
        state.transformCurves = {{"", c.channel, Curve::Linear(0, 0, 1, 6)}};
        controller.states = {state};
        Animator& animator = AddAnimator(controller);
        Frames(2);
        const Transform& pose = animator.GetTransform();
        // Checks the undriven components too, so a channel written to the wrong axis or property
        // fails. Angles get a looser tolerance than positions and scales.
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(pose.LocalPosition()[i], c.position[i], 1e-4f);
            EXPECT_NEAR(pose.LocalEulerAngles()[i], c.euler[i], 1e-3f);
            EXPECT_NEAR(pose.LocalScale()[i], c.scale[i], 1e-4f);
        }
    }
}

TEST_F(AnimatorTest, RotationCurvesOfOneObjectComposeIntoOnePose) {
    AnimatorController controller;
    AnimatorState state = MakeState("Tip", 1.0f);
    // Past 90 degrees about x, Euler angles read back from the rotation flip; the channels
    // must not be written one by one through them.
    state.transformCurves = {{"p1", TransformChannel::RotationX, Curve::Linear(0, 0, 1, 240)},
                             {"p0", TransformChannel::PositionY, Curve::Linear(0, 0, 1, 2)},
                             {"p1", TransformChannel::RotationY, Curve::Linear(0, 0, 1, 40)}};
    controller.states = {state};
    Animator& animator = AddAnimator(controller);
    Transform& p0 = engine.CreateObject("p0", &animator.GetTransform()).GetTransform();
    Transform& p1 = engine.CreateObject("p1", &animator.GetTransform()).GetTransform();
    Frames(2);
    // Half a second in, 240 and 40 degrees stand at 120 and 20. The curve for "p0" sits between
    // the two for "p1", so they must be gathered by object even when they are not neighbours.
    const glm::quat expected = QuatFromEuler({120, 20, 0});
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(p1.LocalRotation(), expected)), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(p0.LocalPosition().y, 1.0f);
}

TEST_F(AnimatorTest, FloatCurvesReachTheirBindingWhileItsListenerLives) {
    AnimatorController controller;
    AnimatorState state = MakeState("Fill", 1.0f);
    // "other" has no binding; its constant 5 must not end up in the value bound to "fill".
    state.floatCurves = {{"fill", Curve::Linear(0, 0, 1, 1)}, {"other", Curve::Linear(0, 5, 1, 5)}};
    controller.states = {state};
    Animator& animator = AddAnimator(controller);
    auto& listener = engine.CreateObject("trough").AddComponent<Animator>();
    // A start value outside the curve's range, so that a delivery can be told from none.
    float fill = -1.0f;
    animator.BindFloat("fill", listener, [&](float value) { fill = value; });
    Frames(1);
    EXPECT_FLOAT_EQ(fill, 0.25f);
    engine.DestroyImmediate(listener);
    // The curve has moved on to 0.5, but with the listener gone the last delivered value stays.
    Frames(1);
    EXPECT_FLOAT_EQ(fill, 0.25f);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
    // Capture has to begin before the animator is added, as the controller's bad names are
    // reported when it is set.
    platform::LogCapture log;
    AnimatorController controller = BagController();
    controller.transitions.push_back(MakeTransition("Idle", "Nowhere"));
    // An unknown parameter must keep its transition shut. If the condition were dropped instead,
    // the bag would leave "Idle" at once.
    controller.transitions.push_back(MakeTransition("Idle", "Pour", {{"Missing", kIf}}));
    Animator& bag = AddAnimator(controller);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Nowhere"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Missing"));
    bag.SetTrigger("Nope");
    bag.Play("Nothing");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Nope"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Nothing"));
    EXPECT_FALSE(bag.GetBool("Nope"));
    Frames(2);
    EXPECT_EQ(bag.CurrentStateName(), "Idle");
}

}  // namespace
}  // namespace engine::test
