/*
 * Ties a collider's enabled state to its membership in the physics world: enabling adds it,
 * disabling removes it, and changes in between are only marked for the world to pick up later.
 * Queries made directly on a collider build its shape from the current transform instead.
 */
#include "platform/engine/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return PhysicsWorld::FindBody(*this);
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    return CastRay(ray, maxDistance, ShapeInWorld(GetTransformMatrix()), hit);
}

bool Collider::CastRay(const Ray& ray, float maxDistance, const WorldShape& shape,
                       RaycastHit& hit) const {
    float distance = 0.0f;
    glm::vec3 normal(0.0f);
    if (!RaycastShape(shape, ray, maxDistance, distance, normal)) return false;
    // The result is written only after a success, so a miss leaves the caller's value as it was.
    hit = RaycastHit{};
    hit.collider = const_cast<Collider*>(this);
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    return true;
}

void Collider::OnEnable() {
    GetEngine().Physics().Add(*this);
}

void Collider::OnDisable() {
    GetEngine().Physics().Remove(*this);
}

void Collider::ShapeChanged() {
    // Without a slot there is nothing to refresh; Add reads the shape afresh.
    if (_proxy >= 0) GetEngine().Physics().MarkChanged(*this);
}

const glm::mat4& Collider::GetTransformMatrix() const {
    return GetTransform().LocalToWorldMatrix();
}

}  // namespace engine
