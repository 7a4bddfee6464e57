/*
 * Gathers the sources once at start and hands each new sound to the next one in a ring, stopping
 * that source first if it still plays.
 */
#include "audio/AudioSourcePool.h"

#include "audio/SoundSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioSource.h"

void AudioSourcePool::Start() {
    _sources = GetGameObject().GetComponentsInChildren<engine::AudioSource>(true);
}

int AudioSourcePool::NextIndex() const {
    const int next = _lastIndex + 1;
    return next < static_cast<int>(_sources.size()) ? next : 0;
}

void AudioSourcePool::PlaySound(SoundEvents typeEvent) {
    if (_sources.empty()) return;
    // The index moves before it is used, so with three sources the first sounds go to 1, 2, then
    // 0.
    _lastIndex = NextIndex();
    engine::AudioSource* source = _sources[static_cast<std::size_t>(_lastIndex)];
    SoundSystem::Stop(source);
    SoundSystem::Play(typeEvent, source);
}

void AudioSourcePool::StopSound() {
    for (engine::AudioSource* source : _sources)
        SoundSystem::Stop(source);
}
