#include "ui/panels/menus/MainMenu.h"

#include "core/events/EventManager.h"

void MainMenu::OnEnable() {
    _didClick = false;
}

void MainMenu::OnClickTapToStart() {
    if (_didClick) return;
    // The light vibration EASY plays here once haptics are part of the game.
    MyUtilites::EventManager::EmitEvent("CLICK_TAP_TO_START");
    _didClick = true;
}
