#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// Where a ray meets a mesh: the triangle, the distance along the ray and the barycentric
// coordinates (u towards the triangle's second corner, v towards its third).
struct TriangleHit {
    int triangle = -1;
    float distance = 0.0f;
    glm::vec2 barycentric{0.0f};
};

// A bounding-volume tree over a mesh's triangles, so that a ray cast tests the few
// triangles near the ray instead of all of them. The answer is the one a test of every
// triangle in order gives: the nearest hit, and of hits at the same distance, the triangle
// listed last.
class TriangleTree {
public:
    // `triangles` holds three indices into `vertices` per triangle; the tree keeps its own
    // copy of the corners, in the order it visits them.
    void Build(const std::vector<glm::vec3>& vertices, const std::vector<unsigned>& triangles);

    // The nearest triangle the ray (origin, direction, in the mesh's space) crosses within
    // `maxDistance`, from either side; triangle -1 when it crosses none.
    TriangleHit Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) const;

private:
    // A box and what it holds: `count` triangles of _order from `first`, or, with a count
    // of 0, two children, the first right after this node and the second at `first`.
    struct Node {
        glm::vec3 min;
        glm::vec3 max;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    // Makes the node of `count` triangles of _order from `first`, then its children.
    void BuildNode(std::uint32_t first, std::uint32_t count, const std::vector<glm::vec3>& vertices,
                   const std::vector<unsigned>& triangles, const std::vector<glm::vec3>& centres);

    std::vector<Node> _nodes;
    std::vector<std::uint32_t> _order;  // triangle numbers, grouped by leaf
    std::vector<glm::vec3> _corners;    // three per triangle, in _order
    float _padding = 0.0f;              // added around every box, against rounding
};

}  // namespace engine
