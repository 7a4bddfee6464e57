#include "ads/ApplovionManager.h"

#include <algorithm>
#include <cmath>

#include "analytics/RemoteValue.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/vendors/AdMediationSdk.h"

using platform::vendors::AdMediationSdk;

namespace {

constexpr engine::Color kBannerBackground{0.0f, 0.0f, 0.0f, 1.0f};
constexpr int kLongestBackOffExponent = 6;

// A subscription to an SDK notification that reaches the manager's handler while the
// manager lives.
template <class... Args>
auto To(ApplovionManager& manager, void (ApplovionManager::*handler)(const Args&...)) {
    // The subscriptions made on the SDK are not removed anywhere in this class, so they can
    // outlast the manager. The handle then gives null and the notification is dropped, where a
    // captured raw pointer would dangle.
    return [self = manager.HandleOf<ApplovionManager>(), handler](const Args&... args) {
        if (ApplovionManager* m = self.Get()) (m->*handler)(args...);
    };
}

}  // namespace

float ApplovionManager::RetryDelaySeconds(int failures) {
    // The exponent is capped so that a long run of failures doesn't stretch the wait without
    // limit: 3 failures give 2^3 = 8 s, while 9 are cut to 6 and give 2^6 = 64 s.
    return std::exp2(static_cast<float>(std::min(kLongestBackOffExponent, failures)));
}

double ApplovionManager::Now() const {
    return GetEngine().GetTime().TimeSinceStart();
}

void ApplovionManager::OnEnable() {
    if (_listeningOstrel) _onFetchedConfig.Enable();
}

void ApplovionManager::OnDisable() {
    _onFetchedConfig.Disable();
}

void ApplovionManager::Start() {
    // The keys have to be copied before the SDK is started. The private fields begin with
    // non-empty placeholder texts, which would pass the empty-key test in InitializeApllovion and
    // be sent to the SDK as real keys.
    InitKeys();
    InitializeApllovion();
    // Counting from here makes the first interstitial wait a full cooldown too, as if an ad had
    // just been displayed.
    _lastShowADS = Now();
}

void ApplovionManager::InitKeys() {
    _applovionSdkKey = _applovionSDKKeyAndroid;
    _adUnitIdReward = _adUnitIdRewardAndroid;
    _adUnitIdInter = _adUnitIdInterAndroid;
    _bannerAdUnitId = _bannerAdUnitIdAndroid;
}

void ApplovionManager::InitializeApllovion() {
    AdMediationSdk* sdk = AdMediationSdk::Instance();
    if (_applovionSdkKey.empty() || sdk == nullptr) {
        platform::Log::Info("ads: the settings file gives no \"ads\" keys, so no ads are shown");
        return;
    }
    // The show and readiness methods test this flag, so after the early return above they ask
    // nothing of the SDK.
    _configured = true;
    // The handler is added before InitializeSdk so that a completion reported during that call is
    // not missed.
    sdk->OnSdkInitializedEvent.Add(To(*this, &ApplovionManager::CallbackInitializedSDK));
    sdk->SetSdkKey(_applovionSdkKey);
    sdk->InitializeSdk();
}

// The ad formats are set up only after the SDK reports that it is initialized. The three methods
// below use the SDK instance without a null test, relying on being called from its own
// notification. Each run adds another set of handlers, so this is meant for a single completion.
void ApplovionManager::CallbackInitializedSDK(const platform::vendors::SdkConfiguration&) {
    InitializeRewardedAds();
    InitializeInterstitialAds();
    InitializeBannerAds();
}

void ApplovionManager::InitializeRewardedAds() {
    AdMediationSdk::AdEvents& events = AdMediationSdk::Instance()->Rewarded;
    events.OnAdLoadedEvent.Add(To(*this, &ApplovionManager::OnRewardedAdLoadedEvent));
    events.OnAdLoadFailedEvent.Add(To(*this, &ApplovionManager::OnRewardedAdLoadFailedEvent));
    events.OnAdDisplayedEvent.Add(To(*this, &ApplovionManager::OnRewardedAdDisplayedEvent));
    events.OnAdClickedEvent.Add(To(*this, &ApplovionManager::OnRewardedAdClickedEvent));
    events.OnAdRevenuePaidEvent.Add(To(*this, &ApplovionManager::OnRewardedAdRevenuePaidEvent));
    events.OnAdHiddenEvent.Add(To(*this, &ApplovionManager::OnRewardedAdHiddenEvent));
    events.OnAdDisplayFailedEvent.Add(
        To(*this, &ApplovionManager::OnRewardedAdFailedToDisplayEvent));
    events.OnAdReceivedRewardEvent.Add(
        To(*this, &ApplovionManager::OnRewardedAdReceivedRewardEvent));
    // The first load comes last, when the handlers that react to its success or failure are in
    // place.
    LoadRewardedAd();
}

