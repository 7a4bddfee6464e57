#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/engine/audio/AudioOutput.h"

namespace audio_test {

// Keeps every mixed sample, as a speaker would have played them.
class AudioRecorder : public engine::AudioOutput {
public:
    void Write(std::span<const float> samples) override {
        _samples.insert(_samples.end(), samples.begin(), samples.end());
    }
    const std::vector<float>& Samples() const { return _samples; }
    void Clear() { _samples.clear(); }

    // The loudest sample in [first, last).
    float Peak(std::size_t first, std::size_t last) const {
        float peak = 0.0f;
        for (std::size_t i = first; i < last && i < _samples.size(); ++i)
            peak = std::max(peak, std::abs(_samples[i]));
        return peak;
    }
    float Peak() const { return Peak(0, _samples.size()); }

private:
    std::vector<float> _samples;
};

}  // namespace audio_test
