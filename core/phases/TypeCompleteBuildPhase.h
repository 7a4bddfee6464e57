#pragma once

// How a build phase decides that it is complete.
enum class TypeCompleteBuildPhase {
    FULL = 0,        // its own work is done and every sub-phase is complete
    ONLY_CHILD = 1,  // every sub-phase is complete
    ONLY_SELF = 2,   // its own work is done
};
