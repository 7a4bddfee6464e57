#pragma once

// What a selection button shows and allows: a free option, a taken one (tick), one behind a
// rewarded ad that can be watched, and one behind an ad that is not available.
enum class TypeStateButtonADS { DEFAULT = 0, CHECKER = 1, ADS_ENABLE = 2, ADS_DISABLE = 3 };
