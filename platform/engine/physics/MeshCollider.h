#pragma once

#include <vector>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/TriangleTree.h"

namespace engine {

// A triangle mesh in local space, with an optional texture coordinate per vertex. Ray casts
// hit its triangles from either side and report the triangle and the interpolated uv; a
// tree over the triangles keeps a cast from testing those far from the ray.
// Trigger contacts use the mesh's local bounding box (turned and scaled with the object):
// enough for the tools that touch a surface, and far cheaper than triangle tests.
class MeshCollider final : public Collider {
public:
    // `triangles` holds three vertex indices per triangle; `uv` is empty or one per vertex.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<unsigned> triangles,
                 std::vector<glm::vec2> uv = {});
    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    const std::vector<unsigned>& Triangles() const { return _triangles; }
    const std::vector<glm::vec2>& Uv() const { return _uv; }
    const Bounds& LocalBounds() const { return _localBounds; }

    WorldShape ShapeInWorld(const glm::mat4& localToWorld) const override;

protected:
    bool CastRay(const Ray& ray, float maxDistance, const WorldShape& shape,
                 RaycastHit& hit) const override;

private:
    std::vector<glm::vec3> _vertices;
    std::vector<unsigned> _triangles;
    std::vector<glm::vec2> _uv;
    Bounds _localBounds;
    TriangleTree _tree;
};

}  // namespace engine
