#include "sdk/ostrel/Resolvers/Experiments/AssignmentRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KorvexSdk::Ostrel::Resolvers::Experiments {

AssignmentRandom::AssignmentRandom() : _generator(std::random_device{}()) {}

float AssignmentRandom::Between(float min, float max) {
    // The half-open distribution up to the next float above max includes max itself.
    std::uniform_real_distribution<float> distribution(
        min, std::nextafter(max, std::numeric_limits<float>::infinity()));
    return std::min(distribution(_generator), max);
}

}  // namespace KorvexSdk::Ostrel::Resolvers::Experiments
