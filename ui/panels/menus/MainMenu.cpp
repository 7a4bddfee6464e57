/*
 * The flag is cleared on each enable and set by the first tap, so further taps neither vibrate nor
 * emit.
 */
#include "ui/panels/menus/MainMenu.h"

#include "audio/VibroEmiter.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"

void MainMenu::OnEnable() {
    _didClick = false;
}

void MainMenu::OnClickTapToStart() {
    if (_didClick) return;
    VibroEmiter::Vibrate(TypeVibroConfig::EASY);
    MyUtilites::EventManager::EmitEvent(EventNames::CLICK_TAP_TO_START);
    _didClick = true;
}
