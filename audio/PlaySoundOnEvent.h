#pragma once

#include <string>

#include "audio/SoundEvents.h"
#include "core/events/Subscription.h"
#include "platform/engine/Component.h"

// Plays a sound event as a one-shot each time a game event is emitted, while enabled: how
// the scene gives a sound to a moment that has no source of its own (a brick laid, the
// house done).
class PlaySoundOnEvent : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    std::string _gameEvent;
    SoundEvents _soundEvent = SoundEvents::BUTTON_CLICK;

private:
    void OnGameEvent();

    MyUtilites::Subscription _onGameEvent =
        MyUtilites::On<&PlaySoundOnEvent::OnGameEvent>(this, _gameEvent);
};
