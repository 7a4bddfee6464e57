#pragma once

#include "audio/SoundEvents.h"

// Something that plays the game's sound events: one source, or a pool of them.
class IAudioSource {
public:
    virtual ~IAudioSource() = default;
    virtual void PlaySound(SoundEvents typeEvent) = 0;
    virtual void StopSound() = 0;
};
