#pragma once

#include "platform/engine/Component.h"

// Clicks its button's click: the BUTTON_CLICK sound on every click of the button on the
// same object.
class ButtonSound : public engine::Component {
public:
    void Start() override;
    void OnClickAudio();
};
