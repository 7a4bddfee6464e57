#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/physics/Layers.h"

// Keeps a tool's visual on the surface beneath it: each physics step the view glides onto
// the surface of one layer found straight below and turns to face into it.
class RaycasterHitView : public engine::Component {
public:
    void Start() override;
    void FixedUpdate() override;

    engine::Transform* _renderView = nullptr;
    float _lerpSpeedPosition = 0.3f;
    float _lerpSpeedRotation = 0.2f;
    glm::vec3 _renderOffset{0.0f};
    std::string _layerCollision;

private:
    engine::LayerMask _layerMask = 0;
};
