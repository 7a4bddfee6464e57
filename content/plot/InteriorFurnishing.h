#pragma once

#include <vector>

#include "content/plot/Job.h"
#include "platform/engine/Prefab.h"

class Interior;

namespace engine {
class Transform;
}

namespace content {

class PlotBuilder;

// Furnishing the house: `houseParts` (its walls, roof, windows and doors) lift away, and a
// living room and a bedroom are furnished piece by piece, some pieces in a model the player
// picks; then the house closes again. A restored plot shows the pieces in their saved looks.
Interior& InteriorFurnishing(PlotBuilder& build, int variant,
                             const std::vector<engine::Transform*>& houseParts);

// Every furniture model a plot may remember, for the game's catalogue.
std::vector<engine::Prefab> FurnitureCatalogue();

// The furnishing as a job of the plot, in the house its earlier jobs built; every
// furniture model a plot may remember is in the game's catalogue.
Job InteriorJob();

}  // namespace content
