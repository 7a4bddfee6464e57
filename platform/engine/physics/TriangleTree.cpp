#include "platform/engine/physics/TriangleTree.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace engine {
namespace {

// A leaf holds at most this many triangles: fewer boxes to test, against a few more
// triangles per leaf.
constexpr std::uint32_t kLeafSize = 4;
// Deeper than a tree of median splits gets for any mesh that fits in memory.
constexpr std::size_t kMaxDepth = 64;

float LargestMagnitude(const glm::vec3& v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// Whether the ray crosses the triangle (from either side) at a distance t >= 0, and where
// (Moller and Trumbore's test).
bool Crosses(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3* corners,
             TriangleHit& hit) {
    const glm::vec3& v0 = corners[0];
    const glm::vec3 edge1 = corners[1] - v0;
    const glm::vec3 edge2 = corners[2] - v0;
    const glm::vec3 p = glm::cross(direction, edge2);
    const float determinant = glm::dot(edge1, p);
    if (std::abs(determinant) < 1e-12f) return false;  // parallel to it, or a degenerate one
    const float inverse = 1.0f / determinant;
    const glm::vec3 s = origin - v0;
    const float u = glm::dot(s, p) * inverse;
    if (u < 0.0f || u > 1.0f) return false;
    const glm::vec3 q = glm::cross(s, edge1);
    const float v = glm::dot(direction, q) * inverse;
    if (v < 0.0f || u + v > 1.0f) return false;
    hit.distance = glm::dot(edge2, q) * inverse;
    hit.barycentric = {u, v};
    return hit.distance >= 0.0f;
}

// Whether the ray passes through the box, grown by `padding`, no farther than `nearest`.
bool Enters(const glm::vec3& low, const glm::vec3& high, const glm::vec3& origin,
            const glm::vec3& direction, float padding, float nearest) {
    float enter = 0.0f;
    float exit = nearest;
    for (int axis = 0; axis < 3; ++axis) {
        const float from = low[axis] - padding;
        const float to = high[axis] + padding;
        if (direction[axis] == 0.0f) {
            if (origin[axis] < from || origin[axis] > to) return false;
            continue;
        }
        const float a = (from - origin[axis]) / direction[axis];
        const float b = (to - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(a, b));
        exit = std::min(exit, std::max(a, b));
        if (enter > exit) return false;
    }
    return true;
}

}  // namespace

void TriangleTree::Build(const std::vector<glm::vec3>& vertices,
                         const std::vector<unsigned>& triangles) {
    const std::size_t count = triangles.size() / 3;
    _nodes.clear();
    _corners.clear();
    _order.resize(count);
    std::iota(_order.begin(), _order.end(), 0u);
    _padding = 0.0f;
    if (count == 0) return;

    std::vector<glm::vec3> centres(count);
    float extent = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3& a = vertices[triangles[3 * i]];
        const glm::vec3& b = vertices[triangles[3 * i + 1]];
        const glm::vec3& c = vertices[triangles[3 * i + 2]];
        centres[i] = (glm::min(a, glm::min(b, c)) + glm::max(a, glm::max(b, c))) * 0.5f;
        extent = std::max({extent, LargestMagnitude(a), LargestMagnitude(b), LargestMagnitude(c)});
    }
    // Far more than a float's rounding at the mesh's size: a flat mesh's boxes have no
    // thickness, and a ray must not slip between a box and the triangle it holds.
    _padding = 1e-4f * (1.0f + extent);
    _nodes.reserve(2 * count / kLeafSize + 1);
    BuildNode(0, static_cast<std::uint32_t>(count), vertices, triangles, centres);

    _corners.reserve(3 * count);
    for (const std::uint32_t triangle : _order) {
        for (unsigned corner = 0; corner < 3; ++corner)
            _corners.push_back(vertices[triangles[3 * triangle + corner]]);
    }
}

void TriangleTree::BuildNode(std::uint32_t first, std::uint32_t count,
                             const std::vector<glm::vec3>& vertices,
                             const std::vector<unsigned>& triangles,
                             const std::vector<glm::vec3>& centres) {
    const std::size_t index = _nodes.size();
    _nodes.emplace_back();
    constexpr float kFar = std::numeric_limits<float>::max();
    glm::vec3 low(kFar), high(-kFar), centreLow(kFar), centreHigh(-kFar);
    for (std::uint32_t k = first; k < first + count; ++k) {
        const std::uint32_t triangle = _order[k];
        for (unsigned corner = 0; corner < 3; ++corner) {
            const glm::vec3& v = vertices[triangles[3 * triangle + corner]];
            low = glm::min(low, v);
            high = glm::max(high, v);
        }
        centreLow = glm::min(centreLow, centres[triangle]);
        centreHigh = glm::max(centreHigh, centres[triangle]);
    }
    const glm::vec3 spread = centreHigh - centreLow;
    if (count <= kLeafSize || LargestMagnitude(spread) == 0.0f) {
        _nodes[index] = {low, high, first, count};
        return;
    }
    // Halves by the triangles' middles along the axis they spread most.
    const int axis =
        spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    const std::uint32_t middle = first + count / 2;
    std::nth_element(
        _order.begin() + first, _order.begin() + middle, _order.begin() + first + count,
        [&](std::uint32_t a, std::uint32_t b) { return centres[a][axis] < centres[b][axis]; });
    BuildNode(first, middle - first, vertices, triangles, centres);
    const auto second = static_cast<std::uint32_t>(_nodes.size());
    BuildNode(middle, first + count - middle, vertices, triangles, centres);
    _nodes[index] = {low, high, second, 0};
}

TriangleHit TriangleTree::Cast(const glm::vec3& origin, const glm::vec3& direction,
                               float maxDistance) const {
    TriangleHit nearest;
    nearest.distance = maxDistance;
    if (_nodes.empty()) return nearest;
    // A far origin rounds more coarsely than the mesh's own coordinates.
    const float padding = _padding + 1e-4f * LargestMagnitude(origin);
    std::array<std::uint32_t, kMaxDepth + 1> stack{};
    std::size_t size = 0;
    stack[size++] = 0;
    while (size > 0) {
        const std::uint32_t index = stack[--size];
        const Node& node = _nodes[index];
        if (!Enters(node.min, node.max, origin, direction, padding, nearest.distance)) continue;
        if (node.count == 0) {
            stack[size++] = node.first;
            stack[size++] = index + 1;
            continue;
        }
        for (std::uint32_t k = node.first; k < node.first + node.count; ++k) {
            TriangleHit hit;
            if (!Crosses(origin, direction, &_corners[3 * k], hit)) continue;
            hit.triangle = static_cast<int>(_order[k]);
            // Of hits at one distance, the triangle listed last, as a test in order finds.
            if (hit.distance < nearest.distance ||
                (hit.distance == nearest.distance && hit.triangle > nearest.triangle)) {
                nearest = hit;
            }
        }
    }
    return nearest;
}

}  // namespace engine
