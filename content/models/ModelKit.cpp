#include "content/models/ModelKit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <utility>

#include "platform/engine/Engine.h"

namespace content::models {

glm::mat4 Pose(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    return glm::translate(glm::mat4(1.0f), position) *
           glm::mat4_cast(engine::QuatFromEuler(eulerDegrees)) * glm::scale(glm::mat4(1.0f), scale);
}

std::shared_ptr<engine::Mesh> DomeMesh(int segments, int rings) {
    std::vector<glm::vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        // Walks a quarter circle from (0.5, 0) on the rim to (0, 0.5) at the top, 11.25 degrees a
        // step with 8 rings. `rings` divides here, so it must be at least 1.
        const float angle =
            0.5f * std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        profile.emplace_back(0.5f * std::cos(angle), 0.5f * std::sin(angle));
    }
    profile.back().x = 0.0f;  // exactly on the axis, closing the top
    auto mesh = engine::LatheMesh(profile, segments);
    mesh->SetName("Dome");
    return mesh;
}

void StaticParts::Add(const std::shared_ptr<engine::Material>& material, const engine::Mesh& shape,
                      const glm::mat4& pose, const engine::Color& tint,
                      const engine::Mesh* shadow) {
    auto group = std::find_if(_groups.begin(), _groups.end(),
                              [&](const Group& g) { return g.material == material; });
    if (group == _groups.end()) group = _groups.insert(_groups.end(), Group{material, {}, {}});
    group->builder.Add(shape, pose, tint);
    group->shadow.Add(shadow != nullptr ? *shadow : shape, pose);
    group->plainerShadow = group->plainerShadow || shadow != nullptr;
}

std::vector<MaterialMesh> StaticParts::Build(const std::string& name) && {
    std::vector<MaterialMesh> meshes;
    for (Group& group : _groups) {
        const std::string meshName = name + " " + group.material->Name();
        meshes.push_back(
            {group.material, std::move(group.builder).Build(meshName),
             group.plainerShadow ? std::move(group.shadow).Build(meshName + " Shadow") : nullptr});
    }
    return meshes;
}

engine::GameObject& Child(engine::GameObject& parent, std::string name, const glm::vec3& position) {
    engine::GameObject& child =
        parent.GetEngine().CreateObject(std::move(name), &parent.GetTransform());
    child.GetTransform().SetLocalPosition(position);
    return child;
}

engine::MeshRenderer& Draw(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> material) {
    // Each call adds another renderer, so use one object per mesh. The reference returned lets
    // callers go on to set its shadows.
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMesh(std::move(mesh));
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

engine::GameObject& StaticModel(engine::GameObject& parent, const std::string& name,
                                const std::function<void(StaticParts&, const Materials&)>& build) {
    ModelCache& cache = ModelCache::Of(parent.GetEngine());
    const std::vector<MaterialMesh>& meshes = cache.Meshes(name, [&] {
        StaticParts parts;
        build(parts, cache.GetMaterials());
        return std::move(parts).Build(name);
    });
    engine::GameObject& model = Child(parent, name);
    for (const MaterialMesh& entry : meshes) {
        Draw(Child(model, entry.material->Name()), entry.mesh, entry.material)
            .SetShadowMesh(entry.shadow);
    }
    return model;
}

void CastNoShadows(engine::GameObject& model,
                   std::initializer_list<const std::shared_ptr<engine::Material>*> floors) {
    for (engine::MeshRenderer* renderer :
         model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        for (const std::shared_ptr<engine::Material>* floor : floors) {
            // Compares pointers, so `floors` must name materials of the same engine's palette.
            // Renderers that do not match keep their setting.
            if (renderer->SharedMaterial() == *floor) renderer->SetCastShadows(false);
        }
    }
}

}  // namespace content::models
