/*
 * Turns the progress and completion of the inherited click action into the cement events that the
 * mixers and fill models listen for.
 */
#include "construction/foundation/CementRoot.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"

void CementRoot::OnCompleteAction() {
    MyUtilites::EventManager::EmitEvent(EventNames::CEMENT_FULL);
}

void CementRoot::ChangeProgress(float progress) {
    MyUtilites::EventManager::EmitEvent(EventNames::CHANGE_PROGRESS_CEMENT, progress);
}
