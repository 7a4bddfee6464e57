#pragma once

#include "ui/buttons/BaseButton.h"

// Steps the roof palette; the roof follows the stored choice.
class NextPalitraButton : public BaseButton {
public:
    void OnClick() override;
};
