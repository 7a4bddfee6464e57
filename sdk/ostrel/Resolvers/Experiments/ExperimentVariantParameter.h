#pragma once

#include <string>

#include "sdk/core/Json.h"

namespace KorvexSdk::Ostrel::Resolvers::Experiments {

// What a variant does to one parameter: set it to Value, or back to its default.
struct ExperimentVariantParameter {
    std::string Key;
    Core::Json Value;
    bool UseDefaultValue = false;
};

}  // namespace KorvexSdk::Ostrel::Resolvers::Experiments
