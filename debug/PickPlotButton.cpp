#include "debug/PickPlotButton.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "core/saves/Saves.h"

void PickPlotButton::OnClick() {
    MyUtilites::Saves::Saves::CurrentLevel().SetValue(_plot);
    MyUtilites::EventManager::EmitEvent(EventNames::CLICK_TAP_TO_RESTART);
}
