/*
 * Both components look the main camera up when enabled and turn towards or away from it each
 * frame. A camera that becomes the main one later is picked up at the next enabling; with none
 * found the object keeps its rotation.
 */
#include "ui/presentation/LookAtMainCamera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"

namespace {

engine::Transform* MainCameraOf(engine::Engine& engine) {
    engine::Camera* camera = engine.Cameras().MainCamera();
    return camera != nullptr ? &camera->GetTransform() : nullptr;
}

}  // namespace

void LookAtMainCamera::OnEnable() {
    _gameCamera = MainCameraOf(GetEngine());
}

void LookAtMainCamera::Update() {
    if (_gameCamera != nullptr) GetTransform().LookAt(_gameCamera->Position());
}

void LookAtCameraReverce::OnEnable() {
    _gameCamera = MainCameraOf(GetEngine());
}

void LookAtCameraReverce::Update() {
    if (_gameCamera == nullptr) return;
    // The target is the camera mirrored through the object: camera at z 0 and object at z 5 give a
    // target at z 10.
    engine::Transform& transform = GetTransform();
    // Looking from the camera through the object: its forward points away from the viewer.
    transform.LookAt(2.0f * transform.Position() - _gameCamera->Position());
}
