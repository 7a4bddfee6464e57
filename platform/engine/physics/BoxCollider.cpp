/*
 * The setters store the local box and report the change, so the physics world later rebuilds what
 * ShapeInWorld derives.
 */
#include "platform/engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = size;
    ShapeChanged();
}

WorldShape BoxCollider::ShapeInWorld(const glm::mat4& localToWorld) const {
    return WorldShape::Box(localToWorld, _center, _size);
}

}  // namespace engine
