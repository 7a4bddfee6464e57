#pragma once

#include "content/plot/Job.h"

class FenceManager;

namespace content {

class PlotBuilder;

// The fence round the plot: a run along each side and two along the front, either side of
// the gap the path goes through, in the plot's own style. Each section stands as a ghost
// until the mallet touches it.
FenceManager& FenceRound(PlotBuilder& build, int variant);

// The fence as a job of the plot.
Job FenceJob();

}  // namespace content
