#pragma once

#include "app/CommandLine.h"

namespace app {

// Plays the game without a window: 60 frames per game second, as fast as the machine
// allows, or paced to the wall clock with --realtime. Returns the process exit code.
int RunHeadless(const PlayOptions& options);

}  // namespace app
