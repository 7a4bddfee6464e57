#pragma once

#include <glm/glm.hpp>

#include "platform/engine/physics/Ray.h"

namespace engine {

// An axis-aligned box in world space, the broadphase's view of a collider.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) &&
               glm::all(glm::lessThanEqual(other.min, max));
    }
    // Where the ray enters and leaves the box, clipped to [0, maxDistance]; false when it
    // misses.
    bool ClipRay(const Ray& ray, float maxDistance, float& enter, float& exit) const;
};

}  // namespace engine
