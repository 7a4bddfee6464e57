/*
 * Starts the camera flight and two independent routines, one switching the confetti on and off,
 * the other ending the phase. Neither routine waits for the other.
 */
#include "construction/house/FinalView.h"

#include "construction/house/AnimationCameraFullBuild.h"
#include "platform/engine/Engine.h"

namespace {

// The confetti stays on this long; the phase ends this long after its start.
constexpr float kConfettiSeconds = 5.0f;
constexpr float kEndSeconds = 2.0f;

}  // namespace

void FinalView::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    if (_camAnimation != nullptr) _camAnimation->Init();
    StartRoutine(Confetti());
    StartRoutine(EndLater());
}

engine::Routine FinalView::Confetti() {
    co_await engine::WaitForSeconds{_delayEnableConfetti};
    for (engine::GameObject* confetti : _confetti) {
        if (confetti != nullptr) confetti->SetActive(true);
    }
    // Counted from switching on, not from the phase's start: with the default delay of 1 s,
    // confetti shows from 1 s to 6 s, while the phase ends at 2 s.
    co_await engine::WaitForSeconds{kConfettiSeconds};
    for (engine::GameObject* confetti : _confetti) {
        if (confetti != nullptr) confetti->SetActive(false);
    }
}

engine::Routine FinalView::EndLater() {
    co_await engine::WaitForSeconds{kEndSeconds};
    EndPhase(this);
}
