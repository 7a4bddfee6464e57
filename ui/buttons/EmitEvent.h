#pragma once

#include <string>

#include "ui/buttons/BaseButton.h"

// Emits a configured event, with this button as its payload.
class EmitEvent : public BaseButton {
public:
    void OnClick() override;

    std::string _keyEvent;
};
