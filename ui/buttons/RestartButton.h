#pragma once

#include "ui/buttons/BaseButton.h"

// Restarts the current plot's showing: the start panel over the plots of the saved level.
class RestartButton : public BaseButton {
public:
    void OnClick() override;
};
