#pragma once

#include <vector>

#include "content/plot/Job.h"
#include "platform/engine/Prefab.h"

class HouseExteriorSelect;

namespace engine {
class Transform;
}

namespace content {

class PlotBuilder;

// The windows-and-doors choice: the house's windows, small windows and door take the style
// the player picks (four styles on the first and last plot, two on the middle one) and fly
// into their openings. A restored plot shows the saved style. `pieces` receives the windows
// and the door, for the phases that move the house.
HouseExteriorSelect& ExteriorChoice(PlotBuilder& build, int variant,
                                    std::vector<engine::Transform*>& pieces);

// Every window and door model a plot may remember, for the game's catalogue.
std::vector<engine::Prefab> ExteriorCatalogue();

// The windows-and-doors choice as a job of the plot; every window and door model a plot
// may remember is in the game's catalogue.
Job WindowsJob();

}  // namespace content
