#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/physics/Ray.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/physics/WorldShape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A volume of an object that triggers and ray casts see. An enabled collider on an object
// active in the hierarchy takes part in the physics world; disabling it, deactivating its
// object or destroying it takes it out at once (ending its trigger contacts).
//
// Shapes are given in the object's local space and follow its world position, rotation and
// scale, read again only when the object (or a parent) moves.
class Collider : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    // The kinematic body this collider moves with: the nearest enabled Rigidbody on its
    // object or a parent, or null.
    Rigidbody* AttachedRigidbody() const;

    // Axis-aligned world box around the shape, from the current transform.
    Bounds WorldBounds() const { return ShapeInWorld(GetTransformMatrix()).GetBounds(); }

    // Casts against this collider alone, from the current transform.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

    // The volume in world space that trigger contacts test.
    virtual WorldShape ShapeInWorld(const glm::mat4& localToWorld) const = 0;

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider() = default;

    // The nearest point where the ray enters this collider; `shape` is its volume in the
    // world now. Spheres and boxes hit their volume; meshes override it.
    virtual bool CastRay(const Ray& ray, float maxDistance, const WorldShape& shape,
                         RaycastHit& hit) const;
    // Derived shapes call this after changing their size, so contacts see the change.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    const glm::mat4& GetTransformMatrix() const;

    bool _isTrigger = false;
    int32_t _proxy = -1;  // the slot in the physics world while this collider takes part
};

}  // namespace engine
