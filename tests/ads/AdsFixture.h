#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ApplovionEvents.h"
#include "ads/ApplovionManager.h"
#include "analytics/EventsAnalytics.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "core/saves/Saves.h"
#include "platform/vendors/AdMediationSdk.h"
#include "platform/vendors/EventAnalyticsSdk.h"
#include "sdk/ostrel/OstrelConfig.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RemoteConfigOf.h"

namespace ads_test {

using platform::vendors::AdMediationSdk;

// Frames of a quarter second: game times are then exact, so a request can land on a
// pacing boundary to the bit.
constexpr float kFrame = 0.25f;

using testing_support::RemoteConfigOf;
inline auto Config(const std::vector<std::pair<std::string, KorvexSdk::Core::Json>>& values) {
    return RemoteConfigOf(values);
}

// The ad network, the analytics facade and the ad manager with its analytics companion, on
// the engine's game clock, over a real store.
class AdsFixture : public testing_support::GameFixture {
protected:
    AdsFixture() {
        sdk = &engine->CreateObject("AdMediationSdk").AddComponent<AdMediationSdk>();
        sdk->_loadLatencySeconds = 0.5f;
        sdk->_closableAfterSeconds = 5.0f;
        sdk->_networkName = "Test Network";
        sdk->_revenuePerImpression = 0.002;
        sdk->_reward = {"unlock", 1};
        engine->CreateObject("EventsAnalytics").AddComponent<EventsAnalytics>();
    }

    ApplovionManager& AddManager(const std::string& sdkKey = "test-key") {
        engine::GameObject& object = engine->CreateObject("ApplovionManager");
        ads = &object.AddComponent<ApplovionManager>();
        ads->_applovionSDKKeyAndroid = sdkKey;
        ads->_adUnitIdRewardAndroid = "rewarded";
        ads->_adUnitIdInterAndroid = "interstitial";
        ads->_bannerAdUnitIdAndroid = "banner";
        object.AddComponent<ApplovionEvents>()._applovionManager = ads;
        ads->OnInterstitialDisplayedEventCallback.Add(
            [this](const std::string&, const platform::vendors::AdInfo&) {
                interstitialsShownAt.push_back(Now());
            });
        ads->OnRewardedAdDisplayedEventCallback.Add(
            [this](const std::string&, const platform::vendors::AdInfo&) { ++rewardedShown; });
        return *ads;
    }

    double Now() const { return engine->GetTime().TimeSinceStart(); }
    // Plays frames until the game clock reads `seconds`.
    void PlayUntil(double seconds) {
        while (Now() + 1e-9 < seconds)
            engine->Step(kFrame);
    }
    void Announce(const KorvexSdk::Ostrel::OstrelConfig& config) {
        MyUtilites::EventManager::EmitEvent(EventNames::OSTREL_FETCHED_CONFIG,
                                            MyUtilites::Payload::Record(config));
    }
    // Waits for the full-screen ad on screen to become closable, and closes it.
    void WatchAndClose() {
        ASSERT_FALSE(sdk->ShowingAdUnit().empty());
        PlayUntil(Now() + static_cast<double>(sdk->_closableAfterSeconds + kFrame));
        sdk->CloseAd();
        ASSERT_TRUE(sdk->ShowingAdUnit().empty());
    }
    int AnalyticsCount(const std::string& name) const {
        int count = 0;
        for (const auto& report : platform::vendors::EventAnalyticsSdk::Client().Reports())
            count += report.name == name;
        return count;
    }

    AdMediationSdk* sdk = nullptr;
    ApplovionManager* ads = nullptr;
    std::vector<double> interstitialsShownAt;
    int rewardedShown = 0;
};

}  // namespace ads_test
