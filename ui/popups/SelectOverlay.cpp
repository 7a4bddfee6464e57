#include "ui/popups/SelectOverlay.h"

#include "analytics/EventsAnalytics.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/log/Log.h"

using MyUtilites::EventManager;

void SelectOverlay::OnEnable() {
    _onRequest.Enable();
}

void SelectOverlay::OnDisable() {
    _onRequest.Disable();
}

void SelectOverlay::OnRequest(const MyUtilites::Payload& payload) {
    const DataSelect* request = payload.As<DataSelect>();
    if (request == nullptr) {
        platform::Log::Warning(std::string(_onRequest.Name()) + " without a DataSelect");
        return;
    }
    if (!Fill(*request)) return;
    if (_caption != nullptr) {
        _caption->SetText(request->Caption());
        _caption->GetGameObject().SetActive(!request->Caption().empty());
    }
    _didSelect = false;
    _keyEvent = request->RewardKeyEvent();
    Show();
}

void SelectOverlay::Show() {
    EventManager::EmitEvent(EventNames::SHOW_PANEL_UI_FOCUS);
    if (_container != nullptr) _container->SetActive(true);
}

void SelectOverlay::Hide() {
    _keyEvent.clear();
    if (_container != nullptr) _container->SetActive(false);
    EventManager::EmitEvent(EventNames::HIDE_PANEL_UI_FOCUS);
}

void SelectOverlay::OnSelect(std::string_view keyEvent, ItemSelect& payload) {
    LockOptions();
    // Taken at the tap, so that a close or a second tap while the report waits cannot
    // replace an option the player already chose.
    if (_didSelect) return;
    _didSelect = true;
    // The name is copied into a string because the view might not outlive the delay; the handle
    // lets the routine notice an option destroyed meanwhile.
    StartRoutine(ReportAfterDelay(std::string(keyEvent), engine::MakeHandle(&payload)));
}

engine::Routine SelectOverlay::ReportAfterDelay(std::string keyEvent,
                                                engine::Handle<ItemSelect> payload) {
    co_await engine::WaitForSeconds{kSelectDelaySeconds};
    EventsAnalytics* analytics = EventsAnalytics::Instance();
    // Has to come before Hide, which clears _keyEvent. An empty reward name means there is nothing
    // to report to analytics.
    if (analytics != nullptr && !_keyEvent.empty()) analytics->OnRecievedAward(_keyEvent);
    // If the option is gone by now its event is skipped, but the overlay still closes.
    if (ItemSelect* item = payload.Get()) EventManager::EmitEvent(keyEvent, *item);
    Hide();
}
