#pragma once

#include "content/plot/Job.h"

class House;

namespace content {

class PlotBuilder;

// The house's brick walls on the slab: the plot's hand-laid wall first, line by line with
// the trowel, then the other walls rising by themselves course by course. A plot restored
// with the house done shows its finished walls.
House& HouseWalls(PlotBuilder& build, int variant);

// The brick walls as a job of the plot: the house they make is the first of the parts
// the interior lifts open.
Job WallsJob();

}  // namespace content
