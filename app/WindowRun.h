#pragma once

#include "app/CommandLine.h"

namespace app {

// Plays the game in a window, stepped by the wall clock, with the mouse or a touch as the
// finger; closing the window ends the run as cleanly as --seconds does. Returns the
// process exit code.
int RunWindow(const PlayOptions& options);

}  // namespace app
