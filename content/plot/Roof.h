#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/GameObject.h"

#include "content/models/RoofPieces.h"

class BuildPhase;

namespace content {

class PlotBuilder;

// Where a plot's roof goes and what it looks like: its shape, the middle of the top of its
// walls in plot space, and the plot's variant (which colours it offers).
struct RoofSettings {
    models::RoofShape shape{};
    glm::vec3 at{0.0f};
    int variant = 0;
};

// The roof of plot `variant` over the 8 x 6 m house: the street's roofs differ in pitch and in
// the rafters' spacing.
models::RoofShape RoofShapeOf(int variant);

// The roof's two top-level phases, in order, and the roof itself: every piece stands under
// `model`, built or not.
struct RoofPhases {
    BuildPhase& assembly;
    BuildPhase& painting;
    engine::GameObject& model;
};

// The roof of a plot, built by the player in stages from the beams to the ridge with the
// roof tool, then painted in the colour they choose. Both phases are saved ("ROOF",
// "ROOF_PAINT"); a restored plot shows the finished roof in its stored colour.
RoofPhases Roof(PlotBuilder& build, const RoofSettings& settings);

}  // namespace content
