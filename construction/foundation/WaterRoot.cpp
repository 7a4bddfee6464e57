#include "construction/foundation/WaterRoot.h"

#include "core/events/EventManager.h"

void WaterRoot::OnCompleteAction() {
    MyUtilites::EventManager::EmitEvent("WATER_FULL");
}

void WaterRoot::ChangeProgress(float progress) {
    MyUtilites::EventManager::EmitEvent("CHANGE_PROGRESS_WATER", progress);
}
