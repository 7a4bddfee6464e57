#pragma once

#include "content/plot/Job.h"

class SelectTool;

namespace content {

class PlotBuilder;

// The choice of the trowel the walls are laid with: the plain one, or the golden one on
// offer. Asked once; later plots keep the choice.
SelectTool& ToolChoice(PlotBuilder& build);

// The trowel choice as a job of the plot.
Job TrowelJob();

}  // namespace content
