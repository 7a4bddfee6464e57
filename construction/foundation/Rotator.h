#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

// A spinning decoration.
class Rotator : public engine::Component {
public:
    void Update() override;

    // Degrees per second about each local axis.
    glm::vec3 velocity{0.0f};
};
