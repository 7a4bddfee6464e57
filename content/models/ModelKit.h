#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "content/models/ModelCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"

// Building blocks shared by the model builders.
namespace content::models {

// A placement matrix: scale, then the Euler turn (degrees), then the move.
glm::mat4 Pose(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
               const glm::vec3& scale = glm::vec3(1.0f));

// A round-topped dome, 1 across and 0.5 tall, its open base on the origin (nothing is
// ever seen from below): hills, mounds, heaps.
std::shared_ptr<engine::Mesh> DomeMesh(int segments = 24, int rings = 8);

// The still parts of a model gathered by material; each material's parts merge into one
// mesh, so the model draws with one renderer per material. A part may cast its shadow with
// a plainer shape of the same outline: its material's renderer then casts every part's
// shadow shape (the part itself where none is given).
class StaticParts {
public:
    void Add(const std::shared_ptr<engine::Material>& material, const engine::Mesh& shape,
             const glm::mat4& pose, const engine::Color& tint = engine::Color(1.0f),
             const engine::Mesh* shadow = nullptr);
    // One mesh per material, in the order the materials were first used; the parts move
    // into the meshes.
    std::vector<MaterialMesh> Build(const std::string& name) &&;

private:
    struct Group {
        std::shared_ptr<engine::Material> material;
        engine::MeshBuilder builder;
        engine::MeshBuilder shadow;
        bool plainerShadow = false;
    };
    std::vector<Group> _groups;
};

// A child object of `parent` at `position`.
engine::GameObject& Child(engine::GameObject& parent, std::string name,
                          const glm::vec3& position = glm::vec3(0.0f));

// A renderer of `mesh` with `material` on `object`.
engine::MeshRenderer& Draw(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> material);

// A child `name` of `parent` drawing the still parts `build` lays out, built once per
// engine under `name`: one renderer per material, each on a child named after it. The name
// is the cache's key, so two different models must not share one.
engine::GameObject& StaticModel(engine::GameObject& parent, const std::string& name,
                                const std::function<void(StaticParts&, const Materials&)>& build);

// Leaves the renderers of `model` drawn with one of `floors` out of the sun's shadow map:
// flat ground only receives shadows.
void CastNoShadows(engine::GameObject& model,
                   std::initializer_list<const std::shared_ptr<engine::Material>*> floors);

}  // namespace content::models
