#pragma once

#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle on the screen, in pixels with the origin at the bottom left.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    // Edges count as inside, so two touching rectangles share their border pixels.
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

}  // namespace engine
