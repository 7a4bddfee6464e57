#pragma once

#include <string>
#include <vector>

#include "content/models/GroundRect.h"
#include "content/models/Yard.h"

class BuildPhase;

namespace engine {
class GameObject;
}

namespace content {

class PlotBuilder;

// A plot's finished yard: the ground inside its fence (plot space) and the flower bed that
// stands left of the path, centred on `bedAt`.
struct YardPlan {
    // The cache's key for the yard's lawn: one name to one plot.
    std::string name;
    models::GroundRect inside{};
    glm::vec2 bedAt{0.0f};
    models::FlowerBedStyle bed{};
};

// The yard of the street's plot `variant`.
const YardPlan& YardOfPlot(int variant);

// The finished yard, which comes in when the `garden` phase is done: what is left of the
// building site (`cleared`) goes, short lawn covers the open ground inside the fence round
// the finished looks of `laid` (the phases that leave something on the ground), and the
// flower bed pops up; a plot restored with the garden done shows the yard at once. Returns
// the yard's root.
engine::GameObject& FinishedYard(PlotBuilder& build, const YardPlan& plan, BuildPhase& garden,
                                 const std::vector<engine::GameObject*>& cleared,
                                 const std::vector<BuildPhase*>& laid);

}  // namespace content
