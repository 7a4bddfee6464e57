#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

// A steady spin about the object's own axes: each frame it turns by _pivotRotate times
// _speedRotate degrees (per frame, not per second).
class AnimationRotate : public engine::Component {
public:
    void Update() override;

    float _speedRotate = 1.0f;
    glm::vec3 _pivotRotate{0.0f, 1.0f, 0.0f};
};
