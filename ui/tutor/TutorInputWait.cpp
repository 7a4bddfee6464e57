#include "ui/tutor/TutorInputWait.h"

#include "platform/engine/Engine.h"

void TutorInputWait::OnEnable() {
    _subscriptions.Enable();
    // The hint's object comes back with its step (a job started again, the next step of a
    // job): hidden, and armed as it was when it first started, with no lift needed.
    if (!HasStarted()) return;
    Hide();
    if (_activateOnStart) ActivateListening();
}

void TutorInputWait::OnDisable() {
    _subscriptions.Disable();
}

void TutorInputWait::OnShowFocus() {
    _block = true;
}

void TutorInputWait::OnHideFocus() {
    _block = false;
    ActivateListening();
}

void TutorInputWait::Update() {
    const engine::Input& input = GetEngine().GetInput();
    // Testing _block first keeps a release during the overlay from arming the hint.
    if (_block || input.PointerPressed()) {
        DiactivateListening();
    } else if (input.PointerReleased()) {
        ActivateListening();
    }
    // Stands apart from the chain above so that a hold also disarms when there was no new press,
    // and wins over a release seen in the same pass.
    if (input.PointerHeld()) DiactivateListening();
}
