/*
 * Shows one skin object by the stored number for its tool kind. OnEnable applies the current
 * number and then subscribes to changes; OnDisable removes that subscription, so a disabled
 * switcher misses changes and catches up when enabled again.
 */
#include "construction/house/SkinSwitcher.h"

#include "core/saves/Saves.h"
#include "platform/engine/GameObject.h"

using MyUtilites::Saves::PrefsInt;
using MyUtilites::Saves::Saves;

namespace {

using SkinCallback = MyUtilites::Callback<int32_t>;

}  // namespace

PrefsInt* SkinSwitcher::Chosen() const {
    switch (_typeSwitch) {
        case TypeSwitcherTool::PUTTY_KNIFE:
            return &Saves::SkinPuttyKnife();
        case TypeSwitcherTool::SCREW_DRIVER:
            return &Saves::SkinScrewDriver();
    }
    return nullptr;
}

void SkinSwitcher::OnEnable() {
    PrefsInt* chosen = Chosen();
    if (chosen == nullptr) return;
    UpdateSkin(chosen->Value());
    chosen->OnChanged.Add(SkinCallback::Bind(this, &SkinSwitcher::OnSkinChanged));
}

void SkinSwitcher::OnDisable() {
    if (PrefsInt* chosen = Chosen()) {
        chosen->OnChanged.Remove(SkinCallback::Bind(this, &SkinSwitcher::OnSkinChanged));
    }
}

void SkinSwitcher::UpdateSkin(int numSkin) {
    for (size_t i = 0; i < _skinsContainer.size(); ++i) {
        if (engine::GameObject* skin = _skinsContainer[i]) {
            // Each entry is set both ways, so the previous skin goes off as the new one comes on:
            // number 1 shows only the second object.
            skin->SetActive(static_cast<int>(i) == numSkin);
        }
    }
}
