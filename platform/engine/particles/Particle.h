#pragma once

#include <glm/glm.hpp>

#include "platform/engine/render/Color.h"

namespace engine {

// A live particle, in its emitter's simulation space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float size = 1.0f;
    Color color{1.0f};
};

}  // namespace engine
