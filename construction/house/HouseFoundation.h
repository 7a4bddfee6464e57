#pragma once

#include "core/phases/BuildPhase.h"

// A house-level phase that only starts its sub-phases: the base Init is all it does, and it
// completes by its sub-phases alone.
class HouseFoundation : public BuildPhaseCursor {};
