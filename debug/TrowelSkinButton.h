#pragma once

#include <string>
#include <vector>

#include "debug/DebugButton.h"

namespace engine {
class Text;
}

// Puts the trowel in its next skin, after the last back to the first; the trowels on
// screen follow the saved value. Its caption names the skin worn.
class TrowelSkinButton : public DebugButton {
public:
    struct Skin {
        int number;  // the saved value that wears it
        std::string name;
    };

    void Start() override;
    void OnClick() override;

    engine::Text* _caption = nullptr;
    std::vector<Skin> _skins;

private:
    std::vector<Skin>::const_iterator Worn() const;
    void ShowSkin();
};
