/*
 * The click only emits an event; the panel does not hide itself.
 */
#include "ui/panels/menus/LoseMenu.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"

void LoseMenu::OnClickTryAgaine() {
    MyUtilites::EventManager::EmitEvent(EventNames::CLICK_TAP_TO_TRY_AGAIN);
}
