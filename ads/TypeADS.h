#pragma once

// The ad format a plain ad button asks for.
enum class TypeADS { REWARD = 0, INTERSTITIAL = 1, BANNER = 2 };
