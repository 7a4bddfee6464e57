#pragma once

#include <cstdint>
#include <random>

namespace KorvexSdk::Ostrel::Resolvers::Experiments {

// The uniform draws that assign users to experiments and variants. They come from a
// general-purpose generator, never from a device or user id; a seed is for tests only.
class AssignmentRandom {
public:
    AssignmentRandom();
    explicit AssignmentRandom(uint32_t seed) : _generator(seed) {}

    // Uniform between min and max, both ends possible.
    float Between(float min, float max);

private:
    std::mt19937 _generator;
};

}  // namespace KorvexSdk::Ostrel::Resolvers::Experiments
