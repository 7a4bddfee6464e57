#include "input/RaycasterHitView.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"

namespace {

// The ray starts this far above the view, so a view sunk into the surface still finds it.
constexpr float kRayLift = 10.0f;
constexpr float kRayLength = 100.0f;

}  // namespace

void RaycasterHitView::Start() {
    _layerMask = GetEngine().Physics().GetLayers().GetMask({_layerCollision});
}

void RaycasterHitView::FixedUpdate() {
    if (_renderView == nullptr) return;
    const glm::vec3 position = _renderView->Position();
    const engine::Ray down{position + glm::vec3(0.0f, kRayLift, 0.0f), {0.0f, -1.0f, 0.0f}};
    engine::RaycastHit hit;
    if (!GetEngine().Physics().Raycast(down, kRayLength, hit, _layerMask)) return;

    const float move = std::clamp(_lerpSpeedPosition, 0.0f, 1.0f);
    _renderView->SetPosition(position + (hit.point + _renderOffset - position) * move);
    const float turn = std::clamp(_lerpSpeedRotation, 0.0f, 1.0f);
    const glm::vec3 forward = _renderView->Forward();
    const glm::vec3 facing = forward + (-hit.normal - forward) * turn;
    // Half-way between two opposite directions there is no direction to face.
    if (glm::length(facing) > 1e-5f) _renderView->LookAt(_renderView->Position() + facing);
}
