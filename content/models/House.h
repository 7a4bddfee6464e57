#pragma once

#include "platform/engine/GameObject.h"

namespace content::models {

// The house taking shape on the 8 x 6 m slab (8 along x; the front, with the door, faces
// -z towards the street). Each stage is still, one model under `parent`, centred on its
// origin, for a phase to glide in; their origins stack:
// - HouseFrame: the timber wall frame, 2.4 m tall, standing on the slab's top (slab top
//   + 0);
// - Beams: ceiling joists, rafters and the ridge, from the top of the walls (frame + 2.4);
// - Roof: the two tiled slopes and the ridge cap, resting on the rafters (beams + 0.2).
engine::GameObject& HouseFrame(engine::GameObject& parent);
engine::GameObject& Beams(engine::GameObject& parent);
engine::GameObject& Roof(engine::GameObject& parent);

}  // namespace content::models
