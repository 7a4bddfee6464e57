#include "debug/EventButton.h"

#include "core/events/EventManager.h"

void EventButton::OnClick() {
    MyUtilites::EventManager::EmitEvent(_event);
}
