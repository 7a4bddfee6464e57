#pragma once

#include "app/CommandLine.h"

namespace app {

// Throws InputError when --trace or --screenshot names one of the files the game keeps in
// its data directory (the settings store, its log, the lock, the vendors' record, the kept
// answers): the run would truncate what it is about to open. Paths are compared once
// resolved, so a relative path, a "..", a symbolic link or a second hard link to one of them
// is caught as well.
void CheckOutputPaths(const PlayOptions& options);

}  // namespace app
