#pragma once

#include <memory>

#include "platform/engine/audio/AudioClip.h"

// One way an event may sound: its clip, with the volume, the pitch range a play is picked
// from, a delay before it starts and whether it loops.
class AudioClipConfig {
public:
    const std::shared_ptr<const engine::AudioClip>& AudioClip() const { return _audioClip; }
    float Volume() const { return _volume; }
    float PitchMin() const { return _pitchMin; }
    float PitchMax() const { return _pitchMax; }
    float Delay() const { return _delay; }
    bool Loop() const { return _loop; }

    std::shared_ptr<const engine::AudioClip> _audioClip;
    float _volume = 1.0f;
    float _pitchMin = 1.0f;
    float _pitchMax = 1.0f;
    float _delay = 0.0f;
    bool _loop = false;
};
