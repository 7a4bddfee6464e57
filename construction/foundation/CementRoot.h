#pragma once

#include "input/ClicableObjectToAnimation.h"

// The tap-to-pour cement source of the simpler rig.
class CementRoot : public ClicableObjectToAnimation {
protected:
    void OnCompleteAction() override;
    void ChangeProgress(float progress) override;
};
