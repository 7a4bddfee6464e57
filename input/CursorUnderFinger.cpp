#include "input/CursorUnderFinger.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "input/CustomGameCursor.h"
#include "input/GroundAxis.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"

namespace {

// The ground step whose image measures a pixel's span: short, so that the perspective
// across it does not matter, long enough for float precision.
constexpr float kProbe = 0.1f;

// Screen pixels per unit of ground along `axis` at `at`, or 0 when not seen.
float PixelsPerUnit(const engine::Camera& camera, const glm::vec3& at, const glm::vec3& axis) {
    const glm::vec3 from = camera.WorldToScreenPoint(at);
    const glm::vec3 to = camera.WorldToScreenPoint(at + axis * kProbe);
    if (from.z <= 0.0f || to.z <= 0.0f) return 0.0f;
    return glm::length(glm::vec2(to) - glm::vec2(from)) / kProbe;
}

}  // namespace

void CursorUnderFinger::Awake() {
    if (_cursor == nullptr) _cursor = GetComponent<CustomGameCursor>();
}

void CursorUnderFinger::LateUpdate() {
    if (_cursor == nullptr || !_cursor->Handling()) return;
    const engine::Camera* camera = GetEngine().Cameras().MainCamera();
    if (camera == nullptr) return;
    const engine::Transform& view = camera->GetTransform();
    const glm::vec3 at = _cursor->GetTransform().Position();
    const float across = PixelsPerUnit(*camera, at, GroundAxis(view.Right()));
    const float up = PixelsPerUnit(*camera, at, GroundAxis(view.Forward()));
    // Looking straight down (or along the ground) one of the spans is lost: the other holds.
    const float pixels = across > 0.0f && up > 0.0f ? std::sqrt(across * up) : across + up;
    if (pixels > 0.0f) _cursor->_sence = 1.0f / pixels;
}
