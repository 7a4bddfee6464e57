#include "analytics/ATTManager.h"

#include "analytics/AppTrackingTransparencyManager.h"
#include "analytics/EventsAnalytics.h"
#include "core/saves/Saves.h"
#include "platform/vendors/EventAnalyticsSdk.h"
#include "platform/vendors/SocialSdk.h"

// Subscribed once enabled, before any component starts: the asking manager beside it asks
// as it starts, and a stored answer comes back inside that call.
void ATTManager::OnEnable() {
    if (_appTrackingTransparencyManager == nullptr || _subscription != 0) return;
    _subscription = _appTrackingTransparencyManager->OnAppTrackingChanged.Add(
        [handle = HandleOf<ATTManager>()](int status, const std::string& place) {
            if (ATTManager* self = handle.Get()) self->СonsentViewDidEvent(status, place);
        });
}

void ATTManager::Start() {
    CheckIFAvailable();
}

void ATTManager::OnDisable() {
    if (_subscription == 0) return;
    if (_appTrackingTransparencyManager != nullptr && _appTrackingTransparencyManager->IsAlive()) {
        _appTrackingTransparencyManager->OnAppTrackingChanged.Remove(_subscription);
    }
    _subscription = 0;
}

bool ATTManager::CheckIFAvailable() const {
    return MyUtilites::Saves::Saves::ATTOfferPanel().Value() != 1;
}

void ATTManager::СonsentViewDidEvent(int status, const std::string&) {
    bool decision = false;
    if (status == kStatusDenied) {
        СonsentViewDidDismissEvent();
    } else if (status == kStatusAuthorised) {
        ConsentViewDidAcceptEvent();
        decision = true;
    } else {
        // Any status but denied (2) or authorised (3) is no decision: nothing is reported and the
        // flags stay as they are.
        return;
    }
    if (!platform::vendors::SocialSdk::Client().IsInitialized()) {
        OnInitComplete();
        return;
    }
    if (_appTrackingTransparencyManager != nullptr) {
        _appTrackingTransparencyManager->SetFBAdvertiserTracking(decision);
    }
}

void ATTManager::ConsentViewDidAcceptEvent() {
    ReportShowAtt(true);
}

void ATTManager::СonsentViewDidDismissEvent() {
    ReportShowAtt(false);
}

void ATTManager::ReportShowAtt(bool permission) {
    const EventsAnalytics::Params params = {{"permission", permission ? "true" : "false"},
                                            {"place", "app_start"}};
    // Straight to the analytics service, and then through the facade, which tells the
    // service a second time and the in-house tracker once.
    platform::vendors::EventAnalyticsSdk::Client().ReportEvent("show_att", params);
    // The facade is optional: without an instance, the direct report above is the only one.
    if (EventsAnalytics* analytics = EventsAnalytics::Instance()) {
        analytics->LogEvent("show_att", params);
    }
}

void ATTManager::OnInitComplete() {
    // Versions from 14.5 on are left alone, as there the prompt's answer decides. Below that, as
    // with 13.0 or the default 0.0, there is no prompt and the flags are turned on.
    if (_appTrackingTransparencyManager == nullptr ||
        _appTrackingTransparencyManager->Version() >=
            AppTrackingTransparencyManager::kFirstVersionWithPrompt) {
        return;
    }
    _appTrackingTransparencyManager->SetFBAdvertiserTracking(true);
}
