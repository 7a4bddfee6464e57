#include "construction/kit/CreatorShadow.h"

#include "core/session/GameConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/MeshRenderer.h"

namespace {

void CopyInto(const engine::GameObject& source, engine::GameObject& copy,
              const std::shared_ptr<engine::Material>& material) {
    const engine::Transform& from = source.GetTransform();
    engine::Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    if (const auto* renderer = source.GetComponent<engine::MeshRenderer>()) {
        auto& drawn = copy.AddComponent<engine::MeshRenderer>();
        drawn.SetSharedMesh(renderer->SharedMesh());
        drawn.SetSharedMaterial(material);
    }
    for (const engine::Transform* child : from.Children()) {
        const engine::GameObject& part = child->GetGameObject();
        CopyInto(part, copy.GetEngine().CreateObject(part.Name(), &to), material);
    }
}

}  // namespace

engine::GameObject& CreatorShadow::CopyLook(const engine::GameObject& source,
                                            engine::GameObject& parent,
                                            const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& copy =
        parent.GetEngine().CreateObject(source.Name() + " Shadow", &parent.GetTransform());
    CopyInto(source, copy, material);
    return copy;
}

CreatorShadow::DataShadow CreatorShadow::Create(engine::MeshRenderer& refRenderer,
                                                bool disableRef) {
    engine::GameObject& source = refRenderer.GetGameObject();
    engine::Transform& pose = source.GetTransform();
    std::shared_ptr<engine::Material> material;
    if (const GameConfig* config = GameConfig::Instance()) material = config->TransparentShadow();
    engine::GameObject& ghost = GetEngine().CreateObject(source.Name() + " Shadow", pose.Parent());
    engine::Transform& ghostPose = ghost.GetTransform();
    ghostPose.SetPosition(pose.Position());
    ghostPose.SetRotation(pose.Rotation());
    ghostPose.SetLocalScale(pose.LocalScale());
    auto& drawn = ghost.AddComponent<engine::MeshRenderer>();
    drawn.SetSharedMesh(refRenderer.SharedMesh());
    drawn.SetSharedMaterial(std::move(material));
    if (disableRef) source.SetActive(false);
    return {pose.Position(), pose.Rotation(), pose.LocalScale(), &drawn};
}
