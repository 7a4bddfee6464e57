#pragma once

#include "platform/engine/Component.h"
#include "ui/progress/IJobProgress.h"

// How far the mowing is, for the job's progress display, as a share of the grass that must
// go before the lawn counts as mown: of the tufts, or of the marker grid's grass on a lawn
// of one surface. Full when the phase ends.
class LawnProgress : public engine::Component, public IJobProgress {
public:
    JobProgress CurrentJobProgress() const override;
};
