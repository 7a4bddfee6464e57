#pragma once

#include <glm/vec3.hpp>

class TileTree;

namespace content {

class PlotBuilder;

// The tree phase: a tree planted at `holeAt` (plot space), on the lawn. The player digs
// with the spade, chooses one of the trees in the menu, lowers the sapling into the hole
// and waters it until it has grown. The chosen tree stands there on a restored plot.
TileTree& TreePlanting(PlotBuilder& build, const glm::vec3& holeAt);
// Where the street's plot `variant` plants its tree: at the far end of its lawn.
glm::vec3 TreeHoleOfPlot(int variant);

}  // namespace content
