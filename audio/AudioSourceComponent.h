#pragma once

#include "audio/IAudioSource.h"
#include "platform/engine/Component.h"

namespace engine {
class AudioSource;
}

// One source that plays sound events through the sound system.
class AudioSourceComponent : public engine::Component, public IAudioSource {
public:
    engine::AudioSource* AudioSource() const { return _audioSource; }
    // Its source plays a clip (for callers that start a sound only when none plays).
    bool IsPlaying() const;

    void PlaySound(SoundEvents typeEvent) override;
    void StopSound() override;

    engine::AudioSource* _audioSource = nullptr;
};
