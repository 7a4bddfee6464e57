#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/engine/physics/Bounds.h"
#include "platform/engine/render/Color.h"

namespace engine {

// Triangles over a list of vertices, each vertex with a position and, optionally, a normal,
// a texture coordinate and a colour. Meshes are shared by pointer between the renderers
// (and colliders) that use them; changing one changes what all of them draw.
//
// Winding: for a triangle (a, b, c), cross(b - a, c - a) points to its front, the side its
// normals face.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    const std::vector<glm::vec3>& Normals() const { return _normals; }
    const std::vector<glm::vec2>& Uv() const { return _uv; }
    const std::vector<Color>& Colors() const { return _colors; }
    // Three vertex indices per triangle.
    const std::vector<std::uint32_t>& Triangles() const { return _triangles; }

    void SetVertices(std::vector<glm::vec3> vertices);
    void SetNormals(std::vector<glm::vec3> normals);
    void SetUv(std::vector<glm::vec2> uv);
    void SetColors(std::vector<Color> colors);
    void SetTriangles(std::vector<std::uint32_t> triangles);

    // The box around the vertices, in the mesh's own space (a point at the origin without any).
    const Bounds& LocalBounds() const { return _bounds; }

    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    int TriangleCount() const { return static_cast<int>(_triangles.size() / 3); }

    // True when each optional attribute is either absent or given for every vertex, the
    // indices come in threes and every index names a vertex.
    bool IsValid() const;

    // Normals from the triangles of a valid mesh: each vertex takes the sum of the faces
    // around it, weighted by their area, then normalised.
    void RecalculateNormals();

    // Grows with every change, so that whatever draws the mesh knows when to upload it again.
    std::uint64_t Version() const { return _version; }

private:
    std::string _name;
    std::vector<glm::vec3> _vertices;
    Bounds _bounds;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec2> _uv;
    std::vector<Color> _colors;
    std::vector<std::uint32_t> _triangles;
    std::uint64_t _version = 0;
};

}  // namespace engine
