/*
 * Stores mono samples as floats, converting 16-bit input on the way in, and derives the length
 * from them.
 */
#include "platform/engine/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, std::span<const int16_t> samples)
    : _name(std::move(name)), _sampleRate(sampleRate) {
    _samples.reserve(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1 and 16384 to 0.5.
    for (const int16_t sample : samples)
        _samples.push_back(static_cast<float>(sample) / 32768.0f);
}

// 22050 samples at 44100 last 0.5 s; a rate of zero or less gives 0.
float AudioClip::Length() const {
    return _sampleRate > 0 ? static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate)
                           : 0.0f;
}

}  // namespace engine
