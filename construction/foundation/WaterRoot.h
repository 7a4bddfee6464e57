#pragma once

#include "input/ClicableObjectToAnimation.h"

// The tap-to-pour water source of the simpler rig.
class WaterRoot : public ClicableObjectToAnimation {
protected:
    void OnCompleteAction() override;
    void ChangeProgress(float progress) override;
};
