#pragma once

#include "platform/engine/Engine.h"

namespace content {

// The interface canvas with the panel manager and the game's panels: start (0), gameplay
// (1), win (2) and lose (3).
void BuildInterface(engine::Engine& engine);

}  // namespace content
