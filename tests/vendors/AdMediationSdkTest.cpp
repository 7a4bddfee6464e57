// The ad network's stand-in on its own, on the engine's game clock.

#include "platform/vendors/AdMediationSdk.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace {

using platform::vendors::AdInfo;
using platform::vendors::AdMediationSdk;
using platform::vendors::AdScreenView;
using platform::vendors::ErrorInfo;

// A quarter second is exact in binary, so repeated steps add up without rounding: the 1 s load
// latency is exactly 4 steps and the 3 s countdown exactly 12.
constexpr float kFrame = 0.25f;

class AdMediationSdkTest : public testing::Test {
protected:
    // The engine already exists here, because its member initialiser runs before this body. Short,
    // round timings replace the SDK's own so that tests can step to just before and just onto each
    // deadline.
    AdMediationSdkTest() {
        sdk = &engine->CreateObject("AdMediationSdk").AddComponent<AdMediationSdk>();
        sdk->_loadLatencySeconds = 1.0f;
        sdk->_closableAfterSeconds = 3.0f;
        sdk->_reward = {"coins", 5};
        // The screen is built with only the two parts the view needs. Their object names matter,
        // since the tests look them up with FindObject.
        sdk->_interstitialScreen = {
            "Screen", [](engine::GameObject& root) {
                auto& view = root.AddComponent<AdScreenView>();
                auto& e = root.GetEngine();
                view._countdown =
                    &e.CreateObject("Countdown", &root.GetTransform()).AddComponent<engine::Text>();
                view._close =
                    &e.CreateObject("Close", &root.GetTransform()).AddComponent<engine::Button>();
            }};
        sdk->_rewardedScreen = sdk->_interstitialScreen;
        sdk->OnSdkInitializedEvent.Add([this](const platform::vendors::SdkConfiguration& c) {
            initialised = c.IsSuccessfullyInitialized;
        });
        // Interstitial and rewarded events go into one list without their ad unit, so a test can
        // compare the order of events across both formats. Banner events are not noted here; the
        // banner test counts its own.
        for (AdMediationSdk::AdEvents* events : {&sdk->Interstitial, &sdk->Rewarded}) {
            events->OnAdLoadedEvent.Add(
                [this](const std::string&, const AdInfo&) { Note("loaded"); });
            events->OnAdLoadFailedEvent.Add(
                [this](const std::string&, const ErrorInfo&) { Note("load failed"); });
            events->OnAdDisplayedEvent.Add(
                [this](const std::string&, const AdInfo&) { Note("displayed"); });
            events->OnAdDisplayFailedEvent.Add([this](const std::string&, const ErrorInfo&,
                                                      const AdInfo&) { Note("display failed"); });
            events->OnAdRevenuePaidEvent.Add(
                [this](const std::string&, const AdInfo&) { Note("revenue"); });
            events->OnAdHiddenEvent.Add(
                [this](const std::string&, const AdInfo&) { Note("hidden"); });
        }
        sdk->Rewarded.OnAdReceivedRewardEvent.Add(
            [this](const std::string&, const platform::vendors::Reward& r, const AdInfo&) {
                Note("reward " + r.Label + " " + std::to_string(r.Amount));
            });
    }

    void Note(const std::string& what) { notes.push_back(what); }
    // Runs whole frames until the time is covered, so 0.75 takes 3 steps and 0.3 would take 2. The
    // small margin keeps a rounding error in the sum from adding a step.
    void Play(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += static_cast<double>(kFrame))
            engine->Step(kFrame);
    }
    // The key has to be set before InitializeSdk, as the test without one shows. The step gives
    // the initialisation event a frame to arrive in.
    void Start() {
        sdk->SetSdkKey("key");
        sdk->InitializeSdk();
        engine->Step(kFrame);
    }
    // Null means either that no screen is up or that the button is still hidden during the
    // countdown, so a test that expects null should first check that the screen exists.
    engine::Button* CloseButton() const {
        engine::GameObject* screen = engine->FindObject("Close");
        return screen != nullptr ? screen->GetComponent<engine::Button>() : nullptr;
    }

    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    AdMediationSdk* sdk = nullptr;
    bool initialised = false;
    std::vector<std::string> notes;
};

TEST_F(AdMediationSdkTest, WithoutAKeyItDoesNotStartAndLoadsFail) {
    sdk->InitializeSdk();
    engine->Step(kFrame);
    EXPECT_FALSE(initialised);
    // No step follows the call: without initialisation the failure has to be reported at once, not
    // after the load latency.
    sdk->LoadInterstitial("i");
    EXPECT_EQ(notes, (std::vector<std::string>{"load failed"}));
}

