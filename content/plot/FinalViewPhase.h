#pragma once

class FinalView;

namespace content {

class PlotBuilder;
struct HousePlan;

// The plot's last phase: the camera flies past the finished house while confetti bursts
// over it, and the plot is done.
FinalView& FinalViewPhase(PlotBuilder& build, const HousePlan& plan);

}  // namespace content
