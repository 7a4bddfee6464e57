#pragma once

#include "platform/engine/physics/Collider.h"

namespace engine {

// A sphere around `Center` (local space). Under a non-uniform scale the radius grows with
// the largest scale component, so the sphere stays a sphere.
class SphereCollider final : public Collider {
public:
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    WorldShape ShapeInWorld(const glm::mat4& localToWorld) const override;

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
};

}  // namespace engine
