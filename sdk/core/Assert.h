#pragma once

#include "platform/precondition/Precondition.h"

namespace KorvexSdk::Core {

// Whether KORVEX_ASSERT checks: in debug builds, and in any build that defines
// DOMVALE_ASSERTIONS (the sanitizer builds do).
inline constexpr bool kAssertionsOn = platform::kAssertionsOn;

}  // namespace KorvexSdk::Core

// Checks a precondition of one of the SDK's public calls (a call before the SDK was started,
// an argument the call cannot mean): a checked build stops at the misuse instead of going
// on silently. Unchecked builds do not evaluate the condition, and keep the call's
// documented answer to the misuse.
#define KORVEX_ASSERT(condition, message) DOMVALE_PRECONDITION("Korvex SDK", condition, message)
