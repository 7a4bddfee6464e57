#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/plot/Job.h"

class TileGrass;

namespace content {

class PlotBuilder;

// A plot's lawn: where it lies (plot space), how it is measured, and how thick it grows.
struct LawnPlan {
    glm::vec3 centre{0.0f};
    glm::vec2 size{1.0f};
    // One continuous surface of long grass measured by a grid of markers, instead of tufts.
    bool continuous = false;
    // Tufts a square metre, for a lawn of tufts.
    float tuftsPerSquareMetre = 350.0f;
    // Seeds the scattering of the tufts, so a plot's lawn is the same on every run.
    std::uint64_t seed = 1;
};

// The lawn-mowing phase: the mower pops up on the lawn and the player mows it; a restored
// plot shows the mowed lawn.
TileGrass& LawnMowing(PlotBuilder& build, const LawnPlan& plan);
// The lawn of the street's plot `variant`.
LawnPlan LawnOfPlot(int variant);

// The mowing as a job of the plot: it leaves the mowed lawn on the ground.
Job LawnJob();

}  // namespace content
