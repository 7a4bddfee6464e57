/*
 * Forwards three ad notifications to analytics through subscriptions made in Start and taken back
 * in OnDestroy by their stored ids. _applovionManager has to be set before Start, since a null
 * manager leaves the component unsubscribed. A displayed interstitial also raises the saved count,
 * and the new count goes out with its event.
 */
#include "ads/ApplovionEvents.h"

#include "ads/ApplovionManager.h"
#include "analytics/EventsAnalytics.h"
#include "core/saves/Saves.h"

namespace {

auto To(ApplovionEvents& events,
        void (ApplovionEvents::*handler)(const std::string&, const platform::vendors::AdInfo&)) {
    return [self = events.HandleOf<ApplovionEvents>(), handler](
               const std::string& unit, const platform::vendors::AdInfo& info) {
        // Null means the component is gone, and the notification is dropped.
        if (ApplovionEvents* e = self.Get()) (e->*handler)(unit, info);
    };
}

}  // namespace

void ApplovionEvents::Start() {
    // The flag keeps a second Start from subscribing again, which would overwrite the first ids
    // and report each ad twice.
    if (_applovionManager == nullptr || _listeningEvents) return;
    _reward = _applovionManager->OnRewardedAdDisplayedEventCallback.Add(
        To(*this, &ApplovionEvents::OnDisplayReward));
    _interstitial = _applovionManager->OnInterstitialDisplayedEventCallback.Add(
        To(*this, &ApplovionEvents::OnDisplayInterstitial));
    _banner = _applovionManager->OnBannerAdLoadedEventCallback.Add(
        To(*this, &ApplovionEvents::OnShowBanner));
    _listeningEvents = true;
}

void ApplovionEvents::OnDestroy() {
    // Until Start has subscribed, the three ids hold only their initial zeros, so nothing may be
    // removed by them.
    if (_applovionManager == nullptr || !_listeningEvents || !_applovionManager->IsAlive()) return;
    _applovionManager->OnRewardedAdDisplayedEventCallback.Remove(_reward);
    _applovionManager->OnInterstitialDisplayedEventCallback.Remove(_interstitial);
    _applovionManager->OnBannerAdLoadedEventCallback.Remove(_banner);
    _listeningEvents = false;
}

void ApplovionEvents::OnDisplayReward(const std::string&, const platform::vendors::AdInfo&) {
    if (EventsAnalytics* analytics = EventsAnalytics::Instance()) analytics->OnShowReward();
}

void ApplovionEvents::OnDisplayInterstitial(const std::string&, const platform::vendors::AdInfo&) {
    EventsAnalytics* analytics = EventsAnalytics::Instance();
    if (analytics == nullptr) return;
    auto& count = MyUtilites::Saves::Saves::CountShowedInterstitial();
    // The count rises before it is reported, so the event includes this ad: a saved 4 becomes 5
    // and "5" is sent.
    count.Add(1);
    analytics->OnShowInter(std::to_string(count.Value()));
}

void ApplovionEvents::OnShowBanner(const std::string&, const platform::vendors::AdInfo&) {
    if (EventsAnalytics* analytics = EventsAnalytics::Instance()) analytics->OnShowBanner();
}
