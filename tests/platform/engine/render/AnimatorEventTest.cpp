/*
 * Checks when animation events fire, by letting them write "frame:name" entries into a journal and
 * comparing the whole list. Most tests build their animator with AddWithEvents, which starts in a
 * one-second "Dig" state and binds the journal to each event. Frames then moves the play head a
 * quarter of that state per frame unless a test passes another step. Since the lists are compared
 * in full, a repeated, missing or misordered event fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/engine/render/AnimatorTestSupport.h"

namespace engine::test {
namespace {

// Records the events it is called for, by name and the frame they came in.
class Journal : public Component {
public:
    void Note(const std::string& name) {
        // Frames count from 1 here: an event in the fourth frame after set-up is written as
        // "4:end".
        entries.push_back(std::to_string(GetEngine().GetTime().FrameCount()) + ":" + name);
    }
    void DigComplete() { Note("DigComplete"); }
    std::vector<std::string> entries;
};

class AnimatorEventTest : public AnimatorFixture {
protected:
    // One state of four frames with the given events, each bound to the journal.
    Animator& AddWithEvents(bool loop, std::vector<AnimationEvent> events) {
        AnimatorController controller;
        controller.parameters = {{"Dig", AnimatorParameterType::Trigger, false}};
        // Four quarter-second frames make one pass. "Idle" is there as well, so that a callback
        // has another state to go to.
        AnimatorState state = MakeState("Dig", 1.0f, loop);
        state.events = events;
        controller.states = {MakeState("Idle", 1.0f, true), state};
        controller.transitions = {MakeTransition("Idle", "Dig", {{"Dig"}})};
        // Starting in "Dig" spares the tests from setting the trigger, so events can fire from
        // frame 1.
        controller.defaultState = "Dig";
        Animator& animator = AddAnimator(controller);
        for (const AnimationEvent& event : events) {
            // The name is captured by value because the events parameter is gone by the time the
            // callback runs. The journal passed as listener ties the binding to its lifetime.
            animator.BindEvent(event.name, journal,
                               [this, name = event.name] { journal.Note(name); });
        }
        return animator;
    }

    Journal& journal = engine.CreateObject("journal").AddComponent<Journal>();
};

TEST_F(AnimatorEventTest, EachEventFiresOncePerPassIncludingAtTheWrap) {
    // The events are listed out of time order on purpose: the expected entries follow the play
    // head, not the list.
    AddWithEvents(true, {{1.0f, "end"}, {0.0f, "start"}, {0.5f, "middle"}});
    Frames(8);
    // Frame 4 ends the first pass and begins the second: its end and the next start.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"1:start", "2:middle", "4:end", "4:start",
                                                         "6:middle", "8:end", "8:start"}));
}

TEST_F(AnimatorEventTest, AFrameSpanningSeveralPassesFiresEachOfThem) {
    Animator& animator = AddWithEvents(true, {{0.5f, "middle"}});
    animator.Play("Dig", 0.75f);
    // Two seconds of a one-second state carry the head from 0.75 to 2.75. That crosses the middle
    // at 1.5 and 2.5, hence two entries in one frame, and leaves 0.75 of a pass.
    Frames(1, 2.0f);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"1:middle", "1:middle"}));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.75f);
}

TEST_F(AnimatorEventTest, AStateThatEndsFiresItsLastEventOnce) {
    AddWithEvents(false, {{1.0f, "end"}});
    // The end is reached in frame 4; the six frames after it hold the head at 1.0 and must not
    // fire the event again.
    Frames(10);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"4:end"}));
}

TEST_F(AnimatorEventTest, EnteringAStateAgainBeginsANewPass) {
    AnimatorController controller;
    controller.parameters = {{"Dig", AnimatorParameterType::Trigger, false}};
    AnimatorState dig = MakeState("Dig", 0.5f);
    dig.events = {{1.0f, "DigComplete"}};
    controller.states = {MakeState("Idle", 1.0f, true), dig};
    controller.transitions = {MakeTransition("Idle", "Dig", {{"Dig"}}),
                              MakeTransition("Dig", "Idle")};
    // The transition back has no conditions, so the exit time alone holds it until the dig is
    // done.
    controller.transitions[1].exitTime = 1.0f;
    Animator& shovel = AddAnimator(controller);
    // Binds a member function of the listener, where the other tests bind a lambda.
    shovel.BindEvent("DigComplete", journal, &Journal::DigComplete);
    for (int round = 0; round < 2; ++round) {
        shovel.SetTrigger("Dig");
        Frames(4);
        EXPECT_EQ(shovel.CurrentStateName(), "Idle");
    }
    // Taken at frame 1, done at frame 2 (two frames of a half-second dig), back at frame 3.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"2:DigComplete", "6:DigComplete"}));
}

TEST_F(AnimatorEventTest, PlaySkipsTheEventsBeforeItsTimeAndFiresOneAtIt) {
    Animator& animator = AddWithEvents(false, {{0.25f, "early"}, {0.5f, "posed"}, {0.75f, "late"}});
    // With the speed at zero the head stays at 0.5. The event there fires in the first frame and
    // is not repeated in the second.
    animator.SetSpeed(0.0f);
    animator.Play("Dig", 0.5f);
    Frames(2);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"1:posed"}));
    animator.SetSpeed(1.0f);
    // One frame moves the head from 0.5 to 0.75: the event at the new time counts, the one already
    // fired at the old time does not.
    Frames(1);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"1:posed", "3:late"}));
}

TEST_F(AnimatorEventTest, EventsOfAStateLeftByACallbackDoNotFire) {
    Animator& animator = AddWithEvents(true, {{0.5f, "jump"}, {0.5f, "after"}});
    // This adds a second listener to "jump" and does not replace the journal's. Both events fall
    // due in frame 2, so only the state change made in the callback holds back "after".
    animator.BindEvent("jump", journal, [&animator] { animator.Play("Idle"); });
    Frames(2);
    // "jump" reaches the journal (bound first) and then leaves the state; "after" never fires.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"2:jump"}));
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorEventTest, EveryListenerOfAnEventIsCalledAndTheDestroyedOnesSkipped) {
    Animator& animator = AddWithEvents(true, {{0.5f, "splash"}});
    auto& second = engine.CreateObject("second").AddComponent<Journal>();
    auto& gone = engine.CreateObject("gone").AddComponent<Journal>();
    int goneCalls = 0;  // counted outside: the destroyed journal's memory is released
    animator.BindEvent("splash", second, [&second] { second.Note("splash"); });
    animator.BindEvent("splash", gone, [&goneCalls] { ++goneCalls; });
    // The bindings still exist when their listener goes, so it is the firing that has to pass over
    // the dead one.
    engine.DestroyImmediate(gone);
    Frames(2);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"2:splash"}));
    EXPECT_EQ(second.entries, (std::vector<std::string>{"2:splash"}));
    EXPECT_EQ(goneCalls, 0);
}

TEST_F(AnimatorEventTest, ACallbackMayDestroyTheAnimator) {
    Animator& animator = AddWithEvents(true, {{0.5f, "last"}, {0.75f, "never"}});
    animator.BindEvent("last", journal, [this, &animator] { engine.DestroyImmediate(animator); });
    // One step of 0.8 passes both 0.5 and 0.75, so "never" is already due when the first callback
    // destroys the animator. The reference must not be used after this; the journal lives on its
    // own object.
    Frames(1, 0.8f);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"1:last"}));
    Frames(4);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"1:last"}));
}

}  // namespace
}  // namespace engine::test
