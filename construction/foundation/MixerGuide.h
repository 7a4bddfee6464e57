#pragma once

#include "core/phases/FingerGuide.h"
#include "platform/engine/Component.h"

// The finger guide of the drill mixer, on its object: once it has flown in, a finger held
// anywhere mixes; when the mortar is mixed, the finger lifts and the mixer flies off.
class MixerGuide : public engine::Component, public IFingerGuide {
public:
    FingerTarget NextFingerTarget(float deltaSeconds) override;
};
