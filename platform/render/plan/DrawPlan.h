#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/render/plan/FrameStats.h"
#include "platform/render/plan/Lighting.h"

namespace engine {
class Camera;
class ParticleEmitter;
class RenderWorld;
}  // namespace engine

namespace render {

// The shader family a renderer's material asks for.
enum class SurfaceKind { Standard, Ghost, Water, Mortar, Unlit };
inline constexpr int kSurfaceKinds = 5;

// What a frame of the render world draws, and in which calls, worked out on the processor
// alone: the renderers the camera sees and those that cast into the sun's map, sorted into
// runs of one instanced call each, with every instance's pose and "_Color". The renderer
// issues these calls; a run without a window makes the same plan to count what a frame
// would cost (Stats).
//
// Renderers that share a mesh and a material make one run; a property block with more than
// a colour draws its renderer alone. A caster draws its shadow mesh when it has one. Runs
// of a mesh without triangles draw nothing and are left out. A frame allocates nothing
// once the lists have grown to the scene.
class DrawPlan {
public:
    struct Item {
        const engine::MeshRenderer* renderer;
        const engine::Material* material;
        // The mesh drawn: the renderer's own, or its shadow mesh in the shadow pass.
        const std::shared_ptr<engine::Mesh>* mesh;
        SurfaceKind kind;
        int queue;
        float depth;  // along the camera's view
        bool alone;   // its property block holds more than a colour
    };

    struct Run {
        std::size_t first;
        std::size_t count;
        std::size_t instanceOffset;  // bytes
    };

    // Every instance is a model matrix and a colour.
    static constexpr std::size_t kFloatsPerInstance = 20;

    // Plans the frame `camera` shows of `world`.
    void Make(const engine::RenderWorld& world, const engine::Camera& camera,
              const Lighting& lighting);
    // A frame without a camera: the sky alone.
    void MakeEmpty();

    const glm::mat4& ViewProjection() const { return _viewProjection; }
    const glm::mat4& View() const { return _view; }
    const glm::vec3& Eye() const { return _eye; }
    const glm::mat4& LightViewProjection() const { return _lightViewProjection; }

    const std::vector<Item>& Casters() const { return _casters; }
    const std::vector<Item>& Opaque() const { return _opaque; }
    const std::vector<Item>& Translucent() const { return _translucent; }
    const std::vector<Run>& CasterRuns() const { return _casterRuns; }
    const std::vector<Run>& OpaqueRuns() const { return _opaqueRuns; }
    const std::vector<Run>& TranslucentRuns() const { return _translucentRuns; }
    const std::vector<float>& Instances() const { return _instances; }

    // The sky, the shadow map and the meshes; particles are added by CountParticles.
    const FrameStats& Stats() const { return _stats; }

private:
    void Gather(const engine::RenderWorld& world);
    // Splits sorted items into runs drawn by one call each and writes their instances.
    void MakeRuns(const std::vector<Item>& items, std::vector<Run>& runs, bool byMeshOnly,
                  bool shadow);

    glm::mat4 _view{1.0f};
    glm::mat4 _viewProjection{1.0f};
    glm::mat4 _lightViewProjection{1.0f};
    glm::vec3 _eye{0.0f};
    glm::vec3 _forward{0.0f, 0.0f, 1.0f};
    std::vector<Item> _opaque;
    std::vector<Item> _translucent;
    std::vector<Item> _casters;
    std::vector<Run> _opaqueRuns;
    std::vector<Run> _translucentRuns;
    std::vector<Run> _casterRuns;
    std::vector<float> _instances;
    FrameStats _stats;
};

// Adds what drawing the emitters' particles costs: a call for each emitter with particles,
// two triangles a particle.
void CountParticles(const std::vector<engine::ParticleEmitter*>& emitters, FrameStats& stats);

}  // namespace render
