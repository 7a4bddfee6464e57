#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Transform.h"

// The area a cursor may move in: centred on an anchor, half-extents in x and z.
inline glm::vec3 ClampToCursorBounds(glm::vec3 position, const engine::Transform* anchor,
                                     const glm::vec3& bounds) {
    if (anchor == nullptr) return position;
    const glm::vec3 centre = anchor->Position();
    for (const int axis : {0, 2}) {
        if (position[axis] > centre[axis] + bounds[axis]) {
            position[axis] = centre[axis] + bounds[axis];
        } else if (position[axis] < centre[axis] - bounds[axis]) {
            position[axis] = centre[axis] - bounds[axis];
        }
    }
    return position;
}
