#pragma once

#include "platform/engine/GameObject.h"

namespace content::models {

// The tools the finger steers over the plot, each standing on a bright ring that shows
// where it touches the ground.
// A wooden mallet, for knocking fence sections up.
engine::GameObject& FenceMallet(engine::GameObject& parent);
// A small stack of paving tiles on a board, for laying floors.
engine::GameObject& TileStack(engine::GameObject& parent);
// The ring alone, under a carried piece of furniture.
engine::GameObject& CarryRing(engine::GameObject& parent);

}  // namespace content::models
