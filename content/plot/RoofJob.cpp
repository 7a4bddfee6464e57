#include "content/plot/Roof.h"

#include "construction/roof/ToolRoof.h"
#include "content/plot/HousePlan.h"

namespace content {
namespace {

// The physics layer of the roof's paintable surface, which the roof tool's ray looks for.
constexpr int kRoofLayer = 8;

void BuildRoof(PlotSoFar& plot) {
    const RoofPhases roof = Roof(plot.build, HousePlanOf(plot.variant), plot.variant);
    plot.phases.insert(plot.phases.end(), {&roof.assembly, &roof.painting});
    plot.houseParts.push_back(&roof.model.GetTransform());
    plot.settled.push_back({&roof.painting, {&roof.model}});
}

JobNeeds RoofNeeds() {
    return {.layers = {{kRoofLayer, ToolRoof::kRoofLayer}}};
}

}  // namespace

Job RoofJob() {
    return {.name = "roof", .build = BuildRoof, .needs = RoofNeeds};
}

}  // namespace content
