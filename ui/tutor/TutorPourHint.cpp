/*
 * Both hints run the same three handlers and differ only in which event counts as their own and
 * which flag records it. For TutorWater, CEMENT_FULL arriving first arms the hint, while
 * WATER_FULL arriving first sets _waterFull, and the later CEMENT_FULL then does nothing.
 */
#include "ui/tutor/TutorPourHint.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"

using MyUtilites::EventManager;
using MyUtilites::Listen;

// The base is built before _waterFull, so its constructor may only bind the reference and not read
// it; the member's own initializer sets it to false afterwards.
TutorWater::TutorWater()
    : TutorPourHint(EventNames::WATER_FULL, EventNames::CEMENT_FULL, _waterFull) {}

TutorCement::TutorCement()
    : TutorPourHint(EventNames::CEMENT_FULL, EventNames::WATER_FULL, _cementFull) {}

void TutorPourHint::OnEnable() {
    EventManager::StartListening(EventNames::ON_START_COMPONENT,
                                 Listen(this, &TutorPourHint::OnStartComponent));
    EventManager::StartListening(_ownFull, Listen(this, &TutorPourHint::OnOwnFull));
    EventManager::StartListening(_otherFull, Listen(this, &TutorPourHint::OnOtherFull));
}

void TutorPourHint::OnDisable() {
    EventManager::StopListening(EventNames::ON_START_COMPONENT,
                                Listen(this, &TutorPourHint::OnStartComponent));
    EventManager::StopListening(_ownFull, Listen(this, &TutorPourHint::OnOwnFull));
    EventManager::StopListening(_otherFull, Listen(this, &TutorPourHint::OnOtherFull));
}

void TutorPourHint::OnStartComponent(const MyUtilites::Payload&) {
    DiactivateListening();
}

void TutorPourHint::OnOwnFull(const MyUtilites::Payload&) {
    _ownIsFull = true;
}

void TutorPourHint::OnOtherFull(const MyUtilites::Payload&) {
    if (!_ownIsFull) ActivateListening();
}
