#pragma once

#include "ads/TypeADS.h"
#include "ui/buttons/BaseButton.h"

// A button that asks the ad manager for one ad format.
class ButtonShowAds : public BaseButton {
public:
    void OnClick() override;

    TypeADS _typeADS = TypeADS::REWARD;
};
