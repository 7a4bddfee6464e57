#pragma once

#include "audio/AudioSourceComponent.h"

// A source bound to one event, which an interface or animation event plays as a one-shot on
// the sound system's own source.
class AudioSourceComponentSelectEvent : public AudioSourceComponent {
public:
    void Play();

    SoundEvents _typeEvent = SoundEvents::BUTTON_CLICK;
};
