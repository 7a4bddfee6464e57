/*
 * Two stages feed the inherited delay. First the ingredient events are counted, and the second one
 * arms the hint and sets _didListener; from then on Update disarms on touch and arms on release.
 * SOLUTION_COMPLETE sets _didCompleteSolution, which shuts Update out again.
 */
#include "ui/tutor/TutorMixer.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"

using MyUtilites::EventManager;
using MyUtilites::Listen;

void TutorMixer::OnEnable() {
    EventManager::StartListening(EventNames::WATER_FULL,
                                 Listen(this, &TutorMixer::OnIngredientFull));
    EventManager::StartListening(EventNames::CEMENT_FULL,
                                 Listen(this, &TutorMixer::OnIngredientFull));
    EventManager::StartListening(EventNames::SOLUTION_COMPLETE,
                                 Listen(this, &TutorMixer::OnSolutionComplete));
}

void TutorMixer::OnDisable() {
    EventManager::StopListening(EventNames::WATER_FULL,
                                Listen(this, &TutorMixer::OnIngredientFull));
    EventManager::StopListening(EventNames::CEMENT_FULL,
                                Listen(this, &TutorMixer::OnIngredientFull));
    EventManager::StopListening(EventNames::SOLUTION_COMPLETE,
                                Listen(this, &TutorMixer::OnSolutionComplete));
}

void TutorMixer::OnIngredientFull(const MyUtilites::Payload&) {
    // The first event takes the count from 0 to 1 and returns; the second makes it 2 and goes on
    // to arm.
    if (++_stateWaterCement <= 1) return;
    ActivateListening();
    _didListener = true;
}

void TutorMixer::OnSolutionComplete(const MyUtilites::Payload&) {
    // Without this flag the next release would arm the hint again through Update.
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
