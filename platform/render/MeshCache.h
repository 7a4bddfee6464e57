#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/render/Mesh.h"

namespace render {

// A mesh on the GPU: interleaved vertices (position, normal, uv, colour) and indices in a
// vertex array whose instance attributes are pointed at draw time (see BindInstances).
struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;  // 0 for a mesh that is empty or not valid
    std::uint64_t version = 0;
    std::weak_ptr<engine::Mesh> source;
};

// The engine's meshes on the GPU, keyed by the mesh object: uploaded on first use and again
// when the mesh's version moves on, dropped once the mesh itself is gone.
class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    const GpuMesh& Get(const std::shared_ptr<engine::Mesh>& mesh);
    // Releases the GPU copies of meshes no longer alive.
    void DropDead();
    std::size_t Size() const { return _meshes.size(); }

private:
    void Upload(const engine::Mesh& mesh, GpuMesh& gpu);

    std::unordered_map<const engine::Mesh*, GpuMesh> _meshes;
    std::vector<float> _staging;
};

// Points the instance attributes (a model matrix and a colour, 80 bytes an instance) of the
// bound vertex array at `offset` bytes into the bound instance buffer.
void BindInstances(std::size_t offset);

}  // namespace render
