/*
 * Asks for tracking consent and passes the answer to subscribers. Start reads the system version
 * and then makes the first request; the answer comes back through a callback that invokes
 * OnAppTrackingChanged. Setting the advertiser flags is a separate step, left to whoever handles
 * the answer.
 */
#include "analytics/AppTrackingTransparencyManager.h"

#include "core/saves/Saves.h"
#include "platform/vendors/SocialSdk.h"
#include "platform/vendors/TrackingConsentPrompt.h"

using platform::vendors::TrackingConsentPrompt;
using platform::vendors::TrackingConsentStatus;

void AppTrackingTransparencyManager::Start() {
    if (const TrackingConsentPrompt* prompt = TrackingConsentPrompt::Instance()) {
        // Must be read before the request below, which tests it; without a prompt it stays 0.0 and
        // the request ends at once.
        version = prompt->_osVersion;
    }
    RequestTracking(kPlaceAppStart);
}

void AppTrackingTransparencyManager::RequestTracking(const std::string& place) {
    if (version < kFirstVersionWithPrompt) return;
    TrackingConsentPrompt* prompt = TrackingConsentPrompt::Instance();
    if (prompt == nullptr) return;
    // Kept in a member because the callback reads it when the answer arrives, after this call may
    // have returned.
    _place = place;
    prompt->RequestTrackingAuthorization(
        [handle = HandleOf<AppTrackingTransparencyManager>()](TrackingConsentStatus status) {
            if (AppTrackingTransparencyManager* self = handle.Get()) {
                self->OnAppTrackingChanged.Invoke(static_cast<int>(status), self->_place);
            }
        });
}

void AppTrackingTransparencyManager::SetFBAdvertiserTracking(bool value) {
    auto& social = platform::vendors::SocialSdk::Client();
    social.SetAdvertiserTrackingEnabled(value);
    social.SetAdvertiserIDCollectionEnabled(value);
    using MyUtilites::Saves::Saves;
    Saves::SetAdvertiserTrackingEnabled().SetValue(value ? 1 : 0);
    Saves::SetAdvertiserIDCollectionEnabled().SetValue(value ? 1 : 0);
}
