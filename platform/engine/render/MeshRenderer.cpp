/*
 * Settles what a renderer draws with: its material, the shader values it sees and its box in the
 * world. Enabling lists it in the engine's render world and disabling takes it off again, with the
 * slot as the link between the two.
 */
#include "platform/engine/render/MeshRenderer.h"

#include <limits>

#include "platform/engine/Transform.h"
#include "platform/engine/render/RenderWorld.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // Clearing the flag makes the next GetMaterial copy the new material.
    _ownsMaterial = false;
}

Material* MeshRenderer::GetMaterial() {
    // Only the first call copies; later ones return the same instance until another material is
    // set.
    if (_material != nullptr && !_ownsMaterial) {
        auto copy = std::make_shared<Material>(*_material);
        copy->SetName(_material->Name() + " (Instance)");
        _material = std::move(copy);
        _ownsMaterial = true;
    }
    return _material.get();
}

const ShaderValue* MeshRenderer::FindValue(std::string_view name) const {
    if (const ShaderValue* own = _propertyBlock.Find(name)) return own;
    if (_material != nullptr) {
        if (const ShaderValue* material = _material->Find(name)) return material;
    }
    // The world pointer is null while the renderer is disabled, so the globals are then found
    // through the engine.
    const RenderWorld& world = _world != nullptr ? *_world : RenderWorld::Of(GetEngine());
    return world.Globals().Find(name);
}

Bounds MeshRenderer::WorldBounds() const {
    const Transform& pose = GetTransform();
    if (_mesh == nullptr) return {pose.Position(), pose.Position()};
    const Bounds& local = _mesh->LocalBounds();
    Bounds world{glm::vec3(std::numeric_limits<float>::max()),
                 glm::vec3(std::numeric_limits<float>::lowest())};
    // Each bit of the corner number picks max or min on one axis: 5 takes max x, min y and max z.
    // All eight are needed, since a rotation can make any of them the outermost.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point((corner & 1) != 0 ? local.max.x : local.min.x,
                              (corner & 2) != 0 ? local.max.y : local.min.y,
                              (corner & 4) != 0 ? local.max.z : local.min.z);
        const glm::vec3 placed = pose.TransformPoint(point);
        world.min = glm::min(world.min, placed);
        world.max = glm::max(world.max, placed);
    }
    return world;
}

int MeshRenderer::RenderQueue() const {
    return _material != nullptr ? _material->RenderQueue() : kRenderQueueGeometry;
}

void MeshRenderer::OnEnable() {
    _world = &RenderWorld::Of(GetEngine());
    _world->_renderers.Add(*this, _slot);
}

void MeshRenderer::OnDisable() {
    // Removal needs the world pointer, so it is cleared only afterwards.
    _world->_renderers.Remove(_slot);
    _world = nullptr;
}

}  // namespace engine
