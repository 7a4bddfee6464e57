#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"

// A part of the house whose look is chosen (a window, a door): it shows its default look
// until a model is chosen, then the model, remembered by its plot.
class HouseSkin : public engine::Component {
public:
    // Stores the chosen template's name under the plot's id + `_idSave`.
    void SaveProgress(const engine::Prefab& pref);

    std::string _idSave;
    engine::GameObject* _defaultSkin = nullptr;
    engine::GameObject* _skin = nullptr;

protected:
    // Shows `pref` in place of the default look (or of an earlier choice) and saves it.
    void TakeSkin(const engine::Prefab& pref);
};
