#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "ui/progress/IJobProgress.h"

class RoofStage;

// How far the roof's assembly is: its pieces in place of all its stages' pieces (a piece's
// twin on the far slope comes with it and is not counted apart).
class RoofAssemblyProgress : public engine::Component, public IJobProgress {
public:
    JobProgress CurrentJobProgress() const override;

    std::vector<RoofStage*> _stages;
};
