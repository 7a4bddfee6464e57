/*
 * Swaps the part's model and records the choice on the plot above, if there is one.
 */
#include "construction/interior/HouseSkin.h"

#include "core/session/Land.h"
#include "platform/engine/Engine.h"

void HouseSkin::SaveProgress(const engine::Prefab& pref) {
    if (Land* land = GetGameObject().GetComponentInParent<Land>()) land->SavePref(_idSave, pref);
}

void HouseSkin::TakeSkin(const engine::Prefab& pref) {
    // An empty template leaves the current look and the saved choice as they are.
    if (!pref) return;
    if (_skin != nullptr) GetEngine().DestroyImmediate(*_skin);
    _skin = &GetEngine().Instantiate(pref, &GetTransform());
    if (_defaultSkin != nullptr) _defaultSkin->SetActive(false);
    SaveProgress(pref);
}
