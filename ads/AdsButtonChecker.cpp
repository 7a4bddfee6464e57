/*
 * Gates an action behind a rewarded ad: a click stores the action, subscribes four handlers with
 * the ad manager and asks it to show the ad. The reward notification takes a set of handlers back
 * and then runs the action, while a failed display only takes a set back. Subscription ids wait in
 * a list in click order and RemoveListening drops the oldest set, so destruction repeats it until
 * the list is empty.
 */
#include "ads/AdsButtonChecker.h"

#include <utility>

#include "ads/ApplovionManager.h"
#include "analytics/LocalTime.h"
#include "platform/log/Log.h"

namespace {

void LogNow(const char* text) {
    platform::Log::Info(text + LocalTime::NowText());
}

template <class... Args>
auto To(AdsButtonChecker& checker, void (AdsButtonChecker::*handler)(const Args&...)) {
    // The lambda holds a handle and not a raw pointer, so a notification that comes after the
    // component is gone finds null and is dropped.
    return [self = checker.HandleOf<AdsButtonChecker>(), handler](const Args&... args) {
        if (AdsButtonChecker* c = self.Get()) (c->*handler)(args...);
    };
}

}  // namespace

bool AdsButtonChecker::IsRewardedAdReady() const {
    const ApplovionManager* ads = ApplovionManager::Instance();
    return ads != nullptr && ads->IsRewardedAdReady();
}

void AdsButtonChecker::OnClickMediation(std::function<void()> callback) {
    ApplovionManager* ads = ApplovionManager::Instance();
    if (ads == nullptr) {
        if (callback) callback();
        return;
    }
    if (!ads->IsRewardedAdReady()) return;
    _onRewardedDisplayed = std::move(callback);
    // Subscribing comes before ShowReward so that a notification raised during that call already
    // finds its handlers. The order of the ids here must match the order in which RemoveListening
    // unpacks them.
    _subscribed.push_back({
        ads->OnRewardedAdReceivedRewardEventCallback.Add(
            To(*this, &AdsButtonChecker::OnRewardedAdReceivedReward)),
        ads->OnRewardedAdHiddenEventCallback.Add(To(*this, &AdsButtonChecker::OnRewardedAdHidden)),
        ads->OnRewardedAdDisplayedEventCallback.Add(
            To(*this, &AdsButtonChecker::OnRewardedAdDisplayed)),
        ads->OnRewardedAdFailedToDisplayEventCallback.Add(
            To(*this, &AdsButtonChecker::OnAdDisplayFailed)),
    });
    _addedListenCallbacks = true;
    ads->ShowReward();
}

void AdsButtonChecker::RemoveListening() {
    ApplovionManager* ads = ApplovionManager::Instance();
    if (ads != nullptr && !_subscribed.empty()) {
        const auto [reward, hidden, displayed, failed] = _subscribed.front();
        ads->OnRewardedAdReceivedRewardEventCallback.Remove(reward);
        ads->OnRewardedAdHiddenEventCallback.Remove(hidden);
        ads->OnRewardedAdDisplayedEventCallback.Remove(displayed);
        ads->OnRewardedAdFailedToDisplayEventCallback.Remove(failed);
        _subscribed.erase(_subscribed.begin());
    }
    _addedListenCallbacks = false;
}

void AdsButtonChecker::OnDestroy() {
    // RemoveListening leaves the list as it is when there is no manager, so without the second
    // test this loop would never end.
    while (!_subscribed.empty() && ApplovionManager::Instance() != nullptr)
        RemoveListening();
}

void AdsButtonChecker::OnRewardedAdReceivedReward(const std::string&,
                                                  const platform::vendors::Reward&, const AdInfo&) {
    LogNow("OnRewardedAdReceivedRewardEventCallback  ");
    RemoveListening();
    if (_onRewardedDisplayed) _onRewardedDisplayed();
}

void AdsButtonChecker::OnRewardedAdHidden(const std::string&, const AdInfo&) {
    LogNow("OnRewardedAdHiddenEvent  ");
}

void AdsButtonChecker::OnRewardedAdDisplayed(const std::string&, const AdInfo&) {
    LogNow("OnRewardedAdDisplayedEvent  ");
}

void AdsButtonChecker::OnAdDisplayFailed(const std::string&, const platform::vendors::ErrorInfo&,
                                         const AdInfo&) {
    LogNow("OnAdDisplayFailedEvent  ");
    RemoveListening();
}
