/*
 * Hides the container at start and flips its own active flag on each click; a null container is
 * skipped.
 */
#include "audio/settings/ButtonSettings.h"

#include "platform/engine/GameObject.h"

void ButtonSettings::Start() {
    BaseButton::Start();
    if (_container != nullptr) _container->SetActive(false);
}

void ButtonSettings::OnClick() {
    if (_container != nullptr) _container->SetActive(!_container->ActiveSelf());
}
