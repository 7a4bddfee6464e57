#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

// A pulse for ever: the object grows by _coeffToScale and back, each way over
// _timeAnimation seconds, easing in and out.
class AnimationBeat : public engine::Component {
public:
    void Start() override;

    float _coeffToScale = 1.2f;
    float _timeAnimation = 0.5f;
    glm::vec3 _startScale{1.0f};
    glm::vec3 _endScale{1.0f};
};
