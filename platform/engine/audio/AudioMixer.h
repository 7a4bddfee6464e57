#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

// A bus of the mixer that sources play into; its volume is in decibels. At -80 dB or below
// it is silent: the mixer's floor, below which nothing is heard anyway.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name) : _mixer(mixer), _name(std::move(name)) {}
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    AudioMixer& Mixer() const { return _mixer; }
    const std::string& Name() const { return _name; }
    float VolumeDecibels() const { return _volumeDecibels; }
    // The linear gain of the volume.
    float Gain() const { return _gain; }

private:
    friend class AudioMixer;
    void SetVolumeDecibels(float decibels);

    AudioMixer& _mixer;
    std::string _name;
    float _volumeDecibels = 0.0f;
    float _gain = 1.0f;
};

// The engine's mixer: one master group that every source plays into, and parameters
// exposed by name (the volume of a group), which the game sets and reads.
class AudioMixer {
public:
    static constexpr float kSilentDecibels = -80.0f;

    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup& Master() { return _master; }
    const AudioMixerGroup& Master() const { return _master; }

    // Makes `name` a parameter that sets the group's volume.
    void ExposeVolume(std::string name, AudioMixerGroup& group);
    // Set and read an exposed parameter; false when no parameter has that name.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;

private:
    struct Exposed {
        std::string name;
        AudioMixerGroup* group;
    };
    const Exposed* Find(std::string_view name) const;

    AudioMixerGroup _master{*this, "Master"};
    std::vector<Exposed> _exposed;
};

}  // namespace engine
