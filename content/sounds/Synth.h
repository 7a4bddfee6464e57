#pragma once

#include <cstdint>
#include <vector>

// The few pieces the game's sounds are made of: noise, filters, tones and envelopes over
// mono samples in [-1, 1]. Everything is seeded, so that every build makes the same sounds.
namespace content::sounds::synth {

inline constexpr double kPi = 3.14159265358979323846;

// White noise in [-1, 1] from a seeded generator.
class Noise {
public:
    explicit Noise(uint32_t seed) : _state(seed != 0 ? seed : 1) {}
    float Next();
    // Uniform in [0, 1).
    double Unit();

private:
    uint32_t _state;
};

// A one-pole low-pass at `cutoff` hertz; its high-pass is the input minus it.
class OnePole {
public:
    OnePole(double cutoff, int sampleRate);
    float LowPass(float x);
    float HighPass(float x) { return x - LowPass(x); }

private:
    float _coefficient;
    float _state = 0.0f;
};

// A band of noise: low-passed at `high`, high-passed at `low`.
class NoiseBand {
public:
    NoiseBand(uint32_t seed, double low, double high, int sampleRate)
        : _noise(seed), _low(low, sampleRate), _high(high, sampleRate) {}
    float Next() { return _low.HighPass(_high.LowPass(_noise.Next())); }

private:
    Noise _noise;
    OnePole _low;
    OnePole _high;
};

using Samples = std::vector<float>;

Samples Silence(double seconds, int sampleRate);
// Fades the first and last `seconds` in and out, so that no sound starts or ends on a click.
void FadeEdges(Samples& samples, double seconds, int sampleRate);
// Scales the loudest sample to `peak`.
void Normalize(Samples& samples, float peak);
// Adds a struck tone: a sine from `from` to `to` hertz over its life, decaying by e every
// `decay` seconds, starting at `at` seconds.
void AddStrike(Samples& samples, int sampleRate, double at, double from, double to, double decay,
               float gain);
// 16-bit samples, as the sound bank keeps them.
std::vector<int16_t> ToPcm16(const Samples& samples);

}  // namespace content::sounds::synth
