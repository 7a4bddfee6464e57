#include "ui/panels/menus/WinMenu.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"

void WinMenu::OnClickNextLevel() {
    // The ad manager, when present, shows an interstitial here once advertising is part of
    // the game; it must come before the event below.
    MyUtilites::EventManager::EmitEvent(EventNames::CLICK_TAP_TO_NEXT_LEVEL);
}
