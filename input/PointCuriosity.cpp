#include "input/PointCuriosity.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/camera/VirtualCamera.h"

namespace {

// The middle of the screen where the tool may move without the camera panning, as
// fractions of the screen's width and height.
constexpr float kDeadZoneLeft = 0.3f;
constexpr float kDeadZoneRight = 0.7f;
constexpr float kDeadZoneBottom = 0.4f;
constexpr float kDeadZoneTop = 0.6f;

}  // namespace

void PointCuriosity::Init(engine::Transform* follower, engine::VirtualCamera* virtualCamera) {
    _camera = GetEngine().Cameras().MainCamera();
    _cameraVirtual = virtualCamera;
    AimCamera();
    _follower = follower;
    if (_follower != nullptr) _startPosition = _follower->Position();
    _cashComposer = _cameraVirtual != nullptr ? &_cameraVirtual->Aim() : nullptr;
    _cashTransposer = _cameraVirtual != nullptr ? &_cameraVirtual->Body() : nullptr;
}

void PointCuriosity::Update() {
    if (_follower == nullptr) return;
    SmoothTowards(_smoothFollowType ? _follower->Position() : _startPosition);
    if (_applayDeadZone) PanOutsideDeadZone();
}

void PointCuriosity::PanOutsideDeadZone() {
    if (_camera == nullptr || _cashComposer == nullptr || _cashTransposer == nullptr) return;
    const engine::Screen& screen = GetEngine().Cameras().GetScreen();
    const glm::vec3 seen = _camera->WorldToScreenPoint(_follower->Position());
    const float h = std::clamp(seen.x / static_cast<float>(screen.Width()), 0.0f, 1.0f);
    if (h < kDeadZoneLeft) {
        ShiftOffsets({h - kDeadZoneLeft, 0.0f, 0.0f});
    } else if (h > kDeadZoneRight) {
        ShiftOffsets({h - kDeadZoneRight, 0.0f, 0.0f});
    }
    // Below the screen's bottom edge v is negative, and the pan goes on toward the tool.
    const float v = seen.y / static_cast<float>(screen.Height());
    if (v < kDeadZoneBottom) {
        ShiftOffsets({0.0f, 0.0f, v - kDeadZoneBottom});
    } else if (v > kDeadZoneTop) {
        ShiftOffsets({0.0f, 0.0f, v - kDeadZoneTop});
    }
}

// The same world shift for where the camera looks and where it stands pans the view
// without turning it.
void PointCuriosity::ShiftOffsets(const glm::vec3& shift) {
    _cashComposer->trackedObjectOffset += shift;
    _cashTransposer->followOffset = _cashComposer->trackedObjectOffset;
}
