#pragma once

#include "core/phases/BuildPhase.h"

// The roof's parent phase: while its roof phases run, the camera's point of interest follows
// the game cursor and the cursor moves with the finger, so the roof tools can be steered. It
// completes by its sub-phases alone.
class HouseRoofHandler : public BuildPhaseCursor {
public:
    void Init(const PhaseCallback& onCompleteCallback) override;
};
