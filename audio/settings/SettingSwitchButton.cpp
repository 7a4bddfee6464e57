/*
 * Flips and draws the one setting a subclass returns from Setting(). The picture is redrawn on
 * enabling and on its own click, with no listener for changes made elsewhere.
 */
#include "audio/settings/SettingSwitchButton.h"

#include "core/saves/Saves.h"
#include "platform/engine/ui/Image.h"

using MyUtilites::Saves::PrefsInt;
using MyUtilites::Saves::Saves;

void SettingSwitchButton::OnEnable() {
    UpdateSprite();
}

void SettingSwitchButton::OnClick() {
    PrefsInt& setting = Setting();
    // Any nonzero value counts as on, as in UpdateSprite, and turns to 0.
    setting.SetValue(setting.Value() == 0 ? 1 : 0);
    UpdateSprite();
}

void SettingSwitchButton::UpdateSprite() {
    if (_image == nullptr) return;
    _image->SetSprite(_icons[Setting().Value() != 0 ? 1 : 0]);
}

PrefsInt& ButtonSettingSound::Setting() const {
    return Saves::SoundSetting();
}

PrefsInt& ButtonSettingsVibro::Setting() const {
    return Saves::VibrationSetting();
}
