/*
 * Forwards pouring to the event system: progress goes out with its value, completion as a bare
 * event.
 */
#include "construction/foundation/WaterRoot.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"

void WaterRoot::OnCompleteAction() {
    MyUtilites::EventManager::EmitEvent(EventNames::WATER_FULL);
}

void WaterRoot::ChangeProgress(float progress) {
    MyUtilites::EventManager::EmitEvent(EventNames::CHANGE_PROGRESS_WATER, progress);
}
