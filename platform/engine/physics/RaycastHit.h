#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;

// What a ray cast found: the nearest surface point of a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    // Unit surface normal, facing the ray's origin.
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    // Interpolated from the vertices for mesh colliders with uv; zero otherwise.
    glm::vec2 textureCoord{0.0f};
    // Index of the triangle hit (mesh colliders), -1 for other shapes.
    int triangleIndex = -1;
};

}  // namespace engine
