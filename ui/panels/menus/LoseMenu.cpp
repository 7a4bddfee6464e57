#include "ui/panels/menus/LoseMenu.h"

#include "core/events/EventManager.h"

void LoseMenu::OnClickTryAgaine() {
    MyUtilites::EventManager::EmitEvent("CLICK_TAP_TO_TRY_AGAIN");
}
