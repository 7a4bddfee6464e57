#pragma once

#include "platform/engine/Component.h"
#include "ui/progress/IJobProgress.h"

// How far a paved area is, for the job's progress display: the tiles set (touched by the
// cart, flying or landed) of the area's tiles.
class TileAreaProgress : public engine::Component, public IJobProgress {
public:
    JobProgress CurrentJobProgress() const override;
};
