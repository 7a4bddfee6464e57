#pragma once

#include <glm/glm.hpp>

namespace render {

// The sun's view-projection for the shadow map: it fits the camera's view up to `distance`,
// boxed in whole units so that shadows hold still while the camera moves within them.
glm::mat4 SunViewProjection(const glm::mat4& cameraToWorld, float fieldOfViewDegrees, float aspect,
                            float near, float distance, const glm::vec3& towardsSun);

}  // namespace render
