/*
 * Listens to the revenue event of four ad formats and turns each notification into one
 * "custom_ad_impression" event. OnEnable subscribes and OnDisable unsubscribes, sharing the stored
 * ids and the _subscribed flag. The handler combines the notification's ad details with the
 * revenue it looks up in the SDK.
 */
#include "analytics/RevenueAnalyticsManager.h"

#include "platform/log/Log.h"
#include "platform/vendors/AdMediationSdk.h"
#include "platform/vendors/RevenueAnalyticsSdk.h"

using platform::vendors::AdMediationSdk;

namespace {

// The order ties each format to its slot in _subscriptions. Adding and removing both go through
// this list, so an id is given back to the event that issued it.
std::array<AdMediationSdk::AdEvents*, 4> Formats(AdMediationSdk& sdk) {
    return {&sdk.Interstitial, &sdk.Rewarded, &sdk.Banner, &sdk.MRec};
}

}  // namespace

void RevenueAnalyticsManager::OnEnable() {
    AdMediationSdk* sdk = AdMediationSdk::Instance();
    // A second enable must not subscribe again: it would double the reports and overwrite the ids
    // needed for removal.
    if (sdk == nullptr || _subscribed) return;
    const auto formats = Formats(*sdk);
    for (size_t i = 0; i < formats.size(); ++i) {
        _subscriptions[i] = formats[i]->OnAdRevenuePaidEvent.Add(
            [handle = HandleOf<RevenueAnalyticsManager>()](const std::string& unit,
                                                           const platform::vendors::AdInfo& info) {
                if (RevenueAnalyticsManager* self = handle.Get())
                    self->OnAdRevenuePaidEvent(unit, info);
            });
    }
    _subscribed = true;
}

void RevenueAnalyticsManager::OnDisable() {
    AdMediationSdk* sdk = AdMediationSdk::Instance();
    if (sdk == nullptr || !_subscribed) return;
    const auto formats = Formats(*sdk);
    for (size_t i = 0; i < formats.size(); ++i)
        formats[i]->OnAdRevenuePaidEvent.Remove(_subscriptions[i]);
    _subscribed = false;
}

void RevenueAnalyticsManager::OnAdRevenuePaidEvent(const std::string& adUnitId,
                                                   const platform::vendors::AdInfo& adInfo) {
    const AdMediationSdk* sdk = AdMediationSdk::Instance();
    // The revenue is the SDK's current figure for the unit, not the one passed along.
    const auto current = sdk != nullptr ? sdk->GetAdInfo(adUnitId) : std::nullopt;
    // Without a current figure for the unit nothing is logged or sent, rather than an impression
    // with no value.
    if (!current) return;
    std::vector<platform::vendors::RevenueParam> params = {
        {"ad_platform", std::string("Applovion")},
        {"ad_source", adInfo.NetworkName},
        {"ad_unit_name", adInfo.AdUnitIdentifier},
        {"ad_format", adInfo.Placement},
        {"value", current->Revenue},
        {"currency", std::string("USD")},
    };
    platform::Log::Info("custom_ad_impression: ad_platform Applovion, ad_source " +
                        adInfo.NetworkName + ", ad_unit_name " + adInfo.AdUnitIdentifier +
                        ", ad_format " + adInfo.Placement + ", value " +
                        std::to_string(current->Revenue) + ", currency USD");
    platform::vendors::RevenueAnalyticsSdk::Client().LogEvent("custom_ad_impression",
                                                              std::move(params));
}