void ApplovionManager::InitializeInterstitialAds() {
    AdMediationSdk::AdEvents& events = AdMediationSdk::Instance()->Interstitial;
    events.OnAdLoadedEvent.Add(To(*this, &ApplovionManager::OnInterstitialLoadedEvent));
    events.OnAdLoadFailedEvent.Add(To(*this, &ApplovionManager::OnInterstitialLoadFailedEvent));
    events.OnAdDisplayedEvent.Add(To(*this, &ApplovionManager::OnInterstitialDisplayedEvent));
    events.OnAdClickedEvent.Add(To(*this, &ApplovionManager::OnInterstitialClickedEvent));
    events.OnAdHiddenEvent.Add(To(*this, &ApplovionManager::OnInterstitialHiddenEvent));
    events.OnAdDisplayFailedEvent.Add(
        To(*this, &ApplovionManager::OnInterstitialAdFailedToDisplayEvent));
    LoadInterstitial();
}

void ApplovionManager::InitializeBannerAds() {
    AdMediationSdk& sdk = *AdMediationSdk::Instance();
    // This only creates the banner; putting it on screen and starting its refresh is left to
    // ShowBanner.
    sdk.CreateBanner(_bannerAdUnitId, AdMediationSdk::BannerPosition::BottomCenter);
    sdk.SetBannerBackgroundColor(_bannerAdUnitId, kBannerBackground);
    AdMediationSdk::AdEvents& events = sdk.Banner;
    events.OnAdLoadedEvent.Add(To(*this, &ApplovionManager::OnBannerAdLoadedEvent));
    events.OnAdLoadFailedEvent.Add(To(*this, &ApplovionManager::OnBannerAdLoadFailedEvent));
    events.OnAdClickedEvent.Add(To(*this, &ApplovionManager::OnBannerAdClickedEvent));
    events.OnAdRevenuePaidEvent.Add(To(*this, &ApplovionManager::OnBannerAdRevenuePaidEvent));
    events.OnAdExpandedEvent.Add(To(*this, &ApplovionManager::OnBannerAdExpandedEvent));
    events.OnAdCollapsedEvent.Add(To(*this, &ApplovionManager::OnBannerAdCollapsedEvent));
}

bool ApplovionManager::IsReadyCountdown() const {
    const double now = Now();
    // Both limits are strict. With a cooldown of 30 and an ad displayed at 100 s, 130 s is still
    // too early and 130.5 s passes. The freeze is measured from the engine's start and not from
    // the last ad, so at 20 s a freeze of 30 blocks even when the cooldown is over.
    return now - _lastShowADS > static_cast<double>(_defaultTimeoutADS) &&
           now > static_cast<double>(_delayFreazeStartupApplication);
}

bool ApplovionManager::IsRewardedAdReady() const {
    const AdMediationSdk* sdk = AdMediationSdk::Instance();
    return _configured && sdk != nullptr && sdk->IsRewardedAdReady(_adUnitIdReward);
}

bool ApplovionManager::IsInterstitialAdReady() const {
    const AdMediationSdk* sdk = AdMediationSdk::Instance();
    return _configured && sdk != nullptr && sdk->IsInterstitialReady(_adUnitIdInter);
}

void ApplovionManager::ShowReward() {
    // Rewarded ads skip the pacing because the player asks for them; only readiness counts, and a
    // request without a loaded ad is dropped.
    if (IsRewardedAdReady()) AdMediationSdk::Instance()->ShowRewardedAd(_adUnitIdReward);
}

