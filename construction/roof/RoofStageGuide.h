#pragma once

#include "construction/kit/CursorSteering.h"
#include "core/phases/FingerGuide.h"
#include "platform/engine/Component.h"

class CustomGameCursor;
class RoofStage;

// Where a finger takes the roof tool during a roof stage: onto the ghost of the first piece
// still waiting for it, one after another.
class RoofStageGuide : public engine::Component, public IFingerGuide {
public:
    FingerTarget NextFingerTarget(float deltaSeconds) override;

    RoofStage* _stage = nullptr;
    CustomGameCursor* _cursor = nullptr;

private:
    CursorSteering _steering;
};
