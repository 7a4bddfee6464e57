#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// What a camera shows: where it stands, where it faces, and how wide it sees.
struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
};

// The state a fraction `t` of the way from `from` to `to`: positions and field of view
// straight, rotation along the shorter arc.
CameraState Mix(const CameraState& from, const CameraState& to, float t);

}  // namespace engine
