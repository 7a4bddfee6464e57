/*
 * A click only announces the restart; listeners to the event act on it.
 */
#include "ui/buttons/RestartButton.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"

void RestartButton::OnClick() {
    MyUtilites::EventManager::EmitEvent(EventNames::CLICK_TAP_TO_RESTART);
}
