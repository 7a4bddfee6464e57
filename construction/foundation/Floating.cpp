/*
 * Advances a phase each frame and rewrites the local rotation and position from sines of it, so a
 * pose set elsewhere on this object does not last.
 */
#include "construction/foundation/Floating.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"

void Floating::Start() {
    // Props side by side bob out of step.
    t = GetEngine().GetRandom().Range(0.0f, 6.28f);
}

void Floating::Update() {
    t += 3.0f * GetEngine().GetTime().DeltaTime();
    // Clamped, so the sway stays within 1.5 degrees and the lift within 0.02 units; zero holds the
    // object still at its local origin.
    const float i = std::clamp(intensity, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    engine::Transform& transform = GetTransform();
    transform.SetLocalEulerAngles(
        i * glm::vec3(1.5f * std::sin(t + pi / 2.0f), 0.0f, 1.5f * std::sin(t)));
    transform.SetLocalPosition(i * glm::vec3(0.0f, 1.0f, 0.0f) * 0.02f * std::sin(t + pi / 3.0f));
}
