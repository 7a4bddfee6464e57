#include "garden/LawnMower.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "construction/kit/HitFeedback.h"
#include "garden/Grass.h"
#include "garden/MowingListener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/physics/Collider.h"

void LawnMower::Start() {
    _lastposition = GetTransform().Position();
    _prewDirection.assign(static_cast<std::size_t>(std::max(_capacityStack, 1)), glm::vec3(0.0f));
    _oldest = 0;
    _phase = GetGameObject().GetComponentInParent<MowingListener>();
}

glm::vec3 LawnMower::AwerageDirection() const {
    if (_prewDirection.empty()) return glm::vec3(0.0f);
    glm::vec3 sum(0.0f);
    for (const glm::vec3& move : _prewDirection)
        sum += move;
    // Slots not filled yet count as zero moves: they shorten the mean but don't turn it.
    return sum / static_cast<float>(_prewDirection.size());
}

void LawnMower::Update() {
    const glm::vec3 position = GetTransform().Position();
    _prewDirection[_oldest] = position - _lastposition;
    _oldest = (_oldest + 1) % _prewDirection.size();

    const glm::vec3 heading = AwerageDirection();
    if (_renderLawnmower != nullptr && glm::dot(heading, heading) > 0.0f) {
        _renderLawnmower->LookAt(_renderLawnmower->Position() + heading);
    }

    // With 0.5 added for a tuft and 0.125 fading, the spray starts on the next Update (0.375 left)
    // and stops on the fourth, at 0.
    _currentTimeFaiding = std::clamp(_currentTimeFaiding - _timeFading, 0.0f, 1.0f);
    if (_particles != nullptr) {
        if (_currentTimeFaiding == 0.0f && _particles->IsPlaying()) _particles->Stop();
        if (_currentTimeFaiding > 0.0f && !_particles->IsPlaying()) _particles->Play();
    }
    _lastposition = position;
}

void LawnMower::OnTriggerEnter(engine::Collider& other) {
    Grass* grass = other.GetGameObject().GetComponent<Grass>();
    if (grass == nullptr) return;
    _currentTimeFaiding += _timeAdditional;
    grass->GetGameObject().SetActive(false);
    if (HitFeedback* feedback = JobHitFeedback(*this)) {
        feedback->Hit(grass->GetTransform().Position());
    }
    if (_phase != nullptr) _phase->CallbackDestroyGras(grass);
}

void LawnMower::DisableRenderView() {
    if (_renderContainer != nullptr) _renderContainer->SetActive(false);
}
