/*
 * Replaces a mesh's arrays whole, counting each replacement in the version. The setters do not
 * compare array sizes, so a mesh may be inconsistent while it is being rebuilt; IsValid checks the
 * finished result. The bounds follow the vertices alone.
 */
#include "platform/engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    _vertices = std::move(vertices);
    _bounds = {};
    // Starting from the first vertex keeps the origin out of the box: vertices at x = 5 and x = 7
    // give 5 to 7, not 0 to 7.
    if (!_vertices.empty()) _bounds = {_vertices.front(), _vertices.front()};
    for (const glm::vec3& vertex : _vertices) {
        _bounds.min = glm::min(_bounds.min, vertex);
        _bounds.max = glm::max(_bounds.max, vertex);
    }
    ++_version;
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    _normals = std::move(normals);
    ++_version;
}

void Mesh::SetUv(std::vector<glm::vec2> uv) {
    _uv = std::move(uv);
    ++_version;
}

void Mesh::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    ++_version;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    _triangles = std::move(triangles);
    ++_version;
}

bool Mesh::IsValid() const {
    const std::size_t count = _vertices.size();
    const auto absentOrComplete = [count](std::size_t size) { return size == 0 || size == count; };
    if (!absentOrComplete(_normals.size()) || !absentOrComplete(_uv.size()) ||
        !absentOrComplete(_colors.size())) {
        return false;
    }
    if (_triangles.size() % 3 != 0) return false;
    return std::all_of(_triangles.begin(), _triangles.end(),
                       [count](std::uint32_t index) { return index < count; });
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> normals(_vertices.size(), glm::vec3(0.0f));
    // Indices are used unchecked, hence the need for a valid mesh. A right triangle with legs 2
    // and 3 adds a vector of length 6 to each of its corners.
    for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        const std::uint32_t a = _triangles[i];
        const std::uint32_t b = _triangles[i + 1];
        const std::uint32_t c = _triangles[i + 2];
        // The cross product's length is twice the area: the weighting comes for free.
        const glm::vec3 face = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (glm::vec3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex without triangles, or whose faces cancel out, gets an upward normal instead of
        // a division by zero.
        normal = length > 0.0f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    SetNormals(std::move(normals));
}

}  // namespace engine
