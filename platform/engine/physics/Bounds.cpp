/*
 * Clips a ray against an axis-aligned box by narrowing one distance interval on each axis in turn.
 */
#include "platform/engine/physics/Bounds.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Bounds::ClipRay(const Ray& ray, float maxDistance, float& enter, float& exit) const {
    enter = 0.0f;
    exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        // A ray parallel to this pair of faces never crosses them, so it only has to start between
        // them; the division below needs a non-zero direction.
        if (std::abs(direction) < 1e-12f) {
            if (origin < min[axis] || origin > max[axis]) return false;
            continue;
        }
        float near = (min[axis] - origin) / direction;
        float far = (max[axis] - origin) / direction;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    return true;
}

}  // namespace engine
