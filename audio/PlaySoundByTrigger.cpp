/*
 * Gates a one-shot by the engine time since the last accepted request.
 */
#include "audio/PlaySoundByTrigger.h"

#include "audio/SoundSystem.h"
#include "platform/engine/Engine.h"

double PlaySoundByTrigger::Now() const {
    return GetEngine().GetTime().TimeSinceStart();
}

// Enabling counts as a play: with a delay of 2, requests in the first 2 seconds are dropped.
void PlaySoundByTrigger::OnEnable() {
    _lastPlay = Now();
}

void PlaySoundByTrigger::PlaySound() {
    if (!_playSound || Now() - _lastPlay < static_cast<double>(_soundSequenceDelay)) return;
    SoundSystem::PlayOneShot(_soundEvent, _audioSource);
    _lastPlay = Now();
}
