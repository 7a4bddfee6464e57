/*
 * Names no source in the call, so the inherited _audioSource plays no part.
 */
#include "audio/AudioSourceComponentSelectEvent.h"

#include "audio/SoundSystem.h"

void AudioSourceComponentSelectEvent::Play() {
    SoundSystem::PlayOneShot(_typeEvent);
}
