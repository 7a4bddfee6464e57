#include "ui/buttons/RestartButton.h"

#include "core/events/EventManager.h"

void RestartButton::OnClick() {
    MyUtilites::EventManager::EmitEvent("CLICK_TAP_TO_RESTART");
}
