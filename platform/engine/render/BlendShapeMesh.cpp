/*
 * Stores each blend shape as differences from a base mesh and adds them, scaled by weight, into an
 * output mesh. AddShapeTo works out the differences once, so blending no longer needs the target
 * meshes. BlendInto starts from fresh copies of the base arrays on each call, so weights never
 * build up from one blend to the next.
 */
#include "platform/engine/render/BlendShapeMesh.h"

#include <glm/geometric.hpp>
#include <stdexcept>

namespace engine {

int BlendShapeMesh::IndexOf(std::string_view name) const {
    // When several shapes share a name, the first one added is found.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int BlendShapeMesh::AddShapeTo(std::string name, const Mesh& target) {
    if (base == nullptr || target.VertexCount() != base->VertexCount()) {
        throw std::invalid_argument("a blend shape's target must have the base's vertices");
    }
    BlendShape shape{std::move(name), {}, {}};
    const auto& from = base->Vertices();
    shape.deltaVertices.reserve(from.size());
    for (std::size_t i = 0; i < from.size(); ++i)
        shape.deltaVertices.push_back(target.Vertices()[i] - from[i]);
    // If either mesh lacks normals the deltas stay empty, and BlendInto then moves only the
    // positions for this shape.
    if (!base->Normals().empty() && target.Normals().size() == from.size()) {
        shape.deltaNormals.reserve(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
            shape.deltaNormals.push_back(target.Normals()[i] - base->Normals()[i]);
    }
    shapes.push_back(std::move(shape));
    return static_cast<int>(shapes.size()) - 1;
}

void BlendInto(const BlendShapeMesh& source, const std::vector<float>& weights, Mesh& out) {
    const Mesh& base = *source.base;
    std::vector<glm::vec3> vertices = base.Vertices();
    std::vector<glm::vec3> normals = base.Normals();
    bool normalsMoved = false;
    for (std::size_t s = 0; s < source.shapes.size() && s < weights.size(); ++s) {
        // A weight of 25 gives t = 0.25, so a delta of (0, 4, 0) lifts its vertex by 1.
        const float t = weights[s] / 100.0f;
        if (t == 0.0f) continue;
        const BlendShape& shape = source.shapes[s];
        for (std::size_t i = 0; i < vertices.size() && i < shape.deltaVertices.size(); ++i)
            vertices[i] += t * shape.deltaVertices[i];
        if (shape.deltaNormals.size() == normals.size() && !normals.empty()) {
            for (std::size_t i = 0; i < normals.size(); ++i)
                normals[i] += t * shape.deltaNormals[i];
            normalsMoved = true;
        }
    }
    // Sums of normals are no longer unit length. Those that cancel out point up rather than divide
    // by almost zero.
    if (normalsMoved) {
        for (glm::vec3& n : normals) {
            const float length = glm::length(n);
            n = length > 1e-6f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
        }
    }
    // Topology first, so the mesh is valid again once the vertices are in.
    if (out.TriangleCount() != base.TriangleCount() || out.VertexCount() != base.VertexCount()) {
        // The indices are emptied first and refilled last, so none points past the vertex list
        // while the arrays are being exchanged.
        out.SetTriangles({});
        out.SetUv(base.Uv());
        out.SetColors(base.Colors());
        out.SetNormals({});
        out.SetVertices(std::move(vertices));
        out.SetNormals(std::move(normals));
        out.SetTriangles(base.Triangles());
        return;
    }
    out.SetVertices(std::move(vertices));
    out.SetNormals(std::move(normals));
}

}  // namespace engine
