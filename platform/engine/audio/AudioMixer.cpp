/*
 * Maps exposed names to group volumes, and converts each volume to a linear gain when it is set,
 * so mixing needs no power function.
 */
#include "platform/engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

void AudioMixerGroup::SetVolumeDecibels(float decibels) {
    _volumeDecibels = decibels;
    // -20 dB gives a gain of 0.1; at the floor the gain is exactly 0.
    _gain = decibels <= AudioMixer::kSilentDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

// Only the pointer is kept, so the group must outlive its use here. If a name is exposed twice,
// the first one answers.
void AudioMixer::ExposeVolume(std::string name, AudioMixerGroup& group) {
    _exposed.push_back({std::move(name), &group});
}

const AudioMixer::Exposed* AudioMixer::Find(std::string_view name) const {
    for (const Exposed& exposed : _exposed) {
        if (exposed.name == name) return &exposed;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const Exposed* exposed = Find(name);
    if (exposed == nullptr) return false;
    exposed->group->SetVolumeDecibels(value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const Exposed* exposed = Find(name);
    if (exposed == nullptr) return false;
    value = exposed->group->VolumeDecibels();
    return true;
}

}  // namespace engine
