/*
 * Forwards playback requests to the engine's audio system, which holds the voices; the source
 * itself keeps only settings.
 */
#include "platform/engine/audio/AudioSource.h"

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSystem.h"

namespace engine {

AudioSystem& AudioSource::System() const {
    return GetEngine().Audio();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    // Runs even without a clip, so Play then just ends the old one. One-shots carry on.
    System().StopClip(*this);
    if (_clip != nullptr) System().StartVoice(*this, _clip, 1.0f, false);
}

void AudioSource::Stop() {
    System().StopAll(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!IsActiveAndEnabled() || clip == nullptr) return;
    System().StartVoice(*this, std::move(clip), volumeScale, true);
}

bool AudioSource::IsPlaying() const {
    return System().PlaysClip(*this);
}

// Voices point back at their source, so none may remain.
void AudioSource::OnDisable() {
    System().StopAll(*this);
}

}  // namespace engine
