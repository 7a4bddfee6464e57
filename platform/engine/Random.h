#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's random numbers: one seeded generator, so a run is repeatable.
class Random {
public:
    explicit Random(uint64_t seed = 1) : _generator(seed) {}
    void Seed(uint64_t seed) { _generator.seed(seed); }

    // Uniform in [0, 1].
    float Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(_generator); }
    // Uniform in [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // Uniform in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(_generator);
    }

private:
    std::mt19937_64 _generator;
};

}  // namespace engine
