#include "construction/foundation/CementRoot.h"

#include "core/events/EventManager.h"

void CementRoot::OnCompleteAction() {
    MyUtilites::EventManager::EmitEvent("CEMENT_FULL");
}

void CementRoot::ChangeProgress(float progress) {
    MyUtilites::EventManager::EmitEvent("CHANGE_PROGRESS_CEMENT", progress);
}
