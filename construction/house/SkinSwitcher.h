#pragma once

#include <vector>

#include "core/saves/PrefsScalar.h"
#include "input/TypeSwitcherTool.h"
#include "platform/engine/Component.h"

// Shows the skin of a tool that the player chose (the stored skin number of its kind) and
// follows later choices while enabled. A number outside the list hides every skin.
class SkinSwitcher : public engine::Component {
public:
    void UpdateSkin(int numSkin);

    void OnEnable() override;
    void OnDisable() override;

    TypeSwitcherTool _typeSwitch = TypeSwitcherTool::PUTTY_KNIFE;
    // One object per skin number.
    std::vector<engine::GameObject*> _skinsContainer;

private:
    // The stored skin number of this tool's kind, or none for another kind.
    MyUtilites::Saves::PrefsInt* Chosen() const;
    void OnSkinChanged(int32_t numSkin) { UpdateSkin(numSkin); }
};
