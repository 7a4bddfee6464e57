/*
 * Stores a local sphere and converts it to world space on request; both setters store first, then
 * call ShapeChanged.
 */
#include "platform/engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

WorldShape SphereCollider::ShapeInWorld(const glm::mat4& localToWorld) const {
    // Column lengths are the axis scales: 1, 3 and 2 with radius 0.5 give a world radius of 1.5.
    const float scale =
        std::max({glm::length(glm::vec3(localToWorld[0])), glm::length(glm::vec3(localToWorld[1])),
                  glm::length(glm::vec3(localToWorld[2]))});
    return WorldShape::Sphere(glm::vec3(localToWorld * glm::vec4(_center, 1.0f)),
                              std::abs(_radius) * scale);
}

}  // namespace engine
