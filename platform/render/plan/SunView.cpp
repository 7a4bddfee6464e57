#include "platform/render/plan/SunView.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace render {
namespace {

// Casters this far beyond the seen part of the world, towards the sun, still cast into it.
constexpr float kCasterReach = 60.0f;

}  // namespace

glm::mat4 SunViewProjection(const glm::mat4& cameraToWorld, float fieldOfViewDegrees, float aspect,
                            float near, float distance, const glm::vec3& towardsSun) {
    const float tanY = std::tan(glm::radians(fieldOfViewDegrees) * 0.5f);
    const float tanX = tanY * aspect;
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        const float z = (i & 4) != 0 ? distance : near;
        const glm::vec3 view((i & 1) != 0 ? tanX * z : -tanX * z,
                             (i & 2) != 0 ? tanY * z : -tanY * z, -z);
        corners[i] = glm::vec3(cameraToWorld * glm::vec4(view, 1.0f));
    }
    // The corners in the sun's space (a fixed turn of the world), boxed in whole units: the
    // map covers just what is seen, and its texel grid holds still while the box does.
    const glm::vec3 up = std::abs(towardsSun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAt(towardsSun, glm::vec3(0.0f), up);
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : corners) {
        const glm::vec3 seen(view * glm::vec4(corner, 1.0f));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    low = glm::floor(low);
    high = glm::ceil(high);
    // The sun looks down its -z: nearer the sun is higher z.
    const glm::mat4 projection =
        glm::ortho(low.x, high.x, low.y, high.y, -high.z - kCasterReach, -low.z);
    return projection * view;
}

}  // namespace render
