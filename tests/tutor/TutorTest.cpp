#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "core/session/GameConfig.h"
#include "tests/support/GameFixture.h"
#include "ui/tutor/TutorInputWait.h"
#include "ui/tutor/TutorMenu.h"
#include "ui/tutor/TutorMixer.h"
#include "ui/tutor/TutorPourHint.h"
#include "ui/tutor/TutorUITrigger.h"

namespace {

using MyUtilites::EventManager;

constexpr float kFrame = 1.0f / 60.0f;

// Counts how often an event arrives, whatever its payload.
struct Count {
    int heard = 0;
    void Heard(const MyUtilites::Payload&) { ++heard; }
};

class TutorTest : public testing_support::GameFixture {
protected:
    // A hint with its picture as its first child, started.
    template <class Tutor>
    Tutor& Hint(bool activateOnStart = false, bool disableOnTouch = false) {
        engine::GameObject& object = engine->CreateObject("hint");
        // The picture has to exist before the tutor component is added and started, since a hint
        // takes its first child as what it shows.
        engine->CreateObject("picture", &object.GetTransform());
        auto& tutor = object.AddComponent<Tutor>();
        tutor._activateOnStart = activateOnStart;
        tutor._disableOnTouch = disableOnTouch;
        // The flags are set before this frame, in which the hint starts and reads them.
        Frames(1);
        return tutor;
    }
    // Adding a half rounds to the nearest frame, so 1.9 seconds gives 114 frames even if the
    // division lands just below that.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // The finger stays down after this until Release, however many frames pass in between.
    void Press() {
        engine->GetInput().QueuePointerDown({10.0f, 10.0f});
        Frames(1);
    }
    void Release() {
        engine->GetInput().QueuePointerUp({10.0f, 10.0f});
        Frames(1);
    }
};

TEST_F(TutorTest, WithTheMasterSwitchOffNoHintEverShowsAndEachPutsItselfAway) {
    // The switch is in place before the hint is made, so the hint meets it at its start even
    // though it is told to activate at once.
    engine->CreateObject("GameConfig").AddComponent<GameConfig>()._enableTutor = false;
    auto& water = Hint<TutorWater>(true);
    EXPECT_FALSE(water.GetGameObject().ActiveSelf());
    water.Show();
    EXPECT_FALSE(water.Shown());
    // This event would arm the water hint with the switch on, and 3 seconds is longer than its
    // delay.
    EventManager::EmitEvent(EventNames::CEMENT_FULL);
    Seconds(3.0f);
    EXPECT_FALSE(water.Shown());
}

TEST_F(TutorTest, WaterPouredFirstArmsTheCementHintWhichShowsTwoSecondsLater) {
    auto& cement = Hint<TutorCement>();
    EventManager::EmitEvent(EventNames::WATER_FULL);
    Seconds(1.9f);
    EXPECT_FALSE(cement.Shown());
    // 1.9 + 0.2 seconds brackets the two-second delay with a tenth on either side.
    Seconds(0.2f);
    EXPECT_TRUE(cement.Shown());

    // Touched first, it never shows.
    auto& again = Hint<TutorCement>();
    // The first cement hint is still there and hears this too, so only the new one is checked.
    EventManager::EmitEvent(EventNames::WATER_FULL);
    Seconds(1.0f);
    // Sent one second into the delay; the two seconds after it would be enough for the hint to
    // show if it were still armed.
    EventManager::EmitEvent(EventNames::ON_START_COMPONENT);
    Seconds(2.0f);
    EXPECT_FALSE(again.Shown());
}

TEST_F(TutorTest, CementPouredFirstArmsTheWaterHintThenBothInArmTheMixerHint) {
    auto& water = Hint<TutorWater>();
    auto& mixer = Hint<TutorMixer>();
    EventManager::EmitEvent(EventNames::CEMENT_FULL);
    EXPECT_TRUE(water.Armed());
    // One ingredient is not enough for the mixer hint; it arms at the second, whichever hint the
    // first one armed.
    EXPECT_FALSE(mixer.Armed());
    EventManager::EmitEvent(EventNames::WATER_FULL);
    EXPECT_TRUE(mixer.Armed());
    EXPECT_TRUE(water._waterFull);
    Seconds(2.1f);
    EXPECT_TRUE(mixer.Shown());
}

TEST_F(TutorTest, TheMixerHintHidesWhileTheFingerIsDownAndComesBackUntilTheMortarIsDone) {
    auto& mixer = Hint<TutorMixer>();
    EventManager::EmitEvent(EventNames::CEMENT_FULL);
    EventManager::EmitEvent(EventNames::WATER_FULL);
    Seconds(2.1f);
    ASSERT_TRUE(mixer.Shown());
    Press();
    EXPECT_FALSE(mixer.Shown());
    // Longer than the delay, so a countdown that kept running under the finger would be caught
    // here.
    Seconds(3.0f);
    EXPECT_FALSE(mixer.Shown()) << "not while held";
    Release();
    Seconds(2.1f);
    EXPECT_TRUE(mixer.Shown());
    EventManager::EmitEvent(EventNames::SOLUTION_COMPLETE);
    EXPECT_FALSE(mixer.Shown());
    // Once the mortar is done, a touch and release, which brought the hint back before, no longer
    // does.
    Press();
    Release();
    Seconds(2.1f);
    EXPECT_FALSE(mixer.Shown());
}

TEST_F(TutorTest, TheInputHintNeverShowsUnderASelectionAndShowsTwoSecondsAfterIt) {
    auto& input = Hint<TutorInputWait>(true);
    // The hint was armed at its start, so the selection has to hold back a countdown that is
    // already running.
    EventManager::EmitEvent(EventNames::SHOW_PANEL_UI_FOCUS);
    Seconds(3.0f);
    EXPECT_FALSE(input.Shown());
    EventManager::EmitEvent(EventNames::HIDE_PANEL_UI_FOCUS);
    Seconds(1.9f);
    EXPECT_FALSE(input.Shown());
    Seconds(0.2f);
    EXPECT_TRUE(input.Shown());
}

// A step's hint comes back with its step, hidden and armed again: no lift of the finger is
// needed for it to show, the last lift having come in the step before. One that waits to be
// armed comes back hidden and stays so.
TEST_F(TutorTest, TheInputHintArmsAgainWhenItsStepBringsItBackWithNoLiftNeeded) {
    for (const bool armsOnStart : {true, false}) {
        auto& input = Hint<TutorInputWait>(armsOnStart);
        if (!armsOnStart) input.ActivateListening();
        Seconds(2.1f);
        ASSERT_TRUE(input.Shown());
        input.GetGameObject().SetActive(false);
        Seconds(1.0f);
        input.GetGameObject().SetActive(true);
        Seconds(1.9f);
        EXPECT_FALSE(input.Shown()) << "not before the delay";
        Seconds(0.2f);
        EXPECT_EQ(input.Shown(), armsOnStart) << "arms on start: " << armsOnStart;
    }
}

TEST_F(TutorTest, ArmingAgainRestartsTheDelayAndATouchHidesAHintThatHidesOnTouch) {
    auto& water = Hint<TutorWater>(false, true);
    water.ActivateListening();
    Seconds(1.5f);
    // Three seconds pass in all after the first arming, but only 1.5 after this one, so the hint
    // must still be hidden; the further 0.6 makes 2.1 and it shows.
    water.ActivateListening();
    Seconds(1.5f);
    EXPECT_FALSE(water.Shown());
    Seconds(0.6f);
    ASSERT_TRUE(water.Shown());
    Press();
    EXPECT_FALSE(water.Shown());
}

TEST_F(TutorTest, TheInterfaceHintShowsThreeSecondsAfterATouchEndedAndHidesAtTheNext) {
    engine->CreateObject("trigger").AddComponent<TutorUITrigger>();
    auto& menu = engine->CreateObject("menu").AddComponent<TutorMenu>();
    menu._container = &engine->CreateObject("hint picture");
    menu._container->SetActive(false);
    Frames(1);
    // No touch has happened yet: the wait also runs from the start, not just from a release.
    Seconds(3.1f);
    EXPECT_TRUE(menu._container->ActiveSelf());
    Count hides;
    // The listener points at a local object, so it is removed below with the same object and
    // method before that object goes out of scope.
    EventManager::StartListening(EventNames::HIDE_TUTOR_UI,
                                 MyUtilites::Listen(&hides, &Count::Heard));
    Press();
    EXPECT_FALSE(menu._container->ActiveSelf());
    // Held for longer than the three-second wait, to show that a resting finger neither brings the
    // picture back nor repeats the hide event.
    Seconds(4.0f);
    EventManager::StopListening(EventNames::HIDE_TUTOR_UI,
                                MyUtilites::Listen(&hides, &Count::Heard));
    EXPECT_EQ(hides.heard, 1) << "one hide while the finger stays down";
    EXPECT_FALSE(menu._container->ActiveSelf());
    Release();
    // The wait is counted from the release: 2.9 seconds is too early, 3.1 is enough.
    Seconds(2.9f);
    EXPECT_FALSE(menu._container->ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(menu._container->ActiveSelf());
}

TEST_F(TutorTest, TheInterfaceHintWaitsAgainEachTimeItsPanelIsShownAnew) {
    engine::GameObject& panel = engine->CreateObject("panel");
    panel.AddComponent<TutorUITrigger>();
    auto& menu = panel.AddComponent<TutorMenu>();
    menu._container = &engine->CreateObject("hint picture");
    menu._container->SetActive(false);
    Frames(1);
    // Closed by a tap before its hint came: the wait the release began dies with the panel.
    Seconds(1.0f);
    Press();
    Release();
    panel.SetActive(false);
    Seconds(5.0f);
    EXPECT_FALSE(menu._container->ActiveSelf());
    panel.SetActive(true);
    Seconds(2.9f);
    EXPECT_FALSE(menu._container->ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(menu._container->ActiveSelf()) << "the panel shown again teaches again";
}

TEST_F(TutorTest, DisablingAHintRemovesItsListenersAndEnablingAddsThemOnce) {
    auto& mixer = Hint<TutorMixer>();
    mixer.SetEnabled(false);
    EventManager::EmitEvent(EventNames::CEMENT_FULL);
    EXPECT_EQ(mixer._stateWaterCement, 0);
    // Switching on, off and on again would leave two listeners if disabling failed to remove one,
    // and the single event below would then count 2.
    mixer.SetEnabled(true);
    mixer.SetEnabled(false);
    mixer.SetEnabled(true);
    EventManager::EmitEvent(EventNames::CEMENT_FULL);
    EXPECT_EQ(mixer._stateWaterCement, 1);
}

}  // namespace
