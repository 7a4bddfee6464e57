#pragma once

#include <cstdio>
#include <cstdlib>

namespace platform {

// Whether precondition checks run: in debug builds, and in any build that defines
// DOMVALE_ASSERTIONS (the sanitizer builds do). The engine's ENGINE_ASSERT and the SDK's
// KORVEX_ASSERT both stand on this.
#if !defined(NDEBUG) || defined(DOMVALE_ASSERTIONS)
inline constexpr bool kAssertionsOn = true;
#else
inline constexpr bool kAssertionsOn = false;
#endif

// Says whose precondition broke, which, and where, and stops the program on the spot, so
// that the debugger or the sanitizer's report shows the caller that broke it.
[[noreturn]] inline void PreconditionBroken(const char* whose, const char* message,
                                            const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: %s precondition broken: %s (%s)\n", file, line, whose, message,
                 condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace platform

// Checks a precondition of `whose` calls; unchecked builds do not evaluate the condition.
#define DOMVALE_PRECONDITION(whose, condition, message)                                     \
    do {                                                                                    \
        if (::platform::kAssertionsOn && !(condition)) {                                    \
            ::platform::PreconditionBroken(whose, message, #condition, __FILE__, __LINE__); \
        }                                                                                   \
    } while (false)
