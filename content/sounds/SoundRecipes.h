#pragma once

#include <span>

#include "content/sounds/SoundClips.h"
#include "content/sounds/Synth.h"

namespace content::sounds {

struct SoundRecipe {
    SoundClip clip;
    const char* name;
    int sampleRate;
    synth::Samples (*make)(int sampleRate);
};

// One recipe per clip, in SoundClip order.
std::span<const SoundRecipe> SoundRecipes();

}  // namespace content::sounds
