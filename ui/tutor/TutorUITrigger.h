#pragma once

#include <optional>

#include "platform/engine/Component.h"

// Asks for the interface hint after _timeout seconds without a touch ("SHOW_TUTOR_UI") and
// takes it away at the next touch ("HIDE_TUTOR_UI"), once per touch. It waits again each
// time its object is shown anew: a panel that opens a second time teaches as the first did.
class TutorUITrigger : public engine::Component {
public:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    float _timeout = 3.0f;
    // Set from the start of a wait until a touch clears it, also once the wait has fired.
    std::optional<engine::RoutineHandle> _cor;

private:
    // Starts the wait unless the screen is being touched.
    void WaitUnlessTouched();
    engine::Routine Timeout();
};
