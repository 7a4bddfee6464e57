#pragma once

#include "ui/buttons/BaseButton.h"

// Opens and closes the settings group.
class ButtonSettings : public BaseButton {
public:
    void Start() override;
    void OnClick() override;

    engine::GameObject* _container = nullptr;
};
