#pragma once

#include <vector>

#include "content/plot/Job.h"

namespace content {

// Every job of a plot, in the order a plot is built; the plot's fly-past comes last.
const std::vector<Job>& PlotJobs();

}  // namespace content
