#pragma once

#include <vector>

#include "audio/IAudioSource.h"
#include "platform/engine/Component.h"

namespace engine {
class AudioSource;
}

// The sources of an object and its children taken in turn, so that a new sound cuts the
// oldest one instead of the last.
class AudioSourcePool : public engine::Component, public IAudioSource {
public:
    // The source after the last one used, back to the first past the end.
    int NextIndex() const;

    void Start() override;
    void PlaySound(SoundEvents typeEvent) override;
    void StopSound() override;

    std::vector<engine::AudioSource*> _sources;
    int _lastIndex = 0;
};
