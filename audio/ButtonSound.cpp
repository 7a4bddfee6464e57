/*
 * Looks for the button once, at start, and ties its click to a one-shot; an object without one
 * gets no listener.
 */
#include "audio/ButtonSound.h"

#include "audio/SoundSystem.h"
#include "platform/engine/ui/Button.h"

void ButtonSound::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick().AddListener([this] { OnClickAudio(); }, Watch());
}

void ButtonSound::OnClickAudio() {
    SoundSystem::PlayOneShot(SoundEvents::BUTTON_CLICK);
}
