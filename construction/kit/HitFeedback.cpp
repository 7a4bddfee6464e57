#include "construction/kit/HitFeedback.h"

#include "audio/IAudioSource.h"
#include "audio/VibroEmiter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TransformTweens.h"

void HitFeedback::Hit(const glm::vec3& at, engine::Transform* piece) {
    if (piece != nullptr && _popScale > 0.0f) Pop(*piece);
    if (_burst != nullptr && _burstCount > 0) {
        _burst->GetTransform().SetPosition(at);
        _burst->Emit(_burstCount);
    }
    if (_audio != nullptr && _sound) _audio->PlaySound(*_sound);
    if (_vibration) VibroEmiter::Vibrate(*_vibration);
}

void HitFeedback::Pop(engine::Transform& piece) {
    engine::GameObject& object = piece.GetGameObject();
    engine::TweenRunner& tweens = GetEngine().Tweens();
    // The pop is this component's own: stopping it leaves the job's tweens of the piece be.
    tweens.KillAll(this);
    if (_popping.Get() != &object) {
        // Settle the one popping before at once: only one piece pops at a time.
        if (engine::GameObject* earlier = _popping.Get()) {
            earlier->GetTransform().SetLocalScale(_restScale);
        }
        _restScale = piece.LocalScale();
    }
    _popping = object.GetHandle();
    // Quickly up, then back with a little overshoot: a punch, not a swell.
    tweens.CreateSequence(engine::TweenOwner(this, object.GetHandle().Watch()))
        .Append(engine::TweenLocalScale(piece, _restScale * (1.0f + _popScale), 0.35f * _popSeconds)
                    .SetEase(engine::Ease::OutQuad))
        .Append(engine::TweenLocalScale(piece, _restScale, 0.65f * _popSeconds)
                    .SetEase(engine::Ease::OutBack));
}

HitFeedback* JobHitFeedback(const engine::Component& part) {
    return part.GetGameObject().GetComponentInParent<HitFeedback>();
}
