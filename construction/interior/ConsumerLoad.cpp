/*
 * On start, asks the plot above this object for the model saved under `_idSave` and puts an
 * instance where the default look stands. When no model is found, the default look stays.
 */
#include "construction/interior/ConsumerLoad.h"

#include "core/session/Land.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/log/Log.h"

void ConsumerLoad::Start() {
    const Land* land = GetGameObject().GetComponentInParent<Land>();
    if (land == nullptr) return;
    const engine::Prefab* pref = land->TryLoadPref(_idSave);
    if (pref == nullptr) {
        platform::Log::Error("object not found");
        return;
    }
    engine::GameObject* look = _defaultSkin;
    if (look == nullptr) {
        const auto* renderer = GetGameObject().GetComponentInChildren<engine::MeshRenderer>(true);
        if (renderer == nullptr) return;
        look = &renderer->GetGameObject();
    }
    // The model becomes a sibling of the old look, so deactivating the look does not hide it.
    engine::Transform& pose = look->GetTransform();
    engine::GameObject& restored = GetEngine().Instantiate(*pref, pose.Parent());
    restored.GetTransform().SetPosition(pose.Position());
    restored.GetTransform().SetRotation(pose.Rotation());
    look->SetActive(false);
}
