#pragma once

#include <array>
#include <string_view>

// The game's sound effects by what happens; the sound configuration gives each its clips.
enum class SoundEvents {
    MUSIC = 0,
    BUTTON_CLICK = 1,
    WATER_FLOATING = 2,
    CEMENT_FLOATING = 3,
    MIXER = 4,
    PUTT_KNIFE_GET = 5,
    SOLUTION_PUT = 6,
    SOLUTION_SMEARING = 7,
    BRICK_PUTT_ON = 8,
    PUTT_KNIFE_TOOK = 9,
    WIN = 10,
};

inline constexpr int kSoundEventCount = 11;

// The events' names in value order, as a tester picks them.
inline constexpr std::array<std::string_view, kSoundEventCount> kSoundEventNames = {
    "MUSIC",
    "BUTTON_CLICK",
    "WATER_FLOATING",
    "CEMENT_FLOATING",
    "MIXER",
    "PUTT_KNIFE_GET",
    "SOLUTION_PUT",
    "SOLUTION_SMEARING",
    "BRICK_PUTT_ON",
    "PUTT_KNIFE_TOOK",
    "WIN",
};
