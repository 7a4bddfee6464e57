#include "platform/render/plan/DrawPlan.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/Transform.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/render/RenderWorld.h"
#include "platform/engine/render/Shaders.h"
#include "platform/render/plan/Frustum.h"
#include "platform/render/plan/SunView.h"

namespace render {
namespace {

// The sky is one triangle over the whole screen.
constexpr int kSkyTriangles = 1;

bool OnlyColour(const engine::ShaderValues& block) {
    const auto& all = block.All();
    return all.empty() || (all.size() == 1 && all.front().first == engine::Material::kMainColor);
}

SurfaceKind KindOf(const std::string& shader) {
    if (shader == engine::shaders::kGhost) return SurfaceKind::Ghost;
    if (shader == engine::shaders::kWater) return SurfaceKind::Water;
    if (shader == engine::shaders::kMortar) return SurfaceKind::Mortar;
    if (shader == engine::shaders::kUnlit) return SurfaceKind::Unlit;
    return SurfaceKind::Standard;
}

const engine::Material& FallbackMaterial() {
    static const engine::Material fallback;
    return fallback;
}

}  // namespace

void DrawPlan::MakeEmpty() {
    _opaque.clear();
    _translucent.clear();
    _casters.clear();
    _opaqueRuns.clear();
    _translucentRuns.clear();
    _casterRuns.clear();
    _instances.clear();
    _stats = {};
    _stats.drawCalls = 1;
    _stats.triangles = kSkyTriangles;
}

void DrawPlan::Make(const engine::RenderWorld& world, const engine::Camera& camera,
                    const Lighting& lighting) {
    MakeEmpty();
    _view = camera.ViewMatrix();
    _viewProjection = camera.ProjectionMatrix() * _view;
    const glm::mat4 cameraToWorld = glm::inverse(_view);
    _eye = glm::vec3(cameraToWorld[3]);
    _forward = -glm::vec3(cameraToWorld[2]);
    _lightViewProjection = SunViewProjection(
        cameraToWorld, camera.FieldOfView(), camera.Aspect(), camera.NearClipPlane(),
        std::min(camera.FarClipPlane(), lighting.shadowDistance),
        glm::normalize(lighting.towardsSun));

    Gather(world);
    MakeRuns(_casters, _casterRuns, true, true);
    MakeRuns(_opaque, _opaqueRuns, false, false);
    MakeRuns(_translucent, _translucentRuns, false, false);
}

void DrawPlan::Gather(const engine::RenderWorld& world) {
    const Frustum seen(_viewProjection);
    const Frustum lit(_lightViewProjection);
    for (const engine::MeshRenderer* renderer : world.Renderers()) {
        if (renderer->SharedMesh() == nullptr) continue;
        const engine::Material* material = renderer->SharedMaterial() != nullptr
                                               ? renderer->SharedMaterial().get()
                                               : &FallbackMaterial();
        const SurfaceKind kind = KindOf(material->Shader());
        const engine::Bounds bounds = renderer->WorldBounds();
        const Item item{renderer,
                        material,
                        &renderer->SharedMesh(),
                        kind,
                        material->RenderQueue(),
                        glm::dot(bounds.Center() - _eye, _forward),
                        !OnlyColour(renderer->PropertyBlock())};
        const bool translucent = material->IsTransparent();
        if (!translucent && renderer->CastShadows() &&
            (kind == SurfaceKind::Standard || kind == SurfaceKind::Mortar) &&
            lit.Intersects(bounds)) {
            Item caster = item;
            if (renderer->ShadowMesh() != nullptr) caster.mesh = &renderer->ShadowMesh();
            _casters.push_back(caster);
        }
        if (!seen.Intersects(bounds)) {
            ++_stats.renderersCulled;
            continue;
        }
        ++_stats.renderersDrawn;
        (translucent ? _translucent : _opaque).push_back(item);
    }

    const auto batchOrder = [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.kind != b.kind) return a.kind < b.kind;
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh->get() != b.mesh->get()) return a.mesh->get() < b.mesh->get();
        // Renderers drawn alone after the batch they would otherwise split.
        if (a.alone != b.alone) return b.alone;
        return a.renderer < b.renderer;
    };
    std::sort(_opaque.begin(), _opaque.end(), batchOrder);
    std::sort(_casters.begin(), _casters.end(),
              [](const Item& a, const Item& b) { return a.mesh->get() < b.mesh->get(); });
    // Far to near; equal neighbours still share a draw.
    std::sort(_translucent.begin(), _translucent.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.depth > b.depth;
    });
}

void DrawPlan::MakeRuns(const std::vector<Item>& items, std::vector<Run>& runs, bool byMeshOnly,
                        bool shadow) {
    for (std::size_t i = 0; i < items.size();) {
        const engine::Mesh* mesh = items[i].mesh->get();
        std::size_t end = i + 1;
        if (!items[i].alone || byMeshOnly) {
            while (end < items.size() && items[end].mesh->get() == mesh &&
                   (byMeshOnly || (!items[end].alone && items[end].material == items[i].material &&
                                   items[end].kind == items[i].kind))) {
                ++end;
            }
        }
        const long triangles = static_cast<long>(mesh->TriangleCount());
        if (triangles == 0) {
            i = end;
            continue;
        }
        runs.push_back({i, end - i, _instances.size() * sizeof(float)});
        for (std::size_t k = i; k < end; ++k) {
            const engine::MeshRenderer& renderer = *items[k].renderer;
            const float* matrix = glm::value_ptr(renderer.GetTransform().LocalToWorldMatrix());
            _instances.insert(_instances.end(), matrix, matrix + 16);
            glm::vec4 color(1.0f);
            if (const engine::ShaderValue* found = renderer.FindValue(engine::Material::kMainColor);
                found != nullptr && std::holds_alternative<glm::vec4>(*found)) {
                color = std::get<glm::vec4>(*found);
            }
            _instances.insert(_instances.end(), {color.r, color.g, color.b, color.a});
        }
        const long drawn = triangles * static_cast<long>(end - i);
        ++_stats.drawCalls;
        _stats.triangles += drawn;
        if (shadow) {
            ++_stats.shadowDrawCalls;
            _stats.shadowTriangles += drawn;
        }
        i = end;
    }
}

void CountParticles(const std::vector<engine::ParticleEmitter*>& emitters, FrameStats& stats) {
    for (const engine::ParticleEmitter* emitter : emitters) {
        const int count = emitter->ParticleCount();
        if (count == 0) continue;
        ++stats.drawCalls;
        stats.triangles += 2L * count;
        stats.particlesDrawn += count;
    }
}

}  // namespace render
