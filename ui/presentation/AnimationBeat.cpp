/*
 * Start builds one endless grow-and-shrink sequence and keeps its handle, which enabling and
 * disabling then play and pause.
 */
#include "ui/presentation/AnimationBeat.h"

#include "platform/engine/Engine.h"
#include "platform/engine/tween/TransformTweens.h"

void AnimationBeat::Start() {
    engine::Transform& transform = GetTransform();
    // Read before any tween runs, so the pulse returns to the object's own scale. With scale 1 and
    // the defaults it goes to 1.2 and back in one second, and the loops join without a jump.
    _startScale = transform.LocalScale();
    _endScale = _startScale * _coeffToScale;
    _beat = GetEngine()
                .Tweens()
                .CreateSequence(GetGameObject().GetHandle())
                .Append(engine::TweenLocalScale(transform, _endScale, _timeAnimation)
                            .SetEase(engine::Ease::InOutSine))
                .Append(engine::TweenLocalScale(transform, _startScale, _timeAnimation)
                            .SetEase(engine::Ease::InOutSine))
                .SetLoops(engine::kEndlessLoops);
}

// Before Start the handle is empty and both calls are ignored.
void AnimationBeat::OnEnable() {
    _beat.Play();
}

void AnimationBeat::OnDisable() {
    _beat.Pause();
}
