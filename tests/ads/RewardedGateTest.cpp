// The rewarded-ad gate in front of an action and of a selection option.

#include <gtest/gtest.h>

#include "ads/AdsButtonChecker.h"
#include "ads/buttons/ButtonShowAds.h"
#include "tests/ads/AdsFixture.h"
#include "ui/popups/ButtonSelect.h"
#include "ui/popups/ItemSelect.h"

namespace {

using ads_test::AdsFixture;
using ads_test::kFrame;
using State = TypeStateButtonADS;

// Checks that an action behind a rewarded ad runs only after the reward, or at once where there is
// no ad manager. AdsButtonChecker takes the action, adds its handlers to the manager's rewarded
// events and shows the ad; the handlers go again after the reward or a failed display.
// ButtonSelect builds on such a checker to decide whether a marked option can be opened, while
// ButtonShowAds simply asks the manager for an ad.
class RewardedGateTest : public AdsFixture {
protected:
    AdsButtonChecker& AddChecker() {
        return engine->CreateObject("Option").AddComponent<AdsButtonChecker>();
    }
    // The tests compare this sum with one taken before the click, so handlers added by others do
    // not matter.
    int GateHandlers() const {
        return ads->OnRewardedAdReceivedRewardEventCallback.Count() +
               ads->OnRewardedAdHiddenEventCallback.Count() +
               ads->OnRewardedAdDisplayedEventCallback.Count() +
               ads->OnRewardedAdFailedToDisplayEventCallback.Count();
    }
};

TEST_F(RewardedGateTest, WithoutAnAdManagerTheActionIsGrantedAtOnce) {
    int granted = 0;
    AddChecker().OnClickMediation([&] { ++granted; });
    EXPECT_EQ(granted, 1);
}

TEST_F(RewardedGateTest, WithNoRewardedAdLoadedTheClickDoesNothing) {
    AddManager();
    auto& checker = AddChecker();
    int granted = 0;
    // No frame has been stepped, so no ad has loaded yet. Unlike the case without a manager, the
    // action is dropped and not granted.
    checker.OnClickMediation([&] { ++granted; });
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(sdk->ShowingAdUnit().empty());
}

TEST_F(RewardedGateTest, TheActionRunsOnceTheRewardArrivesAndTheHandlersGo) {
    AddManager();
    PlayUntil(1.0);
    const int before = GateHandlers();
    auto& checker = AddChecker();
    ASSERT_TRUE(checker.IsRewardedAdReady());
    int granted = 0;
    checker.OnClickMediation([&] { ++granted; });
    EXPECT_EQ(sdk->ShowingAdUnit(), "rewarded");
    EXPECT_EQ(GateHandlers(), before + 4);
    PlayUntil(Now() + 4.0);
    EXPECT_EQ(granted, 0) << "before the ad has been watched";
    WatchAndClose();
    EXPECT_EQ(granted, 1);
    // Handlers left behind would run this action again on the reward of a later ad.
    EXPECT_EQ(GateHandlers(), before);
}

TEST_F(RewardedGateTest, AnAdThatFailsToDisplayRemovesTheHandlersAndGrantsNothing) {
    AddManager();
    PlayUntil(31.0);
    ads->ShowInterstitial();  // on screen: the rewarded ad cannot be shown over it
    ASSERT_FALSE(sdk->ShowingAdUnit().empty());
    const int before = GateHandlers();
    int granted = 0;
    AddChecker().OnClickMediation([&] { ++granted; });
    // The failure arrives within the click itself, so the handlers are gone before another frame
    // is stepped.
    EXPECT_EQ(GateHandlers(), before);
    WatchAndClose();
    // Leaves time for a late grant: the refused action must not come back once the screen is free.
    PlayUntil(Now() + 10.0);
    EXPECT_EQ(granted, 0);
}

TEST_F(RewardedGateTest, AMarkedOptionOpensOnlyWithAnAdReadyAndIsTakenAfterTheReward) {
    AddManager();
    ItemSelect item("SELECTED_SKIN", "icon");
    struct Case {
        bool adReady;
        State start;
        bool checker;
        State state;
    };
    // Those without an ad first: none is loaded before the network has started.
    const Case cases[] = {
        {false, State::ADS_ENABLE, true, State::ADS_DISABLE},
        {true, State::ADS_ENABLE, true, State::ADS_ENABLE},
        {true, State::ADS_ENABLE, false, State::ADS_DISABLE},
        {true, State::CHECKER, true, State::ADS_DISABLE},
        {true, State::DEFAULT, true, State::DEFAULT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.start));
        // A second lets the first ad load, and later replaces the one watched in an earlier case.
        if (c.adReady) PlayUntil(Now() + 1.0);
        ASSERT_EQ(ads->IsRewardedAdReady(), c.adReady);
        auto& option = engine->CreateObject("Option").AddComponent<ButtonSelect>();
        // The start state and the checker must be in place before Init, which works out the state
        // from them.
        option._startState = c.start;
        if (c.checker) {
            option._adsChecker = &option.GetGameObject().AddComponent<AdsButtonChecker>();
        }
        int taken = 0;
        option.Init([&](std::string_view, ItemSelect&) { ++taken; }, item);
        EXPECT_EQ(option.CurrentState(), c.state);
        if (c.state != State::ADS_ENABLE) continue;
        option.OnClick();
        EXPECT_EQ(taken, 0) << "the ad plays first";
        WatchAndClose();
        EXPECT_EQ(taken, 1);
        // The reward both takes the option and moves it out of ADS_ENABLE.
        EXPECT_EQ(option.CurrentState(), State::CHECKER);
    }
}

TEST_F(RewardedGateTest, APlainAdButtonAsksForItsFormatOrSaysTheManagerIsMissing) {
    auto& button = engine->CreateObject("AdButton").AddComponent<ButtonShowAds>();
    // There is no manager yet, so this click only logs the error; the same button works once one
    // has been added.
    button.OnClick();
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "Not found ApplovionManager"), 1);
    AddManager();
    PlayUntil(1.0);
    button._typeADS = TypeADS::REWARD;
    button.OnClick();
    EXPECT_EQ(sdk->ShowingAdUnit(), "rewarded");
}

}  // namespace
