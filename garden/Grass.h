#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Collider;
}  // namespace engine

// One tuft of long grass on a lawn. The mower cuts it only while its trigger is on.
class Grass : public engine::Component {
public:
    void EnableCollider(bool enable);
    engine::Collider* Collider() const { return _collider; }

    void Awake() override;

    // The tuft's trigger; found on its object when not set.
    engine::Collider* _collider = nullptr;
};
