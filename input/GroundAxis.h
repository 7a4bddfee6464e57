#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

// A camera axis laid flat on the ground, normalised, or zero when it points straight up or
// down: the way a cursor on the ground goes for a slide along that axis of the screen.
inline glm::vec3 GroundAxis(glm::vec3 axis) {
    axis.y = 0.0f;
    const float length = glm::length(axis);
    return length > 1e-5f ? axis / length : glm::vec3(0.0f);
}
