/*
 * Lays a request's options out on the buttons found under the container and routes their taps to
 * the base class's OnSelect. Fill gathers the buttons anew for each request, and LockOptions later
 * works on that same list.
 */
#include "ui/popups/SelectMenu.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/log/Log.h"

bool SelectMenu::Fill(const DataSelect& request) {
    if (_container == nullptr) return false;
    _buttons = _container->GetComponentsInChildren<ButtonSelect>(true);
    const std::vector<ItemSelect*>& items = request.Items();
    // Too many options do not refuse the request: with eight options and six buttons, shown is 6
    // and options 6 and 7 are dropped after the warning.
    if (items.size() > _buttons.size()) {
        platform::Log::Warning("SelectMenu: " + std::to_string(items.size()) + " options for " +
                               std::to_string(_buttons.size()) + " buttons; the rest is left out");
    }
    // Buttons beyond the options keep what they showed before, out of sight: a row of six
    // shows three options as three.
    const size_t shown = std::min(items.size(), _buttons.size());
    for (size_t i = 0; i < _buttons.size(); ++i)
        _buttons[i]->GetGameObject().SetActive(i < shown);
    for (size_t i = 0; i < shown; ++i) {
        // Skipping keeps the pairing by index, so the options after a null one do not move up.
        if (items[i] == nullptr) continue;
        _buttons[i]->Init(
            [this](std::string_view keyEvent, ItemSelect& payload) { OnSelect(keyEvent, payload); },
            *items[i]);
    }
    return true;
}

void SelectMenu::LockOptions() {
    // Locks the whole row, hidden buttons included, since one tap settles the showing for all of
    // them.
    for (ButtonSelect* button : _buttons) {
        if (button->_button != nullptr) button->_button->SetInteractable(false);
    }
}
