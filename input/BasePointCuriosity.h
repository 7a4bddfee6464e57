#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

namespace engine {
class VirtualCamera;
}  // namespace engine

// A point that trails the tool, so that the phase camera follows the work. The camera
// follows `_camFollow` and looks at `_camLook`, normally children of this object.
class BasePointCuriosity : public engine::Component {
public:
    // Called by a cursor phase with its tool and its camera.
    virtual void Init(engine::Transform* follower, engine::VirtualCamera* virtualCamera) = 0;

    engine::Transform* _camFollow = nullptr;
    engine::Transform* _camLook = nullptr;
    // Smoothing time in seconds.
    float _lerp = 0.3f;

protected:
    // One frame of critically damped motion of this object toward `target`.
    void SmoothTowards(const glm::vec3& target);
    void AimCamera();

    engine::Transform* _follower = nullptr;
    glm::vec3 _cashSmooth{0.0f};
    engine::VirtualCamera* _cameraVirtual = nullptr;
};
