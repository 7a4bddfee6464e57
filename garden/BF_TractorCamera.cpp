#include "garden/BF_TractorCamera.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace {

// How far ahead of the target the camera looks, and how far behind it it rides.
constexpr float kLead = 8.0f;

}  // namespace

void BF_TractorCamera::FixedUpdate() {
    if (target == nullptr) return;
    const float t = std::clamp(smoothSpeed, 0.0f, 1.0f);
    const glm::vec3 p = target->Position();
    const glm::vec3 f = target->Forward();
    // The forward axis's height is used unscaled: only the ground plane is led.
    const glm::vec3 lead(kLead * f.x, f.y, kLead * f.z);
    smoothedLook += (p + lead - smoothedLook) * t;
    engine::Transform& camera = GetTransform();
    const glm::vec3 position = camera.Position();
    camera.SetPosition(position + (p + offset - lead - position) * t);
    camera.LookAt(smoothedLook);
}
