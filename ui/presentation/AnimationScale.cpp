/*
 * Sets the subject to the starting scale at once, then tweens it to the target and calls back on
 * completion.
 */
#include "ui/presentation/AnimationScale.h"

#include "platform/engine/Transform.h"
#include "platform/engine/tween/TransformTweens.h"

void AnimationScale::Animation(engine::Transform& subject, Callback callback) {
    // Must be read before the next line overwrites the scale.
    if (_presaveToScale) _toScale = subject.LocalScale();
    subject.SetLocalScale(_fromScale);
    engine::TweenLocalScale(subject, _toScale, _timeAnimation)
        .SetEase(_typeAnimation)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}
