#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace engine {

// Moves `current` toward `target` as a critically damped spring: it eases in and arrives
// in about `smoothTime` seconds without overshooting. `velocity` carries the motion from
// one call to the next; keep it with the value being smoothed. No speed limit.
inline glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                            float smoothTime, float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 pull = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    glm::vec3 next = target + (change + pull) * decay;
    // Arriving past the target would overshoot: stop on it instead.
    if (glm::dot(target - current, next - target) > 0.0f) {
        next = target;
        velocity = glm::vec3(0.0f);
    }
    return next;
}

}  // namespace engine
