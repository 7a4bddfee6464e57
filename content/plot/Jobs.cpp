#include "content/plot/Jobs.h"

#include "content/plot/DoorPaint.h"
#include "content/plot/ExteriorChoice.h"
#include "content/plot/FenceRound.h"
#include "content/plot/FinalViewPhase.h"
#include "content/plot/FloorTiles.h"
#include "content/plot/Foundation.h"
#include "content/plot/HouseWalls.h"
#include "content/plot/InteriorFurnishing.h"
#include "content/plot/LawnMowing.h"
#include "content/plot/Roof.h"
#include "content/plot/ToolChoice.h"
#include "content/plot/TreePlanting.h"

namespace content {

const std::vector<Job>& PlotJobs() {
    static const std::vector<Job> jobs{
        FoundationJob(), TrowelJob(), WallsJob(), RoofJob(), WindowsJob(),  DoorPaintJob(),
        FenceJob(),      PavingJob(), LawnJob(),  TreeJob(), InteriorJob(), FinalViewJob()};
    return jobs;
}

}  // namespace content
