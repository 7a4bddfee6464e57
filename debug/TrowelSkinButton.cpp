#include "debug/TrowelSkinButton.h"

#include <algorithm>

#include "core/saves/Saves.h"
#include "platform/engine/ui/Text.h"

using MyUtilites::Saves::Saves;

void TrowelSkinButton::Start() {
    DebugButton::Start();
    ShowSkin();
}

std::vector<TrowelSkinButton::Skin>::const_iterator TrowelSkinButton::Worn() const {
    return std::find_if(_skins.begin(), _skins.end(), [](const Skin& skin) {
        return skin.number == Saves::SkinPuttyKnife().Value();
    });
}

void TrowelSkinButton::OnClick() {
    if (_skins.empty()) return;
    const auto worn = Worn();
    // A skin not in the list (none chosen yet) steps on to the first.
    const auto next = worn == _skins.end() || worn + 1 == _skins.end() ? _skins.begin() : worn + 1;
    Saves::SkinPuttyKnife().SetValue(next->number);
    ShowSkin();
}

void TrowelSkinButton::ShowSkin() {
    if (_caption == nullptr) return;
    const auto worn = Worn();
    _caption->SetText("Trowel: " + (worn != _skins.end() ? worn->name : std::string("none")));
}
