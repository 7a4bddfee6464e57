#pragma once

#include <string_view>

#include "audio/SoundEvents.h"
#include "platform/engine/Component.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

class Dropdown;
class SoundSystem;

// The testers' sound panel: pick any event in the list, play it with "on" and stop it with
// "off". It shows only while the SoundPanel setting is 1; the event picked last is kept
// straight in the settings store under KEY.
class ButtonTestSound : public engine::Component {
public:
    static constexpr std::string_view KEY = "TEST_SOUND_BUTTON";

    void Start() override;

    SoundSystem* _soundSystem = nullptr;
    engine::AudioSource* _audioSource = nullptr;
    Dropdown* _dropDown = nullptr;
    engine::Button* _buttonON = nullptr;
    engine::Button* _buttonOFF = nullptr;
    SoundEvents _typeEvent = SoundEvents::BUTTON_CLICK;

private:
    void Choose(int index);
};
