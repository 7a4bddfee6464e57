/*
 * Reads the system clock, which may jump when the device's time is changed, in whole milliseconds.
 */
#include "sdk/core/Async/Clock.h"

#include <chrono>

namespace KorvexSdk::Core {

int64_t SystemClock::NowUnixMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace KorvexSdk::Core
