/*
 * Makes sounds as buffers of float samples and turns them into 16-bit ones. A buffer starts as
 * silence of a fixed length, strikes are added into it, and scaling, edge fades and conversion
 * work on the whole buffer. No function here makes a buffer longer, so its length is settled at
 * the start.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace content::sounds::synth {

float Noise::Next() {
    return static_cast<float>(2.0 * Unit() - 1.0);
}

double Noise::Unit() {
    // xorshift32: small, fast and the same everywhere.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // The top 24 bits over 2^24 give at most 16777215 / 16777216, so 1 is never reached.
    return static_cast<double>(_state >> 8) / static_cast<double>(1u << 24);
}

OnePole::OnePole(double cutoff, int sampleRate)
    : _coefficient(static_cast<float>(1.0 - std::exp(-2.0 * kPi * cutoff / sampleRate))) {}

float OnePole::LowPass(float x) {
    _state += _coefficient * (x - _state);
    return _state;
}

Samples Silence(double seconds, int sampleRate) {
    return Samples(static_cast<std::size_t>(seconds * sampleRate), 0.0f);
}

void FadeEdges(Samples& samples, double seconds, int sampleRate) {
    // Half the length at most, so the two ramps never overlap in a short sound.
    const std::size_t fade =
        std::min(samples.size() / 2, static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

void Normalize(Samples& samples, float peak) {
    float loudest = 0.0f;
    for (const float s : samples)
        loudest = std::max(loudest, std::abs(s));
    // A silent buffer would divide by zero.
    if (loudest <= 0.0f) return;
    for (float& s : samples)
        s *= peak / loudest;
}

void AddStrike(Samples& samples, int sampleRate, double at, double from, double to, double decay,
               float gain) {
    const auto start = static_cast<std::size_t>(at * sampleRate);
    // Heard until it has fallen by about 60 dB.
    const auto length = static_cast<std::size_t>(7.0 * decay * sampleRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < length && start + i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double life = static_cast<double>(i) / static_cast<double>(length);
        // Summing the phase step by step keeps the sine continuous while its frequency glides.
        phase += 2.0 * kPi * (from + (to - from) * life) / sampleRate;
        samples[start + i] += gain * static_cast<float>(std::exp(-t / decay) * std::sin(phase));
    }
}

std::vector<int16_t> ToPcm16(const Samples& samples) {
    std::vector<int16_t> pcm;
    pcm.reserve(samples.size());
    // Clamped first, as a value past 1 would not fit: 1.0 becomes 32767 and -1.0 becomes -32767.
    for (const float s : samples)
        pcm.push_back(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    return pcm;
}

}  // namespace content::sounds::synth
