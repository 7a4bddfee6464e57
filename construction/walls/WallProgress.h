#pragma once

#include "platform/engine/Component.h"
#include "ui/progress/IJobProgress.h"

class WallStage;

// How far a wall laid by hand is: every pass the trowel gives a place counts, so the display
// moves on with each sweep, not only once a line is knocked straight. Full when every brick
// of the wall is.
class WallProgress : public engine::Component, public IJobProgress {
public:
    JobProgress CurrentJobProgress() const override;

    WallStage* _wall = nullptr;
};
