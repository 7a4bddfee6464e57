#pragma once

#include <string>

#include "core/events/EventNames.h"
#include "core/events/Payload.h"
#include "core/events/Subscription.h"
#include "core/singletons/SingletonPersistent.h"
#include "platform/vendors/AdInfo.h"
#include "platform/vendors/Multicast.h"

// The game's one door to the ad-mediation SDK: it starts the SDK with the game's key, keeps
// a rewarded and an interstitial ad loaded (retrying failed loads with an exponential
// back-off), shows ads on request, paces interstitials with a cooldown and a start-up
// freeze, and re-publishes every notification of the SDK through the slots below.
//
// Pacing runs on the game clock (the engine's time since start): the time an interstitial
// waits is time the player has played, however fast a run goes.
class ApplovionManager : public SingletonPersistent<ApplovionManager> {
public:
    using AdInfo = platform::vendors::AdInfo;
    using ErrorInfo = platform::vendors::ErrorInfo;
    using Reward = platform::vendors::Reward;
    template <class... Args>
    using Slot = platform::vendors::Multicast<std::string, Args...>;

    static constexpr float kBuiltInSeconds = 30.0f;
    // The longest remote cooldown or freeze taken: beyond it a value is a mistake.
    static constexpr int64_t kLongestRemoteSeconds = 24 * 3600;

    Slot<AdInfo> OnRewardedAdLoadedEventCallback;
    Slot<ErrorInfo> OnRewardedAdLoadFailedEventCallback;
    Slot<AdInfo> OnRewardedAdDisplayedEventCallback;
    Slot<ErrorInfo, AdInfo> OnRewardedAdFailedToDisplayEventCallback;
    Slot<AdInfo> OnRewardedAdClickedEventCallback;
    Slot<AdInfo> OnRewardedAdHiddenEventCallback;
    Slot<Reward, AdInfo> OnRewardedAdReceivedRewardEventCallback;
    Slot<AdInfo> OnRewardedAdRevenuePaidEventCallback;
    Slot<AdInfo> OnInterstitialLoadedEventCallback;
    Slot<ErrorInfo> OnInterstitialLoadFailedEventCallback;
    Slot<AdInfo> OnInterstitialDisplayedEventCallback;
    Slot<ErrorInfo, AdInfo> OnInterstitialAdFailedToDisplayEventCallback;
    Slot<AdInfo> OnInterstitialClickedEventCallback;
    Slot<AdInfo> OnInterstitialHiddenEventCallback;
    Slot<AdInfo> OnBannerAdLoadedEventCallback;
    Slot<ErrorInfo> OnBannerAdLoadFailedEventCallback;
    Slot<AdInfo> OnBannerAdClickedEventCallback;
    Slot<AdInfo> OnBannerAdRevenuePaidEventCallback;
    Slot<AdInfo> OnBannerAdExpandedEventCallback;
    Slot<AdInfo> OnBannerAdCollapsedEventCallback;

    // Per platform, from the settings file (none is built in); this build uses the Android
    // set.
    std::string _applovionSDKKeyAndroid;
    std::string _adUnitIdRewardAndroid;
    std::string _adUnitIdInterAndroid;
    std::string _bannerAdUnitIdAndroid;
    std::string _applovionSDKKeyIOS;
    std::string _adUnitIdRewardIOS;
    std::string _adUnitIdInterIOS;
    std::string _bannerAdUnitIdIOS;

    bool IsReadyCountdown() const;
    bool IsRewardedAdReady() const;
    bool IsInterstitialAdReady() const;
    // False when the settings gave no ads: then nothing is asked of the SDK.
    bool IsConfigured() const { return _configured; }
    float DefaultTimeoutADS() const { return _defaultTimeoutADS; }
    float DelayFreazeStartupApplication() const { return _delayFreazeStartupApplication; }

    void ShowReward();
    void ShowInterstitial();
    void ShowBanner();
    void SetNewTimeout(float newTimeout, bool listeningOstrel);
    void LoadRewardedAd();
    void LoadInterstitial();

    void InitKeys();
    void InitializeApllovion();
    void CallbackInitializedSDK(const platform::vendors::SdkConfiguration& sdkConfiguration);
    void InitializeRewardedAds();
    void InitializeInterstitialAds();
    void InitializeBannerAds();
    void InitNewConfig(const MyUtilites::Payload& config);

    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const ErrorInfo& errorInfo,
                                          const AdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const Reward& reward,
                                         const AdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo);
    void OnInterstitialDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId,
                                              const ErrorInfo& errorInfo, const AdInfo& adInfo);
    void OnInterstitialClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo);
    void OnBannerAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdExpandedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdCollapsedEvent(const std::string& adUnitId, const AdInfo& adInfo);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The delay before the next load after `failures` failures in a row: 2, 4, 8 … 64 s.
    static float RetryDelaySeconds(int failures);

private:
    double Now() const;
    void StopListeningOstrel();
    engine::Routine LoadAfter(float seconds, void (ApplovionManager::*load)());

    std::string _applovionSdkKey = "sdk key not set";
    std::string _adUnitIdReward = "rewarded unit not set";
    std::string _adUnitIdInter = "interstitial unit not set";
    std::string _bannerAdUnitId = "banner unit not set";
    int32_t _retryAttemptReward = 0;
    int32_t _retryAttemptInter = 0;
    float _delayFreazeStartupApplication = kBuiltInSeconds;
    float _defaultTimeoutADS = kBuiltInSeconds;
    // Game time of the last full-screen ad displayed (interstitial or rewarded).
    double _lastShowADS = 0.0;
    bool _configured = false;
    bool _listeningOstrel = true;
    MyUtilites::Subscription _onFetchedConfig =
        MyUtilites::On<&ApplovionManager::InitNewConfig>(this, EventNames::OSTREL_FETCHED_CONFIG);
};
