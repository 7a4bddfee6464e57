#pragma once

#include "platform/engine/GameObject.h"

namespace content::models {

// The neighbourhood around the plots: a wide grass ground with a street along x in front
// of them (towards -z: pavement, road, pavement from z = -5.5 to -15.5), trees between and
// behind the plots at x = 0, 14 and 28, bushes, and low hills far off. All still; a few
// draws in all. Returns its root, a child of `parent`.
engine::GameObject& Ground(engine::GameObject& parent);

}  // namespace content::models
