#include "platform/engine/render/StillMerge.h"

#include <algorithm>
#include <memory>
#include <variant>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"
#include "platform/engine/render/Shaders.h"

namespace engine {
namespace {

struct Group {
    std::shared_ptr<Material> material;
    bool casts = false;
    MeshBuilder look;
    MeshBuilder shadow;
};

// A renderer that draws the same merged as alone: a plain opaque material and at most a
// colour of its own.
bool Mergeable(const MeshRenderer& renderer) {
    if (!renderer.IsVisible() || renderer.SharedMesh() == nullptr) return false;
    const Material* material = renderer.SharedMaterial().get();
    if (material == nullptr || material->IsTransparent() ||
        material->Shader() != shaders::kStandard) {
        return false;
    }
    const auto& own = renderer.PropertyBlock().All();
    return own.empty() || (own.size() == 1 && own.front().first == Material::kMainColor);
}

bool Within(const MeshRenderer& renderer, std::span<const GameObject* const> objects) {
    for (const Transform* at = &renderer.GetTransform(); at != nullptr; at = at->Parent()) {
        if (std::find(objects.begin(), objects.end(), &at->GetGameObject()) != objects.end())
            return true;
    }
    return false;
}

Color ColourOf(const MeshRenderer& renderer) {
    const ShaderValue* found = renderer.FindValue(Material::kMainColor);
    return found != nullptr && std::holds_alternative<glm::vec4>(*found)
               ? std::get<glm::vec4>(*found)
               : Color(1.0f);
}

}  // namespace

GameObject& MergeStill(GameObject& root, const std::string& name,
                       std::span<const GameObject* const> leaveOut) {
    const glm::mat4 toRoot = root.GetTransform().WorldToLocalMatrix();
    std::vector<Group> groups;
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!Mergeable(*renderer) || Within(*renderer, leaveOut)) continue;
        const bool casts = renderer->CastShadows();
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
            return g.material == renderer->SharedMaterial() && g.casts == casts;
        });
        if (group == groups.end())
            group = groups.insert(groups.end(), Group{renderer->SharedMaterial(), casts, {}, {}});
        const glm::mat4 pose = toRoot * renderer->GetTransform().LocalToWorldMatrix();
        group->look.Add(*renderer->SharedMesh(), pose, ColourOf(*renderer));
        if (casts) {
            const auto& shadow =
                renderer->ShadowMesh() != nullptr ? renderer->ShadowMesh() : renderer->SharedMesh();
            group->shadow.Add(*shadow, pose);
        }
        renderer->SetEnabled(false);
        // A mesh only this renderer holds (its own model, or an earlier merge merged again)
        // would stay in memory beside its copy in the merge: a finished street held its
        // geometry twice.
        if (renderer->SharedMesh().use_count() == 1) renderer->SetSharedMesh(nullptr);
        if (renderer->ShadowMesh().use_count() == 1) renderer->SetShadowMesh(nullptr);
    }

    GameObject& merged = root.GetEngine().CreateObject(name, &root.GetTransform());
    for (Group& group : groups) {
        auto& renderer = merged.AddComponent<MeshRenderer>();
        const std::string meshName = name + " " + group.material->Name();
        renderer.SetSharedMesh(std::move(group.look).Build(meshName));
        renderer.SetSharedMaterial(group.material);
        // The colours are in the vertices now.
        renderer.PropertyBlock().SetColor(Material::kMainColor, Color(1.0f));
        renderer.SetCastShadows(group.casts);
        if (group.casts)
            renderer.SetShadowMesh(std::move(group.shadow).Build(meshName + " Shadow"));
    }
    return merged;
}

void HideRenderers(GameObject& object, const Material* material) {
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        if (material == nullptr || renderer->SharedMaterial().get() == material)
            renderer->SetEnabled(false);
        // A mesh only this renderer holds (its own model, or an earlier merge merged again)
        // would stay in memory beside its copy in the merge: a finished street held its
        // geometry twice.
        if (renderer->SharedMesh().use_count() == 1) renderer->SetSharedMesh(nullptr);
        if (renderer->ShadowMesh().use_count() == 1) renderer->SetShadowMesh(nullptr);
    }
}

}  // namespace engine
