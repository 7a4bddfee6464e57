/*
 * Checks a build phase that completes when a named event arrives. Init starts the wait and takes
 * the callback that is counted here; events sent before Init or after completion, or under another
 * name, must not count.
 */
#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "core/phases/EventBuildPhase.h"
#include "tests/support/GameFixture.h"

namespace {

using MyUtilites::EventManager;

class EventBuildPhaseTest : public testing_support::GameFixture {
protected:
    // The phase member is initialised before this body runs, so it can already be given its event
    // name.
    EventBuildPhaseTest() { phase._eventName = "SOLUTION_COMPLETE"; }

    void Start() { phase.Init(PhaseCallback::Bind(this, &EventBuildPhaseTest::Completed)); }
    void Completed(BuildPhase*) { ++completions; }

    EventBuildPhase& phase = engine->CreateObject("Phase").AddComponent<EventBuildPhase>();
    int completions = 0;
};

TEST_F(EventBuildPhaseTest, EndsOnceOnTheFirstEventWhileItRuns) {
    EventManager::EmitEvent("SOLUTION_COMPLETE");  // before it runs: not its business
    Frames(1);
    EXPECT_FALSE(phase.SelfCompleted());

    Start();
    EventManager::EmitEvent("OTHER_EVENT");
    EXPECT_EQ(completions, 0);
    EventManager::EmitEvent("SOLUTION_COMPLETE");
    // The repeat comes before any frame has run, so the first event alone must end the wait.
    EventManager::EmitEvent("SOLUTION_COMPLETE");
    Frames(1);
    EXPECT_TRUE(phase.SelfCompleted());
    EXPECT_EQ(completions, 1);
}

TEST_F(EventBuildPhaseTest, WithADelayEndsThatMuchLater) {
    phase._delayEndPhase = 1.2f;
    Start();
    EventManager::EmitEvent("SOLUTION_COMPLETE");
    Frames(66);  // 1.1 s
    EXPECT_EQ(completions, 0);
    // 66 + 12 frames make 1.3 s at 60 frames a second, just past the delay of 1.2 s.
    Frames(12);
    EXPECT_EQ(completions, 1);
}

TEST_F(EventBuildPhaseTest, ADisabledPhaseNoLongerWaits) {
    Start();
    phase.GetGameObject().SetActive(false);
    EventManager::EmitEvent("SOLUTION_COMPLETE");
    EXPECT_FALSE(phase.SelfCompleted());
    EXPECT_EQ(completions, 0);
}

}  // namespace
