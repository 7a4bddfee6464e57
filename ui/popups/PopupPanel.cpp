/*
 * Offers one option on a button and keeps the refusal aside. Fill wires the request's option 1 to
 * the button and remembers option 0; closing reports option 0 a frame later. Tap and close both
 * check and set the base class's _didSelect, so the first of them wins.
 */
#include "ui/popups/PopupPanel.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/ui/Button.h"
#include "platform/log/Log.h"

using MyUtilites::EventManager;

bool PopupPanel::Fill(const DataSelect& request) {
    const std::vector<ItemSelect*>& items = request.Items();
    // Both refusals return before anything is stored, so a rejected request leaves an earlier
    // showing as it was.
    if (items.size() < 2 || items[0] == nullptr || items[1] == nullptr) {
        platform::Log::Warning("PopupPanel: a popup needs two options; the request is not shown");
        return false;
    }
    if (_buttonSelect == nullptr) return false;
    _itemReject = engine::MakeHandle(items[0]);
    _buttonSelect->Init(
        [this](std::string_view keyEvent, ItemSelect& payload) { OnSelect(keyEvent, payload); },
        *items[1]);
    return true;
}

void PopupPanel::LockOptions() {
    if (_buttonSelect != nullptr && _buttonSelect->_button != nullptr)
        _buttonSelect->_button->SetInteractable(false);
}

void PopupPanel::ClosePanel() {
    StartRoutine(CloseNextFrame());
}

engine::Routine PopupPanel::CloseNextFrame() {
    co_await engine::WaitForFrames{1};
    // The frame's wait lets a tap made together with the close set the flag first; the close then
    // does nothing.
    if (_didSelect) co_return;
    _didSelect = true;
    // Null when the option was destroyed after Fill: the panel still hides, but no refusal is
    // reported.
    if (ItemSelect* reject = _itemReject.Get())
        EventManager::EmitEvent(reject->KeyEvent(), *reject);
    EventManager::EmitEvent(EventNames::HIDE_PANEL_UI_FOCUS);
    Hide();
}
