#pragma once

#include "core/phases/FingerGuide.h"
#include "platform/engine/Component.h"

class ClicableObjectToAnimation;
class MixerRoot;

// The finger guide of the tap-to-pour rig, on its phase's object: tap the water, hold while
// it pours, then the same with the cement, then stir: a finger pressed over the trough and
// circling about where it pressed, until the mortar is mixed.
class TapRigGuide : public engine::Component, public IFingerGuide {
public:
    FingerTarget NextFingerTarget(float deltaSeconds) override;

    ClicableObjectToAnimation* _water = nullptr;
    ClicableObjectToAnimation* _cement = nullptr;
    MixerRoot* _stirrer = nullptr;
    // The circle the stirring finger draws: its radius in pixels, its speed in radians a
    // second.
    float _stirRadius = 120.0f;
    float _stirSpeed = 5.0f;

private:
    float _stirAngle = 0.0f;
};
