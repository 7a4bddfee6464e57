#pragma once

#include "platform/engine/Component.h"

namespace engine {

// A kinematic body: the colliders of its object and of its children move with it as one
// set. Nothing here is simulated; game code moves the object. A trigger contact needs a
// body on at least one side, and colliders of the same body never touch each other.
// Trigger callbacks of a collider under a body also reach the components of the body's
// object.
class Rigidbody final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Enabled on an active object: colliders below it belong to it.
    bool InWorld() const { return _inWorld; }

private:
    bool _inWorld = false;
};

}  // namespace engine
