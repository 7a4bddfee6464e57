#include "ui/tutor/TutorMixer.h"

#include "platform/engine/Engine.h"

void TutorMixer::OnEnable() {
    _subscriptions.Enable();
}

void TutorMixer::OnDisable() {
    _subscriptions.Disable();
}

void TutorMixer::OnIngredientFull() {
    if (++_stateWaterCement <= 1) return;
    ActivateListening();
    _didListener = true;
}

void TutorMixer::OnSolutionComplete() {
    _didCompleteSolution = true;
    DiactivateListening();
}

void TutorMixer::Update() {
    // Touches before the second ingredient must not arm anything, so the pointer is not even read
    // until then.
    if (!_didListener || _didCompleteSolution) return;
    const engine::Input& input = GetEngine().GetInput();
    // A press or hold is tested before a release, so it wins when both are reported together.
    if (input.PointerPressed() || input.PointerHeld()) {
        DiactivateListening();
    } else if (input.PointerReleased()) {
        ActivateListening();
    }
}
