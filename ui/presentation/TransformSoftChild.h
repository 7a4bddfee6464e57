#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

// Follows another object as a child would, without being one: at the parent's position plus
// a world offset (not turned with it), and with its rotation when _rotateAtParent is set.
class TransformSoftChild : public engine::Component {
public:
    void Update() override;

    engine::Transform* _softParent = nullptr;
    glm::vec3 _localOffset{0.0f};
    bool _rotateAtParent = false;
};
