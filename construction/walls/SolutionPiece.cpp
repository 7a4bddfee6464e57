/*
 * Shows one randomly chosen mesh as the dab and moves its smear animation on by one notch per
 * Smear call. The call that fills the progress stops the sound, emits the completion event and
 * puts the animator to rest.
 */
#include "construction/walls/SolutionPiece.h"

#include <algorithm>

#include "audio/AudioSourceComponent.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"

void SolutionPiece::Start() {
    if (_anim != nullptr) _anim->SetTrigger(START);
    if (_meshes.empty()) return;
    const auto count = static_cast<int>(_meshes.size());
    // With 3 meshes, 0.5 gives index 1; a value of exactly 1 would give 3, so it is capped at 2.
    const int shown = std::min(
        static_cast<int>(GetEngine().GetRandom().Value() * static_cast<float>(count)), count - 1);
    for (int i = 0; i < count; ++i) {
        if (engine::GameObject* mesh = _meshes[static_cast<size_t>(i)]) mesh->SetActive(i == shown);
    }
}

void SolutionPiece::Smear() {
    // A finished dab ignores further calls, so its completion event goes out once.
    if (_progress >= 1.0f) return;
    if (_audioSource != nullptr && !_audioSource->IsPlaying())
        _audioSource->PlaySound(SoundEvents::SOLUTION_SMEARING);
    _progress += _speedProgress;
    if (_anim != nullptr) _anim->Play(LAYER, std::min(_progress, 1.0f));
    if (_progress < 1.0f) return;
    if (_audioSource != nullptr) _audioSource->StopSound();
    MyUtilites::EventManager::EmitEvent(EventNames::COMPLETE_SMEAR_SOLUTION, *this);
    StartRoutine(RestWhenSpread());
}

engine::Routine SolutionPiece::RestWhenSpread() {
    // Once its last pose is on, a spread dab has nothing left to animate: a wall of them
    // costs nothing a frame.
    co_await engine::WaitForEndOfFrame{};
    if (_anim != nullptr) _anim->SetEnabled(false);
}
