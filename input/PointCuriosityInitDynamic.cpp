/*
 * Init puts the follow point on the tool, the follow anchor at the camera and the look anchor at
 * the point, then aims; Update smooths the point toward the tool.
 */
#include "input/PointCuriosityInitDynamic.h"

#include "platform/engine/Engine.h"
#include "platform/engine/camera/VirtualCamera.h"

void PointCuriosityInitDynamic::Init(engine::Transform* follower,
                                     engine::VirtualCamera* virtualCamera) {
    engine::Transform& self = GetTransform();
    if (follower != nullptr) self.SetPosition(follower->Position());
    _cameraVirtual = virtualCamera;
    if (_cameraVirtual != nullptr && _camFollow != nullptr) {
        _camFollow->SetPosition(_cameraVirtual->GetTransform().Position());
    }
    if (_camLook != nullptr) _camLook->SetPosition(self.Position());
    AimCamera();
    // Update does nothing until this is set.
    _follower = follower;
}

void PointCuriosityInitDynamic::Update() {
    if (_follower != nullptr) SmoothTowards(_follower->Position());
}
