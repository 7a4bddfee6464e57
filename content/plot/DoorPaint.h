#pragma once

#include <vector>

#include "content/plot/Job.h"
#include "platform/engine/render/Color.h"

namespace content {

// The colours the front door of plot `variant` is offered in, in menu order: each plot of a
// street begins at another place in the list, so neighbours are offered different first picks.
std::vector<engine::Color> DoorColoursOffered(int variant);

// Painting the front door, once the windows and doors are in: the door's leaf takes a fresh
// coat, primed, that the player paints with the finger in the colour they choose from the
// menu, seen close up from the street. Saved ("DOOR_PAINT"); a restored plot shows its door
// in the stored colour, and a plot stored before doors were painted keeps its door as it was.
Job DoorPaintJob();

}  // namespace content
