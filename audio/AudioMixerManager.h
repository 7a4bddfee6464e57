#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class AudioMixerGroup;
}

// Follows the player's sound setting with the master volume: 0 dB when on, -80 dB (silence)
// when off. It answers changes only; at start the mixer keeps its own volume.
class AudioMixerManager : public engine::Component {
public:
    static constexpr std::string_view VOLUME_MASTER = "VolumeMaster";

    void Awake() override;
    void OnDestroy() override;

    engine::AudioMixerGroup* _mixerMaster = nullptr;

private:
    void OnSoundSettingChanged(int value);
};
