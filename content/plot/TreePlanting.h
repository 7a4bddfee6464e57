#pragma once

#include <glm/vec3.hpp>

#include "content/plot/Job.h"

class TileTree;

namespace content {

class PlotBuilder;

// The tree phase: a tree planted at `holeAt` (plot space), on the lawn. The player digs
// with the spade, chooses one of the trees in the menu, lowers the sapling into the hole
// and waters it until it has grown. The chosen tree stands there on a restored plot.
TileTree& TreePlanting(PlotBuilder& build, const glm::vec3& holeAt);
// Where the street's plot `variant` plants its tree: at the far end of its lawn.
glm::vec3 TreeHoleOfPlot(int variant);

// The tree planted in the lawn as a job of the plot; once it is planted, the rest of the
// site inside the fence becomes a finished yard. Every tree a plot may choose is in the
// game's catalogue.
Job TreeJob();

}  // namespace content
