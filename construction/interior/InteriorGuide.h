#pragma once

#include "construction/kit/CursorSteering.h"
#include "core/phases/FingerGuide.h"
#include "platform/engine/Component.h"

// How a finger furnishes the house: it carries the piece on the cursor to its ghost, and
// lets go while a choice is open or the house moves.
class InteriorGuide : public engine::Component, public IFingerGuide {
public:
    FingerTarget NextFingerTarget(float deltaSeconds) override;

private:
    CursorSteering _steering;
};
