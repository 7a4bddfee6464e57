#include "platform/render/Renderer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/Transform.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/render/RenderWorld.h"
#include "platform/engine/render/Shaders.h"
#include "platform/render/ShaderSources.h"

namespace render {
namespace {

// Unit 0 is left to each run's main texture, so the shadow map can stay bound for the whole frame.
constexpr GLint kShadowUnit = 1;
// Dead meshes and textures are released this often (frames), not every frame.
constexpr long kSweepFrames = 120;

// The shaders' gamma (2).
glm::vec3 ToLinear(const glm::vec3& color) {
    // Squaring stands in for the sRGB curve: 0.5 becomes 0.25.
    return color * color;
}

// Leaves value untouched when the name is missing or holds another type; FloatOr relies on this
// for its fallback.
bool FindFloat(const engine::MeshRenderer& renderer, std::string_view name, float& value) {
    const engine::ShaderValue* found = renderer.FindValue(name);
    if (found == nullptr || !std::holds_alternative<float>(*found)) return false;
    value = std::get<float>(*found);
    return true;
}

float FloatOr(const engine::MeshRenderer& renderer, std::string_view name, float fallback) {
    float value = fallback;
    FindFloat(renderer, name, value);
    return value;
}

}  // namespace

// A uniform that a variant lacks gets location -1, and GL silently ignores writes to it, so one
// struct serves every kind of surface.
Renderer::Surface::Surface(std::string_view define)
    : program(glsl::kSurfaceVertex, glsl::kSurfaceFragment, define),
      viewProjection(program.Uniform("u_viewProjection")),
      boiling(program.Uniform("u_boiling")),
      time(program.Uniform("u_time")),
      high(program.Uniform("u_high")),
      hasHigh(program.Uniform("u_hasHigh")),
      clipHigh(program.Uniform("u_clipHigh")),
      hasClipHigh(program.Uniform("u_hasClipHigh")),
      lightMatrix(program.Uniform("u_lightViewProjection")),
      sunDirection(program.Uniform("u_sunDirection")),
      sunColor(program.Uniform("u_sunColor")),
      skyAmbient(program.Uniform("u_skyAmbient")),
      groundAmbient(program.Uniform("u_groundAmbient")),
      cameraPosition(program.Uniform("u_cameraPosition")),
      fogColor(program.Uniform("u_fogColor")),
      fogRange(program.Uniform("u_fogRange")) {
    glUseProgram(program.Id());
    glUniform1i(program.Uniform("u_mainTexture"), 0);
    glUniform1i(program.Uniform("u_shadowMap"), kShadowUnit);
    glUseProgram(0);
}

Renderer::Renderer(const Lighting& lighting)
    : _lighting(lighting),
      _shadowProgram(glsl::kShadowVertex, glsl::kShadowFragment),
      _shadowViewProjection(_shadowProgram.Uniform("u_viewProjection")),
      _skyProgram(glsl::kSkyVertex, glsl::kSkyFragment),
      _shadowMap(lighting.shadowMapSize) {
    static_assert(glsl::kSurfaceDefines.size() == kSurfaceKinds,
                  "a define for each kind of surface");
    for (int kind = 0; kind < kSurfaceKinds; ++kind)
        _surfaces[static_cast<std::size_t>(kind)] =
            std::make_unique<Surface>(glsl::kSurfaceDefines[static_cast<std::size_t>(kind)]);
    glGenVertexArrays(1, &_emptyVertexArray);
    glGenBuffers(1, &_instanceBuffer);
}

Renderer::~Renderer() {
    glDeleteVertexArrays(1, &_emptyVertexArray);
    glDeleteBuffers(1, &_instanceBuffer);
}

void Renderer::Render(engine::Engine& engine, glm::ivec2 framebufferPixels) {
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);

    glViewport(0, 0, framebufferPixels.x, framebufferPixels.y);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    const engine::Camera* camera = engine.Cameras().MainCamera();
    if (camera == nullptr) {
        _plan.MakeEmpty();
        _stats = _plan.Stats();
        DrawSky();
    } else {
        const engine::RenderWorld& world = engine::RenderWorld::Of(engine);
        _plan.Make(world, *camera, _lighting);
        _stats = _plan.Stats();
        UploadInstances();

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        DrawShadows();
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glViewport(0, 0, framebufferPixels.x, framebufferPixels.y);

        // The engine's world is left-handed and its view matrix mirrors it into GL's
        // right-handed view space, so front faces come out clockwise on the screen.
        glFrontFace(glm::determinant(glm::mat3(_plan.View())) < 0.0f ? GL_CW : GL_CCW);
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, _shadowMap.DepthTexture());
        glActiveTexture(GL_TEXTURE0);
        for (const auto& surface : _surfaces)
            SetFrameUniforms(*surface);
        DrawRuns(_plan.Opaque(), _plan.OpaqueRuns(), false);
        // After the opaque world, so only the pixels it leaves are shaded as sky.
        DrawSky();
        DrawRuns(_plan.Translucent(), _plan.TranslucentRuns(), true);
        _particles.Draw(world.Emitters(), _plan.ViewProjection(), _plan.View(), _textures);
        CountParticles(world.Emitters(), _stats);
        glFrontFace(GL_CCW);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    glBindVertexArray(0);
    glUseProgram(0);
    if (++_frames % kSweepFrames == 0) {
        _meshes.DropDead();
        _textures.DropDead();
    }
}

