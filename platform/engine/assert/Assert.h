#pragma once

#include "platform/precondition/Precondition.h"

namespace engine {

// Whether ENGINE_ASSERT checks: in debug builds, and in any build that defines
// DOMVALE_ASSERTIONS (the sanitizer builds do).
inline constexpr bool kAssertionsOn = platform::kAssertionsOn;

}  // namespace engine

// Checks a precondition of the engine: a misuse (a dead handle followed, a destroyed object
// used, the engine called from another thread) stops a checked build at once instead of
// crashing later or going unnoticed. Unchecked builds do not evaluate the condition.
#define ENGINE_ASSERT(condition, message) DOMVALE_PRECONDITION("engine", condition, message)
