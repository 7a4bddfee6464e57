#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/tween/Sequence.h"

// A pulse for ever: the object grows by _coeffToScale and back, each way over
// _timeAnimation seconds, easing in and out. The pulse holds while its object is hidden,
// so a panel off screen costs the tweens nothing, and goes on from there when shown.
class AnimationBeat : public engine::Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    float _coeffToScale = 1.2f;
    float _timeAnimation = 0.5f;
    glm::vec3 _startScale{1.0f};
    glm::vec3 _endScale{1.0f};

private:
    engine::Sequence _beat;
};