void Renderer::UploadInstances() {
    const std::vector<float>& instances = _plan.Instances();
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t bytes = instances.size() * sizeof(float);
    if (bytes > _instanceCapacity) {
        _instanceCapacity = std::max(bytes, _instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr,
                     GL_STREAM_DRAW);
    }
    if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
    }
}

void Renderer::DrawShadows() {
    _shadowMap.BeginPass();
    if (_plan.CasterRuns().empty()) return;
    glUseProgram(_shadowProgram.Id());
    const glm::mat4& light = _plan.LightViewProjection();
    glUniformMatrix4fv(_shadowViewProjection, 1, GL_FALSE, glm::value_ptr(light));
    // Slope-scaled offset keeps lit faces from shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    for (const Run& run : _plan.CasterRuns()) {
        const GpuMesh& gpu = _meshes.Get(*_plan.Casters()[run.first].mesh);
        if (gpu.indexCount == 0) continue;
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        BindInstances(run.instanceOffset);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(run.count));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::DrawRuns(const std::vector<Item>& items, const std::vector<Run>& runs,
                        bool translucent) {
    // Closed meshes show their front only: a ghost blends once, not once per side.
    glEnable(GL_CULL_FACE);
    glDepthMask(translucent ? GL_FALSE : GL_TRUE);
    for (const Run& run : runs) {
        const Item& item = items[run.first];
        const GpuMesh& gpu = _meshes.Get(*item.mesh);
        if (gpu.indexCount == 0) continue;
        const Surface& surface = *_surfaces[static_cast<std::size_t>(item.kind)];
        glUseProgram(surface.program.Id());
        SetRunUniforms(surface, *item.renderer, item.kind);
        const bool blended =
            translucent || item.kind == SurfaceKind::Ghost || item.kind == SurfaceKind::Water;
        if (blended) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        BindInstances(run.instanceOffset);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(run.count));
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void Renderer::SetFrameUniforms(const Surface& surface) {
    glUseProgram(surface.program.Id());
    glUniformMatrix4fv(surface.viewProjection, 1, GL_FALSE, glm::value_ptr(_plan.ViewProjection()));
    glUniformMatrix4fv(surface.lightMatrix, 1, GL_FALSE,
                       glm::value_ptr(_plan.LightViewProjection()));
    const glm::vec3 towardsSun = glm::normalize(_lighting.towardsSun);
    const glm::vec3 sun = ToLinear(_lighting.sunColor) * _lighting.sunIntensity;
    const glm::vec3 sky = ToLinear(_lighting.skyAmbient);
    const glm::vec3 ground = ToLinear(_lighting.groundAmbient);
    const glm::vec3 fog = ToLinear(_lighting.horizon);
    glUniform3fv(surface.sunDirection, 1, glm::value_ptr(towardsSun));
    glUniform3fv(surface.sunColor, 1, glm::value_ptr(sun));
    glUniform3fv(surface.skyAmbient, 1, glm::value_ptr(sky));
    glUniform3fv(surface.groundAmbient, 1, glm::value_ptr(ground));
    glUniform3fv(surface.cameraPosition, 1, glm::value_ptr(_plan.Eye()));
    glUniform3fv(surface.fogColor, 1, glm::value_ptr(fog));
    glUniform2f(surface.fogRange, _lighting.fogStart, _lighting.fogEnd);
}

void Renderer::SetRunUniforms(const Surface& surface, const engine::MeshRenderer& renderer,
                              SurfaceKind kind) {
    std::shared_ptr<engine::Texture> texture;
    if (const engine::ShaderValue* found = renderer.FindValue(engine::Material::kMainTexture);
        found != nullptr && std::holds_alternative<std::shared_ptr<engine::Texture>>(*found)) {
        texture = std::get<std::shared_ptr<engine::Texture>>(*found);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _textures.Get(texture));
    if (kind == SurfaceKind::Water) {
        float high = 0.0f;
        glUniform1f(surface.hasHigh, FindFloat(renderer, "High", high) ? 1.0f : 0.0f);
        glUniform1f(surface.high, high);
        float clip = 0.0f;
        glUniform1f(surface.hasClipHigh, FindFloat(renderer, "_High", clip) ? 1.0f : 0.0f);
        glUniform1f(surface.clipHigh, clip);
        glUniform1f(surface.boiling, FloatOr(renderer, "Boiling", 0.0f));
        glUniform1f(surface.time, FloatOr(renderer, "Time", 0.0f));
    } else if (kind == SurfaceKind::Mortar) {
        glUniform1f(surface.boiling, FloatOr(renderer, "_BoilingCement", 0.0f));
        glUniform1f(surface.time, FloatOr(renderer, "TimeCement", 0.0f));
    }
}

void Renderer::DrawSky() {
    // At the far plane: drawn where the depth buffer still holds its clear value.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(_skyProgram.Id());
    glUniform3fv(_skyProgram.Uniform("u_zenith"), 1, glm::value_ptr(_lighting.zenith));
    glUniform3fv(_skyProgram.Uniform("u_horizon"), 1, glm::value_ptr(_lighting.horizon));
    glBindVertexArray(_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace render
