/*
 * Runs one mortar pick-up: a press loads the trowel and triggers the animation, whose events come
 * back to play the sound and end the phase. The load then stays, blocking further presses until
 * ResetState clears it.
 */
#include "construction/walls/PuttyKnife.h"

#include "audio/AudioSourceComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/tween/TransformTweens.h"

namespace {

// Portions of mortar one pick-up loads.
constexpr float kPortions = 3.0f;

}  // namespace

void PuttyKnife::Awake() {
    if (_anim == nullptr) return;
    // The strings must match the event names in the animation, or the methods are not called.
    _anim->BindEvent("SoundPlayPutKnifeGet", *this, &PuttyKnife::SoundPlayPutKnifeGet);
    _anim->BindEvent("TakedSolution", *this, &PuttyKnife::TakedSolution);
}

void PuttyKnife::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    if (_rootAnim != nullptr) _rootAnim->GetGameObject().SetActive(true);
    if (_collider != nullptr) _collider->SetEnabled(true);
}

void PuttyKnife::OnPointerDown() {
    // Comparing a float exactly works here because _counSolution is only ever set to 0 or 3.
    if (_processAnimation || _counSolution != 0.0f) return;
    _counSolution = kPortions;
    _processAnimation = true;
    if (_anim != nullptr) _anim->SetTrigger(TAKE_SOLUTION);
}

void PuttyKnife::SoundPlayPutKnifeGet() {
    if (_audioSource != nullptr) _audioSource->PlaySound(SoundEvents::PUTT_KNIFE_GET);
}

void PuttyKnife::TakedSolution() {
    _processAnimation = false;
    if (_collider != nullptr) _collider->SetEnabled(false);
    EndPhase(this);
}

void PuttyKnife::AnimationScaleFromZero(const std::function<void()>& callback) {
    // With nothing to scale the callback still runs, so the caller's sequence goes on.
    if (_rootAnim == nullptr) {
        if (callback) callback();
        return;
    }
    engine::TweenLocalScale(*_rootAnim, glm::vec3(1.0f), _speedAnimationScale)
        .SetEase(engine::Ease::InOutBounce)
        .OnComplete(callback);
}

void PuttyKnife::ResetState() {
    _selfCompleted = false;
    _counSolution = 0.0f;
    _processAnimation = false;
}
