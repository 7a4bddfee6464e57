#pragma once

#include <glm/vec2.hpp>

namespace content::models {

// A rectangle of ground in plot space: x, and z in the second coordinate.
struct GroundRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Centre() const { return 0.5f * (min + max); }
    glm::vec2 Size() const { return max - min; }
    // Strictly inside: a point on the edge is not.
    bool Contains(glm::vec2 point) const {
        return point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y;
    }
};

}  // namespace content::models
