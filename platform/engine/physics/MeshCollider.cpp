/*
 * Holds a triangle mesh for exact ray casts and presents its local bounding box as the contact
 * shape. SetMesh validates its input, then replaces the arrays, the box and the tree together.
 * CastRay rejects by world bounds, searches the tree in local space and turns the nearest triangle
 * into a world-space hit.
 */
#include "platform/engine/physics/MeshCollider.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/Transform.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<unsigned> triangles,
                           std::vector<glm::vec2> uv) {
    // The checks all come before the first write, so a rejected mesh leaves the previous one in
    // place.
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("mesh triangles need three indices each");
    for (unsigned index : triangles) {
        if (index >= vertices.size())
            throw std::invalid_argument("mesh triangle index beyond the vertices");
    }
    if (!uv.empty() && uv.size() != vertices.size())
        throw std::invalid_argument("mesh uv must be empty or one per vertex");
    _localBounds = {};
    if (!vertices.empty()) {
        // Starting from a vertex, not from the zero box, keeps the origin out of a mesh that lies
        // away from it.
        _localBounds = {vertices.front(), vertices.front()};
        for (const glm::vec3& v : vertices) {
            _localBounds.min = glm::min(_localBounds.min, v);
            _localBounds.max = glm::max(_localBounds.max, v);
        }
    }
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    _uv = std::move(uv);
    _tree.Build(_vertices, _triangles);
    ShapeChanged();
}

WorldShape MeshCollider::ShapeInWorld(const glm::mat4& localToWorld) const {
    return WorldShape::Box(localToWorld, _localBounds.Center(), _localBounds.Size());
}

bool MeshCollider::CastRay(const Ray& ray, float maxDistance, const WorldShape& shape,
                           RaycastHit& hit) const {
    float enter = 0.0f;
    float exit = 0.0f;
    if (_triangles.empty() || !shape.GetBounds().ClipRay(ray, maxDistance, enter, exit))
        return false;
    // In local space the ray keeps its parameter: t along the local direction is the
    // same distance as t along the unit world direction.
    const glm::mat4& toLocal = GetTransform().WorldToLocalMatrix();
    const glm::vec3 origin(toLocal * glm::vec4(ray.origin, 1.0f));
    // The w of 0 leaves out translation, and the result must not be normalised: at scale 2 it has
    // length 0.5, so a hit 10 world units away, 5 local ones, is still at t = 10.
    const glm::vec3 direction(toLocal * glm::vec4(ray.direction, 0.0f));

    const TriangleHit nearest = _tree.Cast(origin, direction, maxDistance);
    if (nearest.triangle < 0) return false;

    const size_t first = static_cast<size_t>(nearest.triangle) * 3;
    const glm::vec3& v0 = _vertices[_triangles[first]];
    const glm::vec3 localNormal =
        glm::cross(_vertices[_triangles[first + 1]] - v0, _vertices[_triangles[first + 2]] - v0);
    // Normals transform by the inverse transpose, which keeps them perpendicular under uneven
    // scale; toLocal is already the inverse.
    glm::vec3 normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * localNormal);
    if (glm::dot(normal, ray.direction) > 0.0f) normal = -normal;

    hit = RaycastHit{};
    hit.collider = const_cast<MeshCollider*>(this);
    hit.distance = nearest.distance;
    hit.point = ray.GetPoint(nearest.distance);
    hit.normal = normal;
    hit.triangleIndex = nearest.triangle;
    if (!_uv.empty()) {
        const float u = nearest.barycentric.x;
        const float v = nearest.barycentric.y;
        hit.textureCoord = _uv[_triangles[first]] * (1.0f - u - v) +
                           _uv[_triangles[first + 1]] * u + _uv[_triangles[first + 2]] * v;
    }
    return true;
}

}  // namespace engine
