#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: mono samples in [-1, 1] at their own rate, which the mixer
// resamples to its output rate.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    // From 16-bit samples, as sound banks keep them.
    AudioClip(std::string name, int sampleRate, std::span<const int16_t> samples);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    std::span<const float> Samples() const { return _samples; }
    // Seconds at pitch 1.
    float Length() const;

private:
    std::string _name;
    int _sampleRate;
    std::vector<float> _samples;
};

}  // namespace engine
