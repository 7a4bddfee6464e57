#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

// A camera that trails its target from behind: each physics step its look point and its
// position glide a share smoothSpeed (0..1) of the way to eight units ahead of the target,
// and to the target's offset less those eight units, and it looks at the look point.
class BF_TractorCamera : public engine::Component {
public:
    void FixedUpdate() override;

    engine::Transform* target = nullptr;
    float smoothSpeed = 0.125f;
    glm::vec3 offset{0.0f};
    glm::vec3 smoothedLook{0.0f};
};
