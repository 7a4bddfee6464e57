/*
 * Flips the body's in-world flag on enable and disable, then reports its object, so BodyChanged
 * runs with the flag current.
 */
#include "platform/engine/physics/Rigidbody.h"

#include "platform/engine/Engine.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnEnable() {
    _inWorld = true;
    GetEngine().Physics().BodyChanged(GetGameObject());
}

void Rigidbody::OnDisable() {
    _inWorld = false;
    GetEngine().Physics().BodyChanged(GetGameObject());
}

}  // namespace engine
