#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/tween/Ease.h"
#include "ui/presentation/BaseTweenAnimation.h"

// Scales the subject in from _fromScale to _toScale (or to the scale it has, when
// _presaveToScale is set).
class AnimationScale : public BaseTweenAnimation {
public:
    void Animation(engine::Transform& subject, Callback callback) override;

    engine::Ease _typeAnimation = engine::Ease::OutBack;
    glm::vec3 _fromScale{0.0f};
    bool _presaveToScale = true;
    glm::vec3 _toScale{1.0f};
};
