#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/Mesh.h"

namespace engine {

// One way a mesh can deform: an offset for every vertex (and optionally for its normal),
// reached in full at weight 100.
struct BlendShape {
    std::string name;
    std::vector<glm::vec3> deltaVertices;
    // Empty, or one per vertex.
    std::vector<glm::vec3> deltaNormals;
};

// A base mesh with the shapes it can blend towards. Built once and shared by every renderer
// that deforms it, as meshes are.
struct BlendShapeMesh {
    std::shared_ptr<Mesh> base;
    std::vector<BlendShape> shapes;

    // The index of the shape named `name`, or -1.
    int IndexOf(std::string_view name) const;
    // A shape whose target is `target`, a mesh with the base's vertices moved (same count,
    // same order). Returns its index.
    int AddShapeTo(std::string name, const Mesh& target);
};

// Writes into `out` the base mesh with each shape added in at its weight (0..100, one per
// shape; missing weights count as 0). `out` takes the base's triangles, uv and colours, so
// a renderer may draw it as it draws any mesh.
void BlendInto(const BlendShapeMesh& source, const std::vector<float>& weights, Mesh& out);

}  // namespace engine
