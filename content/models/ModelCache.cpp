/*
 * Looks up shared meshes by name and builds them on the first request. The three kinds live in
 * separate maps, so a name has to be unique only within its kind.
 */
#include "content/models/ModelCache.h"

#include "platform/engine/Engine.h"

namespace content::models {

ModelCache& ModelCache::Of(engine::Engine& engine) {
    return engine.Service<ModelCache>();
}

const std::vector<MaterialMesh>& ModelCache::Meshes(
    const std::string& name, const std::function<std::vector<MaterialMesh>()>& build) {
    // The name alone decides a hit; a different `build` under a known name is ignored. The
    // returned reference stays valid as more entries are added, since unordered_map does not move
    // its elements when it grows.
    if (auto found = _meshSets.find(name); found != _meshSets.end()) return found->second;
    return _meshSets.emplace(name, build()).first->second;
}

const std::shared_ptr<engine::Mesh>& ModelCache::Mesh(
    const std::string& name, const std::function<std::shared_ptr<engine::Mesh>()>& build) {
    if (auto found = _meshes.find(name); found != _meshes.end()) return found->second;
    return _meshes.emplace(name, build()).first->second;
}

const std::shared_ptr<const engine::BlendShapeMesh>& ModelCache::BlendShapes(
    const std::string& name,
    const std::function<std::shared_ptr<const engine::BlendShapeMesh>()>& build) {
    if (auto found = _blendShapes.find(name); found != _blendShapes.end()) return found->second;
    return _blendShapes.emplace(name, build()).first->second;
}

}  // namespace content::models
