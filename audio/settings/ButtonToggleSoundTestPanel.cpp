/*
 * Flips the saved SoundPanel value on a click and applies it to the panel's object, on enabling as
 * well.
 */
#include "audio/settings/ButtonToggleSoundTestPanel.h"

#include "audio/settings/ButtonTestSound.h"
#include "core/saves/Saves.h"
#include "platform/engine/GameObject.h"

using MyUtilites::Saves::Saves;

void ButtonToggleSoundTestPanel::OnEnable() {
    ShowPanel();
}

void ButtonToggleSoundTestPanel::OnClick() {
    BaseButton::OnClick();
    // Only 1 means shown, so any other value turns to 1.
    Saves::SoundPanel().SetValue(Saves::SoundPanel().Value() == 1 ? 0 : 1);
    ShowPanel();
}

void ButtonToggleSoundTestPanel::ShowPanel() {
    if (_panel != nullptr) _panel->GetGameObject().SetActive(Saves::SoundPanel().Value() == 1);
}