TEST_F(AdMediationSdkTest, ALoadTakesItsLatencyAndAnAdIsShownOnceThenClosedAfterTheCountdown) {
    Start();
    ASSERT_TRUE(initialised);
    sdk->LoadInterstitial("i");
    // Three steps leave the load one frame short of its 1 s latency; the next one completes it.
    Play(0.75);
    EXPECT_FALSE(sdk->IsInterstitialReady("i"));
    Play(0.25);
    ASSERT_TRUE(sdk->IsInterstitialReady("i"));
    EXPECT_FALSE(sdk->IsRewardedAdReady("i")) << "a unit serves one format";

    sdk->ShowInterstitial("i", "between_phases");
    EXPECT_EQ(sdk->ShowingAdUnit(), "i");
    EXPECT_FALSE(sdk->IsInterstitialReady("i")) << "an ad is shown once";
    EXPECT_EQ(sdk->GetAdInfo("i")->Placement, "between_phases");
    ASSERT_NE(engine->FindObject("Countdown"), nullptr);
    EXPECT_EQ(engine->FindObject("Countdown")->GetComponent<engine::Text>()->GetText(), "3");
    EXPECT_EQ(CloseButton(), nullptr) << "hidden until it may be closed";
    // Closing during the countdown must be ignored, leaving the ad on show and no "hidden" in the
    // notes.
    sdk->CloseAd();
    EXPECT_EQ(sdk->ShowingAdUnit(), "i") << "not closable yet";
    Play(3.0);
    ASSERT_NE(CloseButton(), nullptr);
    // The click frees the ad unit at once, but the screen's objects are only expected to be gone
    // after the next step.
    CloseButton()->OnClick().Invoke();
    EXPECT_TRUE(sdk->ShowingAdUnit().empty());
    engine->Step(kFrame);
    EXPECT_EQ(engine->FindObject("Countdown"), nullptr);
    EXPECT_EQ(notes, (std::vector<std::string>{"loaded", "displayed", "revenue", "hidden"}));
}

TEST_F(AdMediationSdkTest, ARewardedAdRewardsWhenItsCountdownEndsAndNothingShowsOverIt) {
    Start();
    sdk->LoadRewardedAd("r");
    sdk->LoadInterstitial("i");
    Play(1.0);
    sdk->ShowRewardedAd("r");
    sdk->ShowInterstitial("i");
    Play(3.0);
    sdk->CloseAd();
    sdk->ShowRewardedAd("r");
    // Both loads finish within the first second. The rewarded ad displays and pays, the
    // interstitial is turned away while it is up, and the reward comes with the end of the
    // countdown, before the close. The last show fails because the one loaded rewarded ad has been
    // used.
    EXPECT_EQ(notes, (std::vector<std::string>{"loaded", "loaded", "displayed", "revenue",
                                               "display failed", "reward coins 5", "hidden",
                                               "display failed"}));
}

TEST_F(AdMediationSdkTest, TheFailureRateDecidesLoadsAndAnUnloadedAdFailsToDisplay) {
    Start();
    // A rate of 1 makes the load fail for certain, so the result doesn't depend on chance. With
    // nothing loaded, the show that follows must fail too.
    sdk->_loadFailureRate = 1.0;
    sdk->LoadInterstitial("i");
    Play(1.0);
    sdk->ShowInterstitial("i");
    EXPECT_EQ(notes, (std::vector<std::string>{"load failed", "display failed"}));
}

TEST_F(AdMediationSdkTest, ABannerShowsOnceLoadedAndRefreshesWhileShown) {
    int loads = 0;
    int paid = 0;
    sdk->Banner.OnAdLoadedEvent.Add([&](const std::string&, const AdInfo&) { ++loads; });
    sdk->Banner.OnAdRevenuePaidEvent.Add([&](const std::string&, const AdInfo&) { ++paid; });
    sdk->_bannerRefreshSeconds = 10.0f;
    sdk->_bannerStrip = {"Banner", [](engine::GameObject& root) {
                             root.AddComponent<platform::vendors::AdBannerView>();
                         }};
    Start();
    sdk->CreateBanner("b", AdMediationSdk::BannerPosition::BottomCenter);
    sdk->StartBannerAutoRefresh("b");
    // 25 s would hold two refreshes of 10 s, yet the count must stay at the first load because the
    // banner is not shown.
    Play(25.0);
    EXPECT_EQ(loads, 1) << "hidden banners do not refresh";
    EXPECT_EQ(engine->FindObject("Banner"), nullptr);
    sdk->ShowBanner("b");
    EXPECT_NE(engine->FindObject("Banner"), nullptr);
    // Two refreshes fit into 23 s, even if each takes the 1 s load latency, and a third does not.
    // That gives 1 + 2 = 3 loads, each paid once.
    Play(23.0);
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(paid, 3);
}

// A banner whose load failed is asked for again by the network itself, shown or hidden,
// every retry interval until one loads; the game's manager asks nothing more.
TEST_F(AdMediationSdkTest, ABannerWhoseLoadFailedIsRetriedUntilItLoads) {
    int loads = 0;
    int failures = 0;
    sdk->Banner.OnAdLoadedEvent.Add([&](const std::string&, const AdInfo&) { ++loads; });
    sdk->Banner.OnAdLoadFailedEvent.Add([&](const std::string&, const ErrorInfo&) { ++failures; });
    sdk->_bannerRetrySeconds = 4.0f;
    sdk->_bannerStrip = {"Banner", [](engine::GameObject& root) {
                             root.AddComponent<platform::vendors::AdBannerView>();
                         }};
    Start();
    sdk->_loadFailureRate = 1.0;
    sdk->CreateBanner("b", AdMediationSdk::BannerPosition::BottomCenter);
    sdk->ShowBanner("b");
    // Loads end at 1 s, then after each 4 s of waiting and 1 s of loading: 6 s, 11 s, 16 s.
    Play(12.0);
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(engine->FindObject("Banner"), nullptr);
    sdk->_loadFailureRate = 0.0;
    Play(5.0);
    EXPECT_EQ(loads, 1);
    EXPECT_NE(engine->FindObject("Banner"), nullptr);
    Play(20.0);
    EXPECT_EQ(loads, 1) << "a loaded banner is not retried";
    EXPECT_EQ(failures, 3);
}

}  // namespace
