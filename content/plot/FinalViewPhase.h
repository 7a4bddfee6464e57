#pragma once

#include "content/plot/Job.h"

class FinalView;

namespace content::models {
struct RoofShape;
}

namespace content {

class PlotBuilder;
struct HousePlan;

// The plot's last phase: the camera flies past the finished house, holding all of it in view
// on the screen the game plays on, while confetti bursts over it, and the plot is done.
FinalView& FinalViewPhase(PlotBuilder& build, const HousePlan& plan, const models::RoofShape& roof);

// The fly-past as the plot's last job.
Job FinalViewJob();

}  // namespace content
