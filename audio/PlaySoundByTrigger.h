#pragma once

#include "audio/SoundEvents.h"
#include "platform/engine/Component.h"

namespace engine {
class AudioSource;
}

// A one-shot that an animation or interface event may ask for as often as it likes, and
// that plays at most once every _soundSequenceDelay seconds.
class PlaySoundByTrigger : public engine::Component {
public:
    void OnEnable() override;
    void PlaySound();

    float _soundSequenceDelay = 0.0f;
    bool _playSound = true;
    SoundEvents _soundEvent = SoundEvents::BUTTON_CLICK;
    // Null plays on the sound system's own source.
    engine::AudioSource* _audioSource = nullptr;

private:
    double Now() const;

    double _lastPlay = 0.0;
};
