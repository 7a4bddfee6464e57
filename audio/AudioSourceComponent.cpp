/*
 * Forwards play and stop requests for one source to the sound system; without a source nothing
 * plays and IsPlaying is false.
 */
#include "audio/AudioSourceComponent.h"

#include "audio/SoundSystem.h"
#include "platform/engine/audio/AudioSource.h"

bool AudioSourceComponent::IsPlaying() const {
    return _audioSource != nullptr && _audioSource->IsPlaying();
}

void AudioSourceComponent::PlaySound(SoundEvents typeEvent) {
    if (_audioSource != nullptr) SoundSystem::Play(typeEvent, _audioSource);
}

void AudioSourceComponent::StopSound() {
    SoundSystem::Stop(_audioSource);
}
