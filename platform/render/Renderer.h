#pragma once

#include <epoxy/gl.h>

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/GlProgram.h"
#include "platform/render/MeshCache.h"
#include "platform/render/ParticleDrawer.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/TextureCache.h"
#include "platform/render/plan/DrawPlan.h"
#include "platform/render/plan/Lighting.h"

namespace render {

// Draws an engine's render world from its main camera: the sun's shadow map, the opaque
// renderers, the sky where they leave it, the translucent renderers far to near, then the
// particles.
//
// The calls come from the frame's DrawPlan: renderers that share a mesh and a material are
// drawn with one instanced call; each instance carries its pose and its "_Color", so property
// blocks that set only a colour keep a renderer in its batch (a block with other values draws
// that renderer alone). Renderers outside the camera's view (by their world bounds) cost a
// box test and nothing more, and a frame allocates nothing once its buffers have grown to
// the scene.
//
// Needs a current OpenGL 3.3 core context for its whole life.
class Renderer {
public:
    explicit Renderer(const Lighting& lighting = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Into the bound draw framebuffer, `framebufferPixels` in size; that framebuffer is
    // bound again at the end. Without a main camera only the sky is drawn.
    void Render(engine::Engine& engine, glm::ivec2 framebufferPixels);

    const FrameStats& Stats() const { return _stats; }
    const Lighting& GetLighting() const { return _lighting; }
    const MeshCache& Meshes() const { return _meshes; }
    const TextureCache& Textures() const { return _textures; }

private:
    struct Surface {
        explicit Surface(std::string_view define);
        GlProgram program;
        GLint viewProjection, boiling, time, high, hasHigh, clipHigh, hasClipHigh, lightMatrix,
            sunDirection, sunColor, skyAmbient, groundAmbient, cameraPosition, fogColor, fogRange;
    };

    using Item = DrawPlan::Item;
    using Run = DrawPlan::Run;

    void UploadInstances();
    void DrawShadows();
    void DrawRuns(const std::vector<Item>& items, const std::vector<Run>& runs, bool translucent);
    void SetFrameUniforms(const Surface& surface);
    void SetRunUniforms(const Surface& surface, const engine::MeshRenderer& renderer,
                        SurfaceKind kind);
    void DrawSky();

    Lighting _lighting;
    std::array<std::unique_ptr<Surface>, kSurfaceKinds> _surfaces;
    GlProgram _shadowProgram;
    GLint _shadowViewProjection;
    GlProgram _skyProgram;
    GLuint _emptyVertexArray = 0;
    GLuint _instanceBuffer = 0;
    std::size_t _instanceCapacity = 0;
    ShadowMap _shadowMap;
    MeshCache _meshes;
    TextureCache _textures;
    ParticleDrawer _particles;
    DrawPlan _plan;
    FrameStats _stats;
    long _frames = 0;
};

}  // namespace render
