/*
 * Moves this object toward a target in smoothed steps and points the virtual camera at its follow
 * and look transforms.
 */
#include "input/BasePointCuriosity.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SmoothDamp.h"
#include "platform/engine/camera/VirtualCamera.h"

void BasePointCuriosity::SmoothTowards(const glm::vec3& target) {
    engine::Transform& self = GetTransform();
    // _cashSmooth carries the velocity between calls, so the motion stays continuous.
    self.SetPosition(engine::SmoothDamp(self.Position(), target, _cashSmooth, _lerp,
                                        GetEngine().GetTime().DeltaTime()));
}

void BasePointCuriosity::AimCamera() {
    if (_cameraVirtual == nullptr) return;
    _cameraVirtual->SetFollow(_camFollow);
    _cameraVirtual->SetLookAt(_camLook);
}
