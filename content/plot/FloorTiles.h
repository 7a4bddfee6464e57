#pragma once

#include "content/plot/Job.h"

class BuildPhase;

namespace content {

class PlotBuilder;

// Paving, laid tile by tile: the path from the front gap to the door, then the terrace behind
// the house, each an area of its own with its own tile cart.
BuildPhase& FloorTiles(PlotBuilder& build, int variant);

// The paving as a job of the plot: it leaves its tiles on the ground.
Job PavingJob();

}  // namespace content
