#pragma once

#include "platform/engine/physics/Collider.h"

namespace engine {

// A box of `Size` around `Center`, aligned with the object's local axes.
class BoxCollider final : public Collider {
public:
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size);

    WorldShape ShapeInWorld(const glm::mat4& localToWorld) const override;

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
};

}  // namespace engine
