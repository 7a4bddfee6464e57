/*
 * Start subscribes to the click and OnDestroy unsubscribes, through a handle because the button
 * may be gone first.
 */
#include "ui/buttons/BaseButton.h"

void BaseButton::Start() {
    if (_button == nullptr) return;
    _listened = engine::MakeHandle(_button);
    _listenerId = _button->OnClick().AddListener([this] { OnClick(); }, Watch());
}

void BaseButton::OnDestroy() {
    if (engine::Button* button = _listened.Get()) button->OnClick().RemoveListener(_listenerId);
}
