#include "content/PlotPhases.h"

#include "content/models/ModelCache.h"
#include "content/plot/FinishedPlot.h"
#include "content/plot/Job.h"
#include "content/plot/Jobs.h"
#include "content/plot/PlotBuilder.h"
#include "core/phases/BuildingManager.h"

namespace content {

void BuildPlotPhases(engine::GameObject& plot, int variant) {
    PlotBuilder build(plot);
    PlotSoFar soFar{.build = build, .variant = variant, .site = models::PlotBase(plot)};
    for (const Job& job : PlotJobs())
        job.build(soFar);
    plot.GetComponent<BuildingManager>()->_phases = soFar.phases;
    auto& finished = plot.AddComponent<FinishedPlot>();
    finished._settled = soFar.settled;
    finished._closedIn = soFar.closedIn;
    finished._placeMarks = models::ModelCache::Of(build.GetEngine()).GetMaterials().ghost;
}

}  // namespace content
