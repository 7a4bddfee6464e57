#include "ui/panels/menus/MainMenu.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"

void MainMenu::OnEnable() {
    _didClick = false;
}

void MainMenu::OnClickTapToStart() {
    if (_didClick) return;
    // The light vibration EASY plays here once haptics are part of the game.
    MyUtilites::EventManager::EmitEvent(EventNames::CLICK_TAP_TO_START);
    _didClick = true;
}
