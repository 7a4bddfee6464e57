#pragma once

#include <array>
#include <string>

#include "core/saves/PrefsScalar.h"
#include "ui/buttons/BaseButton.h"

namespace engine {
class Image;
}

// A switch of one of the player's settings, kept as 1 (on) or 0 (off): each click flips it
// (persisted at once) and the button's picture shows it, _icons[0] off and _icons[1] on.
class SettingSwitchButton : public BaseButton {
public:
    void OnEnable() override;
    void OnClick() override;
    void UpdateSprite();

    // Sprite names: off, on.
    std::array<std::string, 2> _icons;
    engine::Image* _image = nullptr;

protected:
    virtual MyUtilites::Saves::PrefsInt& Setting() const = 0;
};

// The sound switch (which also moves the master volume, AudioMixerManager).
class ButtonSettingSound : public SettingSwitchButton {
protected:
    MyUtilites::Saves::PrefsInt& Setting() const override;
};

// The vibration switch.
class ButtonSettingsVibro : public SettingSwitchButton {
protected:
    MyUtilites::Saves::PrefsInt& Setting() const override;
};
