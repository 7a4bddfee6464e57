#pragma once

#include "content/plot/Job.h"
#include "platform/engine/GameObject.h"

#include "content/models/RoofPieces.h"

class BuildPhase;

namespace content {

class PlotBuilder;
struct HousePlan;

// The roof of plot `variant` over its house `plan`: it covers the walls' footprint with
// eaves and gables overhanging them; the street's roofs differ in pitch and in the rafters'
// spacing.
models::RoofShape RoofShapeOf(const HousePlan& plan, int variant);

// The roof's two top-level phases, in order, and the roof itself: every piece stands under
// `model`, built or not.
struct RoofPhases {
    BuildPhase& assembly;
    BuildPhase& painting;
    engine::GameObject& model;
};

// The roof of a plot on the walls of its house `plan`, built by the player in stages from the
// joists to the ridge cap with the roof tool, then painted in the colour they choose. Both
// phases are saved ("ROOF", "ROOF_PAINT"); a restored plot shows the finished roof in its
// stored colour.
RoofPhases Roof(PlotBuilder& build, const HousePlan& plan, int variant);

// The roof as a job of the plot, on the walls of its house: its ray casts look for the
// roof's paintable surface on a layer of its own.
Job RoofJob();

}  // namespace content
