#pragma once

#include <vector>

#include "audio/AudioClipConfig.h"
#include "audio/SoundEvents.h"

// An event and the variants it may sound as.
struct DataSound {
    SoundEvents Key() const { return typeEvent; }
    const std::vector<AudioClipConfig>& Value() const { return audioConfigs; }

    SoundEvents typeEvent = SoundEvents::MUSIC;
    std::vector<AudioClipConfig> audioConfigs;
};

// The sound configuration asset: the table of events the sound system plays from.
struct SoundConfig {
    std::vector<DataSound> _sounds;
};
