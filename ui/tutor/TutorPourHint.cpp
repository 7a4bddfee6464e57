#include "ui/tutor/TutorPourHint.h"

// The base is built before _waterFull, so its constructor may only bind the reference and not read
// it; the member's own initializer sets it to false afterwards.
TutorWater::TutorWater()
    : TutorPourHint(EventNames::WATER_FULL, EventNames::CEMENT_FULL, _waterFull) {}

TutorCement::TutorCement()
    : TutorPourHint(EventNames::CEMENT_FULL, EventNames::WATER_FULL, _cementFull) {}

void TutorPourHint::OnEnable() {
    _subscriptions.Enable();
}

void TutorPourHint::OnDisable() {
    _subscriptions.Disable();
}

void TutorPourHint::OnStartComponent(const MyUtilites::Payload&) {
    DiactivateListening();
}

void TutorPourHint::OnOwnFull() {
    _ownIsFull = true;
}

void TutorPourHint::OnOtherFull() {
    if (!_ownIsFull) ActivateListening();
}
