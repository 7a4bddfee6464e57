#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "audio/SoundEvents.h"
#include "audio/TypeVibroConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/lifetime/Handle.h"

namespace engine {
class ParticleEmitter;
class Transform;
}  // namespace engine

class IAudioSource;

// A job's answer the moment the finger achieves something (a piece placed, a brick laid, a
// tile set, a fence part driven, a tuft mown): the piece pops (it grows by _popScale and
// settles back), a burst of particles flies up from the spot, the job's sound plays and a
// haptic pulse goes off. Each part is optional: a job leaves out what it has no use for.
class HitFeedback : public engine::Component {
public:
    // A hit at `at` (a world position) on `piece`, or on no piece in particular.
    void Hit(const glm::vec3& at, engine::Transform* piece = nullptr);

    engine::ParticleEmitter* _burst = nullptr;
    int _burstCount = 16;
    IAudioSource* _audio = nullptr;
    std::optional<SoundEvents> _sound;
    std::optional<TypeVibroConfig> _vibration = TypeVibroConfig::LIGHT;
    float _popScale = 0.25f;
    float _popSeconds = 0.24f;

private:
    void Pop(engine::Transform& piece);

    // The piece popping now and the scale it settles back to: a second hit before it has
    // settled pops it from that scale again, not from the grown one.
    engine::Handle<engine::GameObject> _popping;
    glm::vec3 _restScale{1.0f};
};

// The hit feedback of the job that `part` belongs to: on its object or the nearest of its
// parents; none when the job has none.
HitFeedback* JobHitFeedback(const engine::Component& part);
