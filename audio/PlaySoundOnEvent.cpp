#include "audio/PlaySoundOnEvent.h"

#include "audio/SoundSystem.h"

void PlaySoundOnEvent::OnEnable() {
    _onGameEvent.Enable();
}

void PlaySoundOnEvent::OnDisable() {
    _onGameEvent.Disable();
}

void PlaySoundOnEvent::OnGameEvent() {
    SoundSystem::PlayOneShot(_soundEvent);
}