void ApplovionManager::ShowInterstitial() {
    AdMediationSdk* sdk = AdMediationSdk::Instance();
    // The cooldown is not restarted here but when the SDK reports the ad as displayed, so a
    // request that shows nothing does not use it up.
    if (_configured && sdk != nullptr && IsReadyCountdown()) sdk->ShowInterstitial(_adUnitIdInter);
}

void ApplovionManager::ShowBanner() {
    AdMediationSdk* sdk = AdMediationSdk::Instance();
    if (!_configured || sdk == nullptr) return;
    sdk->ShowBanner(_bannerAdUnitId);
    sdk->StartBannerAutoRefresh(_bannerAdUnitId);
}

void ApplovionManager::SetNewTimeout(float newTimeout, bool listeningOstrel) {
    _defaultTimeoutADS = newTimeout;
    // Passing false makes the new cooldown final. It also freezes the start-up delay at its
    // present value, because both numbers arrive through the same listener.
    if (!listeningOstrel) StopListeningOstrel();
}

void ApplovionManager::StopListeningOstrel() {
    _listeningOstrel = false;
    _onFetchedConfig.Disable();
}

void ApplovionManager::LoadRewardedAd() {
    if (AdMediationSdk* sdk = AdMediationSdk::Instance()) sdk->LoadRewardedAd(_adUnitIdReward);
}

void ApplovionManager::LoadInterstitial() {
    if (AdMediationSdk* sdk = AdMediationSdk::Instance()) sdk->LoadInterstitial(_adUnitIdInter);
}

// The member pointer lets both full-screen formats share this wait. The parameters are taken by
// value because the coroutine still reads them after it has been suspended.
engine::Routine ApplovionManager::LoadAfter(float seconds, void (ApplovionManager::*load)()) {
    co_await engine::WaitForSeconds{seconds};
    (this->*load)();
}

void ApplovionManager::InitNewConfig(const MyUtilites::Payload& payload) {
    const auto* config = payload.As<KorvexSdk::Ostrel::OstrelConfig>();
    // A payload that carries no configuration record changes nothing.
    if (config == nullptr) return;
    // Each value on its own: a bad one leaves its built-in value and not the other's.
    if (const auto cooldown =
            RemoteValue::Integer(*config, "interCooldown", 0, kLongestRemoteSeconds,
                                 "the interstitial cooldown stays as it is")) {
        // True keeps the listener, so a later fetch can change the cooldown again.
        SetNewTimeout(static_cast<float>(*cooldown), true);
    }
    if (const auto freeze = RemoteValue::Integer(*config, "delay_freaze_startup_application_ads", 0,
                                                 kLongestRemoteSeconds,
                                                 "the start-up freeze of ads stays as it is")) {
        _delayFreazeStartupApplication = static_cast<float>(*freeze);
    }
}

void ApplovionManager::OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    // A successful load ends the run of failures, so the next failure waits 2 s again.
    _retryAttemptReward = 0;
    OnRewardedAdLoadedEventCallback.Invoke(adUnitId, adInfo);
}

void ApplovionManager::OnRewardedAdLoadFailedEvent(const std::string& adUnitId,
                                                   const ErrorInfo& errorInfo) {
    // Counting first makes the first failure give an exponent of 1 and so a wait of 2 s. Rewarded
    // and interstitial ads keep separate counters, so trouble with one doesn't slow the other.
    ++_retryAttemptReward;
    const float delay = RetryDelaySeconds(_retryAttemptReward);
    OnRewardedAdLoadFailedEventCallback.Invoke(adUnitId, errorInfo);
    StartRoutine(LoadAfter(delay, &ApplovionManager::LoadRewardedAd));
}

void ApplovionManager::OnRewardedAdDisplayedEvent(const std::string& adUnitId,
                                                  const AdInfo& adInfo) {
    OnRewardedAdDisplayedEventCallback.Invoke(adUnitId, adInfo);
    // A rewarded ad restarts the interstitial cooldown as well, so an interstitial does not follow
    // right behind it.
    _lastShowADS = Now();
}

void ApplovionManager::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId,
                                                        const ErrorInfo& errorInfo,
                                                        const AdInfo& adInfo) {
    OnRewardedAdFailedToDisplayEventCallback.Invoke(adUnitId, errorInfo, adInfo);
    // An ad that could not be displayed is replaced at once, without the back-off, which is kept
    // for failed loads.
    LoadRewardedAd();
}

