/*
 * Keeps one GPU copy per mesh object and refreshes it when the mesh changes. Get looks the copy up
 * and calls Upload when it is new, stale or left by another mesh; DropDead and the destructor
 * release the GL objects. Vertex arrays record the per-vertex layout once, while BindInstances
 * points the per-instance part before each draw.
 */
#include "platform/render/MeshCache.h"

#include <glm/glm.hpp>

namespace render {
namespace {

constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4
constexpr GLsizei kVertexStride = kFloatsPerVertex * sizeof(float);
// A 4x4 matrix and a colour: 16 + 4 floats, 80 bytes. Whoever fills the instance buffer must pack
// it exactly so.
constexpr GLsizei kInstanceStride = 20 * sizeof(float);

// GL takes an offset into the bound buffer through a pointer parameter.
const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void Release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
}

}  // namespace

MeshCache::~MeshCache() {
    for (auto& [key, gpu] : _meshes)
        Release(gpu);
}

const GpuMesh& MeshCache::Get(const std::shared_ptr<engine::Mesh>& mesh) {
    // The mesh must not be null. A first lookup inserts an entry whose vertexArray is 0, which
    // forces the upload below. The returned reference survives later insertions but not DropDead
    // erasing its entry.
    GpuMesh& gpu = _meshes[mesh.get()];
    // A new mesh may live where a dead one did: its weak pointer then no longer leads here.
    const bool sameMesh =
        !gpu.source.owner_before(mesh) && !mesh.owner_before(gpu.source) && !gpu.source.expired();
    // When a new mesh took over a dead one's address, the old GL objects are reused and refilled.
    if (gpu.vertexArray == 0 || !sameMesh || gpu.version != mesh->Version()) {
        gpu.source = mesh;
        Upload(*mesh, gpu);
    }
    return gpu;
}

void MeshCache::DropDead() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.source.expired()) {
            Release(it->second);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Upload(const engine::Mesh& mesh, GpuMesh& gpu) {
    // Recorded before the validity check, so an invalid mesh is not tried again until its version
    // changes.
    gpu.version = mesh.Version();
    if (gpu.vertexArray == 0) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        // The vertex array remembers the index buffer binding but not the GL_ARRAY_BUFFER one,
        // which is why the branch for existing meshes binds the vertex buffer again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        const GLint sizes[] = {3, 3, 2, 4};
        std::size_t offset = 0;
        // Offsets run 0, 12, 24 and 32 bytes, within a stride of 48.
        for (GLuint attribute = 0; attribute < 4; ++attribute) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, kVertexStride,
                                  ByteOffset(offset));
            offset += static_cast<std::size_t>(sizes[attribute]) * sizeof(float);
        }
        // Locations 4 to 8 advance once per instance. Their pointers are not set here;
        // BindInstances must do so before a draw.
        for (GLuint attribute = 4; attribute < 9; ++attribute) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribDivisor(attribute, 1);
        }
    } else {
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    }
    if (!mesh.IsValid() || mesh.TriangleCount() == 0) {
        // The buffers may still hold older data; a count of 0 tells the drawing code to skip the
        // mesh.
        gpu.indexCount = 0;
        glBindVertexArray(0);
        return;
    }
    // Missing attributes take their defaults: facing up, uv 0, white.
    const auto count = static_cast<std::size_t>(mesh.VertexCount());
    _staging.assign(count * kFloatsPerVertex, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &_staging[i * kFloatsPerVertex];
        const glm::vec3& p = mesh.Vertices()[i];
        // An attribute array that is not empty is indexed by vertex, so it needs an entry for each
        // one.
        const glm::vec3 n = mesh.Normals().empty() ? glm::vec3(0, 1, 0) : mesh.Normals()[i];
        const glm::vec2 uv = mesh.Uv().empty() ? glm::vec2(0.0f) : mesh.Uv()[i];
        const engine::Color c = mesh.Colors().empty() ? engine::Color(1.0f) : mesh.Colors()[i];
        const float values[kFloatsPerVertex] = {p.x,  p.y,  p.z, n.x, n.y, n.z,
                                                uv.x, uv.y, c.r, c.g, c.b, c.a};
        std::copy(values, values + kFloatsPerVertex, v);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_staging.size() * sizeof(float)),
                 _staging.data(), GL_STATIC_DRAW);
    const auto& triangles = mesh.Triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(triangles.size() * sizeof(std::uint32_t)),
                 triangles.data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<GLsizei>(triangles.size());
    glBindVertexArray(0);
}

// A matrix attribute takes four locations, one per column, and the colour follows at byte 64. For
// a run starting at instance 3 the offset is 240, so its colour is read from byte 304. The
// pointers capture the buffer bound to GL_ARRAY_BUFFER at this moment, so the instance buffer must
// be bound first.
void BindInstances(std::size_t offset) {
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                              ByteOffset(offset + column * 4 * sizeof(float)));
    }
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                          ByteOffset(offset + 16 * sizeof(float)));
}

}  // namespace render
