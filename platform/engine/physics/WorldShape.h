#pragma once

#include <glm/glm.hpp>

#include "platform/engine/physics/Bounds.h"
#include "platform/engine/physics/Ray.h"

namespace engine {

// A collider's volume placed in the world: a sphere or an oriented box. Colliders build it
// from their local shape and the object's world matrix; the physics world keeps it until
// the object moves, so that overlap tests never touch transforms.
struct WorldShape {
    enum class Kind { Sphere, Box };

    Kind kind = Kind::Sphere;
    glm::vec3 center{0.0f};
    float radius = 0.0f;          // sphere
    glm::mat3 axes{1.0f};         // box: unit axes as columns
    glm::vec3 halfExtents{0.0f};  // box: half size along each axis

    static WorldShape Sphere(const glm::vec3& center, float radius);
    // The box `center`, `size` of local space, under `localToWorld` (shear is ignored).
    static WorldShape Box(const glm::mat4& localToWorld, const glm::vec3& center,
                          const glm::vec3& size);

    Bounds GetBounds() const;
};

bool Overlaps(const WorldShape& a, const WorldShape& b);

// Where the ray enters the shape within maxDistance; a ray starting inside does not hit.
bool RaycastShape(const WorldShape& shape, const Ray& ray, float maxDistance, float& distance,
                  glm::vec3& normal);

}  // namespace engine
