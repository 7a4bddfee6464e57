#pragma once

#include <vector>

#include "construction/roof/PlaneRoof.h"
#include "construction/roof/TypeRoofStages.h"
#include "core/phases/BuildPhase.h"

// One stage of the roof: its pieces wait as ghosts for the roof tool, and the stage ends when
// every one of them is in place. The roof tool itself is steered by the phase above.
class RoofStage : public BuildPhase {
public:
    void Awake() override;
    void Init(const PhaseCallback& onCompleteCallback) override;
    void CallbackTrigger(PlaneRoof& plane);
    // Ends the stage once no piece of it is incomplete. (BuildPhase::CheckComplete is the
    // phase's own completion rule, which this must not replace.)
    void CheckCompletePlanes();

    std::vector<PlaneRoof*> _planes;
    TypeRoofStages _stage = TypeRoofStages::DOWN_BEAM;

private:
    bool _ending = false;
};
