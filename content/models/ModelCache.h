#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/models/Materials.h"
#include "platform/engine/render/BlendShapeMesh.h"
#include "platform/engine/render/Mesh.h"

namespace engine {
class Engine;
}

namespace content::models {

// A mesh and the material it is drawn with: one renderer's worth, with the plainer mesh it
// casts its shadow with, if it has one.
struct MaterialMesh {
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Mesh> shadow{};
};

// The meshes and materials of the models, made once per engine and shared by every copy
// of a model, so a second plot costs no new geometry. One of the engine's services, it
// lives as long as its engine.
class ModelCache {
public:
    static ModelCache& Of(engine::Engine& engine);

    const Materials& GetMaterials() const { return _materials; }

    // The meshes stored under `name`; `build` makes them the first time only.
    const std::vector<MaterialMesh>& Meshes(
        const std::string& name, const std::function<std::vector<MaterialMesh>()>& build);
    // One mesh stored under `name`, made by `build` the first time only.
    const std::shared_ptr<engine::Mesh>& Mesh(
        const std::string& name, const std::function<std::shared_ptr<engine::Mesh>()>& build);

    // A mesh with blend shapes stored under `name`, made by `build` the first time only.
    const std::shared_ptr<const engine::BlendShapeMesh>& BlendShapes(
        const std::string& name,
        const std::function<std::shared_ptr<const engine::BlendShapeMesh>()>& build);

private:
    Materials _materials = Materials::Make();
    std::unordered_map<std::string, std::vector<MaterialMesh>> _meshSets;
    std::unordered_map<std::string, std::shared_ptr<engine::Mesh>> _meshes;
    std::unordered_map<std::string, std::shared_ptr<const engine::BlendShapeMesh>> _blendShapes;
};

}  // namespace content::models
