#pragma once

#include "platform/engine/GameObject.h"

namespace content::models {

// A push lawn mower about 0.6 long, facing +z on the origin: a red deck on four wheels,
// a grass box at the back and the handle rising behind it.
struct LawnMowerParts {
    // Everything seen: hidden at once when the mowing ends early.
    engine::GameObject* root = nullptr;
    // The model itself, to turn to the way the mower goes.
    engine::GameObject* body = nullptr;
    // Where cut grass flies out: the deck's side chute.
    engine::GameObject* chute = nullptr;
};

LawnMowerParts LawnMower(engine::GameObject& parent);

}  // namespace content::models
