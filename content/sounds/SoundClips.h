#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The game's sounds, made by the build from the recipes in SoundRecipes.cpp (no sound is
// recorded or downloaded), and kept in the program as 16-bit mono samples.
namespace content::sounds {

enum class SoundClip {
    Pour,        // water glugging out of the bucket
    Shake,       // cement rustling out of a shaken bag, two shakes a loop
    Drill,       // the mixer's motor and whisk, a seamless loop
    Click,       // a button's tick
    Pop,         // something popping into place
    BrickKnock,  // a brick set down on mortar
    KnifeScoop,  // the trowel scooping mortar
    MortarPlop,  // a dab of mortar dropped
    Smear,       // mortar spread under the trowel, a loop
    KnifeClink,  // the trowel laid down
    Confetti,    // the house done: a rising chime in a burst of confetti
    Music,       // a light tune, a loop
};
inline constexpr int kSoundClipCount = 12;

struct SoundClipData {
    std::string_view name;
    int sampleRate = 0;
    std::span<const int16_t> samples;
};

// The made samples of a clip (defined in the source the build writes).
SoundClipData ClipData(SoundClip clip);

}  // namespace content::sounds
