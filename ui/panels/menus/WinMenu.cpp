#include "ui/panels/menus/WinMenu.h"

#include "ads/ApplovionManager.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"

void WinMenu::OnClickNextLevel() {
    // The interstitial comes before the next plot is shown.
    if (ApplovionManager* ads = ApplovionManager::Instance()) ads->ShowInterstitial();
    MyUtilites::EventManager::EmitEvent(EventNames::CLICK_TAP_TO_NEXT_LEVEL);
}
