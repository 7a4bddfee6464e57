// The ad manager against the ad network's stand-in, paced by the engine's game clock.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/ads/AdsFixture.h"

namespace {

using ads_test::AdsFixture;
using ads_test::Config;
using ads_test::kFrame;
using platform::LogLevel;

class ApplovionManagerTest : public AdsFixture {};

// At 30.25 s the manager has run for exactly 30 s, which is not more than the cooldown, so the ad
// is refused; one frame later it goes up. That show at 30.5 s starts the next cooldown, so 60.5 s
// is again exactly 30 s and refused, and 60.75 s passes.
TEST_F(ApplovionManagerTest, InterstitialsWaitForTheStartUpFreezeAndTheCooldownStrictly) {
    AddManager();
    engine->Step(kFrame);  // the manager starts at 0.25 s: the cooldown counts from there
    struct Request {
        double at;
        bool shown;
    };
    // Built-in 30 s each: the freeze needs more than 30 s since start, the cooldown more
    // than 30 s since the last full-screen ad (or the start).
    for (const Request& r :
         {Request{10.0, false}, Request{30.0, false}, Request{30.25, false}, Request{30.5, true},
          Request{45.0, false}, Request{60.5, false}, Request{60.75, true}}) {
        // The cases share one manager and one running clock, so their times must rise and each
        // result depends on the shows before it.
        PlayUntil(r.at);
        const size_t before = interstitialsShownAt.size();
        ads->ShowInterstitial();
        EXPECT_EQ(interstitialsShownAt.size() > before, r.shown) << "at " << r.at;
        // Closing clears the screen and starts the next load, without which the later cases would
        // have no ad to show.
        if (r.shown) WatchAndClose();
    }
}

TEST_F(ApplovionManagerTest, ARewardedAdRestartsTheInterstitialCooldown) {
    AddManager();
    PlayUntil(40.0);
    ASSERT_TRUE(ads->IsRewardedAdReady());
    ads->ShowReward();
    ASSERT_EQ(rewardedShown, 1);
    WatchAndClose();
    // The freeze of 30 s is over by now, so only the cooldown restarted at 40 s can refuse this
    // one. At 70.25 s it is 30.25 s old and lets the ad through.
    PlayUntil(50.0);
    ads->ShowInterstitial();
    EXPECT_TRUE(interstitialsShownAt.empty()) << "10 s after a rewarded ad";
    PlayUntil(70.25);
    ads->ShowInterstitial();
    EXPECT_EQ(interstitialsShownAt.size(), 1u);
}

// The wait doubles from 2 s with each failure in a row and stops growing at 64 s. The seven gaps
// add up to 190 s, so the eight failures they need fit into the 200 s played.
TEST_F(ApplovionManagerTest, FailedLoadsAreRetriedWithAnExponentialBackOffThatASuccessResets) {
    sdk->_loadFailureRate = 1.0;
    // With no latency a load fails as soon as it is asked for, so the time between two failures is
    // the back-off alone.
    sdk->_loadLatencySeconds = 0.0f;
    std::vector<double> failedAt;
    // Subscribed before the manager is added, so that its very first failed load is recorded too.
    sdk->Interstitial.OnAdLoadFailedEvent.Add(
        [&](const std::string&, const platform::vendors::ErrorInfo&) {
            failedAt.push_back(Now());
        });
    AddManager();
    PlayUntil(200.0);
    ASSERT_GE(failedAt.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < std::size(expected); ++i) {
        // A retry can only happen on a frame, hence the tolerance of two frames.
        EXPECT_NEAR(failedAt[i + 1] - failedAt[i], expected[i], 2 * kFrame) << "retry " << i + 1;
    }

    sdk->_loadFailureRate = 0.0;
    // The retry still pending is at most 64 s after the last failure, so 70 s is enough for it to
    // run and succeed.
    PlayUntil(failedAt.back() + 70.0);
    ASSERT_TRUE(ads->IsInterstitialAdReady());
    sdk->_loadFailureRate = 1.0;
    failedAt.clear();
    ads->ShowInterstitial();
    WatchAndClose();  // closing reloads at once, and that load fails
    PlayUntil(Now() + 3.0);
    // One failure from the reload on closing and one from its retry 2 s later; the next would come
    // 4 s after that. Had the count not been reset, the 64 s wait would leave a single failure
    // here.
    ASSERT_EQ(failedAt.size(), 2u);
    EXPECT_NEAR(failedAt[1] - failedAt[0], 2.0, 2 * kFrame) << "the count starts again";
}

TEST_F(ApplovionManagerTest, RemoteValuesSetTheCooldownAndFreezeAndBadOnesKeepTheBuiltIn) {
    struct Case {
        const char* key;
        KorvexSdk::Core::Json value;
        float cooldown;
        float freeze;
        bool warned;
    };
    // A whole number from zero up is taken, also when it comes as text. The text "soon", 2.5, -5,
    // 1e12 and true are refused with one warning that names the key, and the built-in 30 s stays.
    // Each key leaves the other setting alone.
    const Case cases[] = {
        {"interCooldown", 45, 45.0f, 30.0f, false},
        {"interCooldown", 0, 0.0f, 30.0f, false},
        {"interCooldown", "20", 20.0f, 30.0f, false},
        {"interCooldown", "soon", 30.0f, 30.0f, true},
        {"interCooldown", 2.5, 30.0f, 30.0f, true},
        {"interCooldown", -5, 30.0f, 30.0f, true},
        {"interCooldown", 1e12, 30.0f, 30.0f, true},
        {"interCooldown", true, 30.0f, 30.0f, true},
        {"delay_freaze_startup_application_ads", 5, 30.0f, 5.0f, false},
        {"delay_freaze_startup_application_ads", "x", 30.0f, 30.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        engine::GameObject* old = engine->FindObject("ApplovionManager");
        // Each case needs a fresh manager, or a value taken in one case would still be in force in
        // the next. The first case finds none to destroy.
        if (old != nullptr) engine->DestroyImmediate(*old);
        log.Clear();
        AddManager();
        engine->Step(kFrame);
        Announce(Config({{c.key, c.value}}));
        EXPECT_EQ(ads->DefaultTimeoutADS(), c.cooldown);
        EXPECT_EQ(ads->DelayFreazeStartupApplication(), c.freeze);
        EXPECT_EQ(log.Count(LogLevel::Warning, c.key), c.warned ? 1 : 0);
    }
}

TEST_F(ApplovionManagerTest, ACooldownOfZeroShowsWheneverTheFreezeHasPassedAndTimeHasMoved) {
    AddManager();
    engine->Step(kFrame);
    Announce(Config({{"interCooldown", 0}, {"delay_freaze_startup_application_ads", 2}}));
    // The clock is past the 2 s freeze here, and with a cooldown of zero any time since the
    // manager's start is enough.
    PlayUntil(2.25);
    ads->ShowInterstitial();
    ASSERT_EQ(interstitialsShownAt.size(), 1u);
    WatchAndClose();
    PlayUntil(Now() + 0.75);  // the next one loads
    ads->ShowInterstitial();
    EXPECT_EQ(interstitialsShownAt.size(), 2u);
}

TEST_F(ApplovionManagerTest, ACooldownSetForGoodIsNotChangedByLaterConfigurations) {
    AddManager();
    engine->Step(kFrame);
    // The false makes the 60 s final: the 10 s that arrives later is ignored. The freeze of 1 s in
    // the same configuration is not applied either and stays at 30 s.
    ads->SetNewTimeout(60.0f, false);
    Announce(Config({{"interCooldown", 10}, {"delay_freaze_startup_application_ads", 1}}));
    EXPECT_EQ(ads->DefaultTimeoutADS(), 60.0f);
    EXPECT_EQ(ads->DelayFreazeStartupApplication(), 30.0f);
}

TEST_F(ApplovionManagerTest, WithoutAnSdkKeyItSaysSoOnceAndAsksTheNetworkNothing) {
    AddManager("");
    // A minute takes the clock past the freeze and the cooldown, so pacing cannot be the reason
    // that nothing is shown.
    PlayUntil(60.0);
    ads->ShowBanner();
    ads->ShowInterstitial();
    ads->ShowReward();
    EXPECT_EQ(log.Count(LogLevel::Info, "no ads are shown"), 1);
    EXPECT_FALSE(sdk->IsInitialized());
    EXPECT_FALSE(ads->IsConfigured());
    EXPECT_TRUE(sdk->ShowingAdUnit().empty());
    EXPECT_FALSE(sdk->GetAdInfo("banner"));
}

TEST_F(ApplovionManagerTest, EveryBannerLoadRefreshesIncludedIsReportedAndInterstitialsCounted) {
    sdk->_bannerRefreshSeconds = 30.0f;
    AddManager();
    engine->Step(kFrame);
    ads->ShowBanner();
    PlayUntil(100.0);
    // Loaded at once, then reloaded 30 s after each load: three refreshes in 100 s.
    EXPECT_EQ(AnalyticsCount("on_show_banner"), 4);

    ads->ShowInterstitial();
    WatchAndClose();
    PlayUntil(Now() + 31.0);
    ads->ShowInterstitial();
    const auto& reports = platform::vendors::EventAnalyticsSdk::Client().Reports();
    std::vector<std::string> amounts;
    for (const auto& report : reports) {
        if (report.name == "on_show_inter")
            amounts.push_back(std::get<std::string>(report.params.at(0).second));
    }
    // The first parameter is a running total sent as text, not a 1 for each ad, and it ends level
    // with the counter kept in the saves.
    EXPECT_EQ(amounts, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(MyUtilites::Saves::Saves::CountShowedInterstitial().Value(), 2);
}

}  // namespace