void ApplovionManager::OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    OnRewardedAdClickedEventCallback.Invoke(adUnitId, adInfo);
}

void ApplovionManager::OnRewardedAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    OnRewardedAdHiddenEventCallback.Invoke(adUnitId, adInfo);
    // A displayed ad is used up, so the next one is requested as soon as the player closes it.
    LoadRewardedAd();
}

void ApplovionManager::OnRewardedAdReceivedRewardEvent(const std::string& adUnitId,
                                                       const Reward& reward, const AdInfo& adInfo) {
    // No new ad is requested at the reward; that waits for the hidden notification.
    OnRewardedAdReceivedRewardEventCallback.Invoke(adUnitId, Reward{reward.Label, reward.Amount},
                                                   adInfo);
}

void ApplovionManager::OnRewardedAdRevenuePaidEvent(const std::string& adUnitId,
                                                    const AdInfo& adInfo) {
    OnRewardedAdRevenuePaidEventCallback.Invoke(adUnitId, adInfo);
}

void ApplovionManager::OnInterstitialLoadedEvent(const std::string& adUnitId,
                                                 const AdInfo& adInfo) {
    _retryAttemptInter = 0;
    OnInterstitialLoadedEventCallback.Invoke(adUnitId, adInfo);
}

void ApplovionManager::OnInterstitialLoadFailedEvent(const std::string& adUnitId,
                                                     const ErrorInfo& errorInfo) {
    ++_retryAttemptInter;
    const float delay = RetryDelaySeconds(_retryAttemptInter);
    OnInterstitialLoadFailedEventCallback.Invoke(adUnitId, errorInfo);
    StartRoutine(LoadAfter(delay, &ApplovionManager::LoadInterstitial));
}

void ApplovionManager::OnInterstitialDisplayedEvent(const std::string& adUnitId,
                                                    const AdInfo& adInfo) {
    // The stamp comes before the subscribers run, so one that asks IsReadyCountdown already sees
    // the cooldown restarted. Through this slot ApplovionEvents raises the saved count, which may
    // in turn lead the timeout changer to call SetNewTimeout.
    _lastShowADS = Now();
    OnInterstitialDisplayedEventCallback.Invoke(adUnitId, adInfo);
}

void ApplovionManager::OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId,
                                                            const ErrorInfo& errorInfo,
                                                            const AdInfo& adInfo) {
    OnInterstitialAdFailedToDisplayEventCallback.Invoke(adUnitId, errorInfo, adInfo);
    LoadInterstitial();
}

void ApplovionManager::OnInterstitialClickedEvent(const std::string& adUnitId,
                                                  const AdInfo& adInfo) {
    OnInterstitialClickedEventCallback.Invoke(adUnitId, adInfo);
}

void ApplovionManager::OnInterstitialHiddenEvent(const std::string& adUnitId,
                                                 const AdInfo& adInfo) {
    OnInterstitialHiddenEventCallback.Invoke(adUnitId, adInfo);
    // Loading on close gives the next interstitial the length of the cooldown to arrive.
    LoadInterstitial();
}

void ApplovionManager::OnBannerAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    OnBannerAdLoadedEventCallback.Invoke(adUnitId, adInfo);
}

void ApplovionManager::OnBannerAdLoadFailedEvent(const std::string& adUnitId,
                                                 const ErrorInfo& errorInfo) {
    // Unlike the full-screen formats, a failed banner load is only passed on; no retry is
    // scheduled here.
    OnBannerAdLoadFailedEventCallback.Invoke(adUnitId, errorInfo);
}

void ApplovionManager::OnBannerAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    OnBannerAdClickedEventCallback.Invoke(adUnitId, adInfo);
}

void ApplovionManager::OnBannerAdRevenuePaidEvent(const std::string& adUnitId,
                                                  const AdInfo& adInfo) {
    OnBannerAdRevenuePaidEventCallback.Invoke(adUnitId, adInfo);
}

void ApplovionManager::OnBannerAdExpandedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    OnBannerAdExpandedEventCallback.Invoke(adUnitId, adInfo);
}

void ApplovionManager::OnBannerAdCollapsedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    OnBannerAdCollapsedEventCallback.Invoke(adUnitId, adInfo);
}
