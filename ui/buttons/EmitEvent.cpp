/*
 * A click emits whatever key the field holds at that moment.
 */
#include "ui/buttons/EmitEvent.h"

#include "core/events/EventManager.h"

void EmitEvent::OnClick() {
    MyUtilites::EventManager::EmitEvent(_keyEvent, *this);
}
