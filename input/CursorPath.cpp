#include "input/CursorPath.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/engine/Transform.h"

namespace {

// The longest step of a slide along the line, in metres: shorter than any stretch a job
// lays beside another.
constexpr float kFollowStep = 0.05f;

glm::vec2 Ground(const glm::vec3& p) {
    return {p.x, p.z};
}

// The point of the stretch from `a` to `b` nearest to `p`.
glm::vec2 NearestOnStretch(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
    const glm::vec2 along = b - a;
    const float length2 = glm::dot(along, along);
    if (length2 <= 0.0f) return a;
    return a + along * std::clamp(glm::dot(p - a, along) / length2, 0.0f, 1.0f);
}

}  // namespace

glm::vec3 CursorPath::Nearest(const glm::vec3& world) const {
    if (_points.empty()) return world;
    const engine::Transform& space = GetTransform();
    const glm::vec2 p = Ground(world);
    glm::vec2 a = Ground(space.TransformPoint(_points.front()));
    glm::vec2 best = a;
    float bestDistance2 = glm::dot(p - a, p - a);
    for (size_t i = 1; i < _points.size(); ++i) {
        const glm::vec2 b = Ground(space.TransformPoint(_points[i]));
        const glm::vec2 on = NearestOnStretch(p, a, b);
        const float distance2 = glm::dot(p - on, p - on);
        if (distance2 < bestDistance2) {
            best = on;
            bestDistance2 = distance2;
        }
        a = b;
    }
    return {best.x, world.y, best.y};
}

glm::vec3 CursorPath::Follow(const glm::vec3& from, const glm::vec3& to) const {
    const glm::vec3 slide{to.x - from.x, 0.0f, to.z - from.z};
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(slide) / kFollowStep)));
    glm::vec3 at = Nearest(from);
    for (int step = 0; step < steps; ++step)
        at = Nearest(at + slide / static_cast<float>(steps));
    return {at.x, to.y, at.z};
}
