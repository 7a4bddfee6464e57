#include "content/models/ModelCache.h"

#include "platform/engine/Engine.h"

namespace content::models {

ModelCache& ModelCache::Of(engine::Engine& engine) {
    // Weak entries: a cache dies with the frame hooks of its engine, and an engine made
    // later at the same address finds its entry expired and gets a new cache.
    static std::unordered_map<const engine::Engine*, std::weak_ptr<ModelCache>> caches;
    if (auto found = caches.find(&engine); found != caches.end()) {
        if (auto cache = found->second.lock()) return *cache;
    }
    std::erase_if(caches, [](const auto& entry) { return entry.second.expired(); });
    auto cache = std::make_shared<ModelCache>();
    caches[&engine] = cache;
    engine.AddFrameHook([cache](float) {});
    return *cache;
}

const std::vector<MaterialMesh>& ModelCache::Meshes(
    const std::string& name, const std::function<std::vector<MaterialMesh>()>& build) {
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
