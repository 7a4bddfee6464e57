/*
 * A click first adds _countAddNumLevel to whatever Counter() returns and only then emits
 * CLICK_TAP_TO_RESTART, so listeners find the counter already moved.
 */
#include "ui/progress/ToggleNumberLevelButton.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "core/saves/Saves.h"

void ToggleNumberLevelButton::OnClick() {
    Counter().Add(_countAddNumLevel);
    MyUtilites::EventManager::EmitEvent(EventNames::CLICK_TAP_TO_RESTART);
}

MyUtilites::Saves::PrefsInt& ToggleNumberLevelButton::Counter() const {
    return MyUtilites::Saves::Saves::CurrentLevel();
}
