#pragma once

#include <cstdio>
#include <cstdlib>

namespace engine {

// Whether ENGINE_ASSERT checks: in debug builds, and in any build that defines
// DOMVALE_ASSERTIONS (the sanitizer builds do).
#if !defined(NDEBUG) || defined(DOMVALE_ASSERTIONS)
inline constexpr bool kAssertionsOn = true;
#else
inline constexpr bool kAssertionsOn = false;
#endif

// Says which precondition broke, and where, and stops the program on the spot, so that the
// debugger or the sanitizer's report shows the caller that broke it.
[[noreturn]] inline void PreconditionBroken(const char* message, const char* condition,
                                            const char* file, int line) {
    std::fprintf(stderr, "%s:%d: engine precondition broken: %s (%s)\n", file, line, message,
                 condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine

// Checks a precondition of the engine: a misuse (a dead handle followed, a destroyed object
// used, the engine called from another thread) stops a checked build at once instead of
// crashing later or going unnoticed. Unchecked builds do not evaluate the condition.
#define ENGINE_ASSERT(condition, message)                                          \
    do {                                                                           \
        if (::engine::kAssertionsOn && !(condition)) {                             \
            ::engine::PreconditionBroken(message, #condition, __FILE__, __LINE__); \
        }                                                                          \
    } while (false)
