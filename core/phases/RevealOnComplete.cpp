#include "core/phases/RevealOnComplete.h"

#include "core/phases/BuildPhase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TransformTweens.h"

// The phase's object is shown as the phase starts, before the phase takes its own
// callback: the look is in place when the next phase starts.
void RevealOnComplete::OnEnable() {
    if (auto* phase = GetComponent<BuildPhase>()) {
        phase->OnCompleteCallback().Add(
            PhaseCallback::Bind(this, &RevealOnComplete::OnPhaseComplete));
    }
}

void RevealOnComplete::OnDisable() {
    if (auto* phase = GetComponent<BuildPhase>()) {
        phase->OnCompleteCallback().Remove(
            PhaseCallback::Bind(this, &RevealOnComplete::OnPhaseComplete));
    }
}

void RevealOnComplete::OnPhaseComplete(BuildPhase*) {
    for (engine::GameObject* object : _objectsToHide) {
        if (object != nullptr) object->SetActive(false);
    }
    for (engine::GameObject* object : _objectsToShow) {
        if (object != nullptr) object->SetActive(true);
    }
    float delay = _delay;
    for (engine::Transform* piece : _popIn) {
        if (piece == nullptr) continue;
        const glm::vec3 scale = piece->LocalScale();
        piece->SetLocalScale(glm::vec3(0.0f));
        engine::TweenLocalScale(*piece, scale, _timeAnimation).SetEase(_ease).SetDelay(delay);
        delay += _stagger;
    }
}
