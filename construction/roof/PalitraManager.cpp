/*
 * Keeps a material's main texture in step with the stored palette choice.
 */
#include "construction/roof/PalitraManager.h"

#include "core/saves/Saves.h"

using MyUtilites::Saves::Saves;

namespace {

using PalitraCallback = MyUtilites::Callback<int32_t>;

}  // namespace

void PalitraManager::Start() {
    Saves::SelectPalitraTexture().OnChanged.Add(
        PalitraCallback::Bind(this, &PalitraManager::UpdatePalitra));
    _listening = true;
    // The subscription reports later changes only, so the present choice is applied by hand.
    UpdatePalitra(Saves::SelectPalitraTexture().Value());
}

void PalitraManager::OnDestroy() {
    // Start may never have run, and then there is no subscription to take back.
    if (!_listening) return;
    Saves::SelectPalitraTexture().OnChanged.Remove(
        PalitraCallback::Bind(this, &PalitraManager::UpdatePalitra));
}

void PalitraManager::UpdatePalitra(int32_t indexTexture) {
    if (_obstacleMaterial == nullptr || _textures.empty()) return;
    // The empty set has already left, so the remainder never divides by zero. With three textures,
    // 4 gives entry 1 and -1 gives (-1 + 3) % 3 = 2.
    const auto count = static_cast<int32_t>(_textures.size());
    // A stored choice below zero still names an entry rather than reading before the list.
    const int32_t index = ((indexTexture % count) + count) % count;
    _obstacleMaterial->SetMainTexture(_textures[static_cast<size_t>(index)]);
}
