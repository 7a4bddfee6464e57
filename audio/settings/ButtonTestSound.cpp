/*
 * Restores the event picked last, wires the two buttons and fills the list, all at start. A later
 * pick goes through Choose into both _typeEvent and the store.
 */
#include "audio/settings/ButtonTestSound.h"

#include <string>
#include <vector>

#include "audio/SoundSystem.h"
#include "core/saves/Saves.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/store/SettingsStore.h"
#include "ui/widgets/Dropdown.h"

void ButtonTestSound::Start() {
    GetGameObject().SetActive(MyUtilites::Saves::Saves::SoundPanel().Value() == 1);
    platform::SettingsStore& store = platform::Settings();
    if (store.HasKey(KEY)) {
        const int stored = store.GetInt(KEY);
        // A stored number outside 0 to 10 is ignored and the member's own value stays.
        if (stored >= 0 && stored < kSoundEventCount) _typeEvent = static_cast<SoundEvents>(stored);
    } else {
        store.SetInt(KEY, static_cast<int>(_typeEvent));
    }
    if (_soundSystem == nullptr) _soundSystem = SoundSystem::Instance();
    if (_soundSystem == nullptr) {
        // Without a sound system the whole object goes, and nothing below is wired.
        GetEngine().Destroy(GetGameObject());
        return;
    }
    if (_buttonON != nullptr) {
        // The listener reads _typeEvent at the click, so it plays the latest pick.
        _buttonON->OnClick().AddListener([this] { SoundSystem::Play(_typeEvent, _audioSource); },
                                         Watch());
    }
    if (_buttonOFF != nullptr)
        _buttonOFF->OnClick().AddListener([this] { SoundSystem::Stop(_audioSource); }, Watch());
    if (_dropDown == nullptr) return;
    _dropDown->AddOptions(
        std::vector<std::string>(kSoundEventNames.begin(), kSoundEventNames.end()));
    // Set without notifying, so restoring the pick does not write it back through Choose.
    _dropDown->SetValueWithoutNotify(static_cast<int>(_typeEvent));
    _dropDown->OnValueChanged = [this](int index) { Choose(index); };
}

void ButtonTestSound::Choose(int index) {
    // The index is the event's value because the options follow kSoundEventNames: index 4 is
    // MIXER.
    _typeEvent = static_cast<SoundEvents>(index);
    platform::Settings().SetInt(KEY, index);
}
