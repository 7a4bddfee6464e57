#pragma once

#include <string_view>

// The names of the game's events on the bus, one constant per name, spelled exactly as the
// bus carries them (and as the trace shows them), so that a typo fails to compile.
namespace EventNames {}  // namespace EventNames
