#pragma once

#include <glm/vec3.hpp>

#include "input/BaseGameCursor.h"
#include "platform/vendors/OnScreenJoystick.h"

namespace engine {
class VirtualCamera;
}

// A cursor steered by the on-screen joystick, along the axes of the view it was started in.
class JoystickGameCursor : public BaseGameCursor {
public:
    void StartHandler() override;
    void StopHandler() override;
    bool Handling() const override { return _enableHandler; }
    // Binds the joystick, and the view the movement follows (the live virtual camera).
    void Init(platform::vendors::OnScreenJoystick* joy);

    // One step per frame at full deflection, whatever the frame time.
    void Update() override;

    engine::Transform* _anchorBoundsMouseController = nullptr;
    glm::vec3 _boundsMouseController{1.0f};
    float _sence = 0.05f;
    engine::Transform* _targetMove = nullptr;

private:
    platform::vendors::OnScreenJoystick* _joy = nullptr;
    engine::VirtualCamera* _camera = nullptr;
    bool _enableHandler = false;
};
