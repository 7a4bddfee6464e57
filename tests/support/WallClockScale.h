#pragma once

#include <cstdlib>

namespace testing_support {

// How many times longer than on the machines the tests were written on a test may wait for
// something to happen in wall-clock time: DOMVALE_WALL_CLOCK_SCALE, set where everything runs
// slower (tools/test-arm64.sh sets it under emulation), 1 elsewhere. Waits that end as soon as
// what they wait for happens are scaled; a test's fixed pauses are not.
inline int WallClockScale() {
    const char* scale = std::getenv("DOMVALE_WALL_CLOCK_SCALE");
    const int parsed = scale != nullptr ? std::atoi(scale) : 1;
    return parsed > 1 ? parsed : 1;
}

}  // namespace testing_support
