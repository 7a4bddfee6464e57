#include "platform/engine/physics/MeshCollider.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/Transform.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<unsigned> triangles,
                           std::vector<glm::vec2> uv) {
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
        _localBounds = {vertices.front(), vertices.front()};
        for (const glm::vec3& v : vertices) {
            _localBounds.min = glm::min(_localBounds.min, v);
            _localBounds.max = glm::max(_localBounds.max, v);
        }
    }
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    _uv = std::move(uv);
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
    const glm::vec3 direction(toLocal * glm::vec4(ray.direction, 0.0f));

    float nearest = maxDistance;
    int nearestTriangle = -1;
    glm::vec2 nearestBarycentric(0.0f);
    for (size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        const glm::vec3& v0 = _vertices[_triangles[i]];
        const glm::vec3 edge1 = _vertices[_triangles[i + 1]] - v0;
        const glm::vec3 edge2 = _vertices[_triangles[i + 2]] - v0;
        const glm::vec3 p = glm::cross(direction, edge2);
        const float determinant = glm::dot(edge1, p);
        if (std::abs(determinant) < 1e-12f)
            continue;  // parallel to the triangle, or a degenerate one
        const float inverse = 1.0f / determinant;
        const glm::vec3 s = origin - v0;
        const float u = glm::dot(s, p) * inverse;
        if (u < 0.0f || u > 1.0f) continue;
        const glm::vec3 q = glm::cross(s, edge1);
        const float v = glm::dot(direction, q) * inverse;
        if (v < 0.0f || u + v > 1.0f) continue;
        const float t = glm::dot(edge2, q) * inverse;
        if (t < 0.0f || t > nearest) continue;
        nearest = t;
        nearestTriangle = static_cast<int>(i / 3);
        nearestBarycentric = {u, v};
    }
    if (nearestTriangle < 0) return false;

    const size_t first = static_cast<size_t>(nearestTriangle) * 3;
    const glm::vec3& v0 = _vertices[_triangles[first]];
    const glm::vec3 localNormal =
        glm::cross(_vertices[_triangles[first + 1]] - v0, _vertices[_triangles[first + 2]] - v0);
    glm::vec3 normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * localNormal);
    if (glm::dot(normal, ray.direction) > 0.0f) normal = -normal;

    hit = RaycastHit{};
    hit.collider = const_cast<MeshCollider*>(this);
    hit.distance = nearest;
    hit.point = ray.GetPoint(nearest);
    hit.normal = normal;
    hit.triangleIndex = nearestTriangle;
    if (!_uv.empty()) {
        const float u = nearestBarycentric.x;
        const float v = nearestBarycentric.y;
        hit.textureCoord = _uv[_triangles[first]] * (1.0f - u - v) +
                           _uv[_triangles[first + 1]] * u + _uv[_triangles[first + 2]] * v;
    }
    return true;
}

}  // namespace engine
