#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/Component.h"

// A line on the ground that a cursor keeps to: an open run of straight stretches through
// `_points` (in this object's space). A tool on it goes only where its job is, whichever
// way the finger slides: the part of a slide along the line moves it, the rest is lost.
class CursorPath : public engine::Component {
public:
    // The point of the line nearest to `world` on the ground (x and z); `world`'s height
    // is kept.
    glm::vec3 Nearest(const glm::vec3& world) const;
    // Where a tool at `from` ends when slid toward `to`: the slide is taken in short steps,
    // each brought back onto the line, so that a long slide runs along the line and round
    // its corners instead of leaping to whatever stretch lies nearest its end.
    glm::vec3 Follow(const glm::vec3& from, const glm::vec3& to) const;

    std::vector<glm::vec3> _points;
};
