#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/Json.h"
#include "sdk/ostrel/Parameters/Parameter.h"
#include "sdk/ostrel/Resolvers/Experiments/ExperimentVariantParameter.h"

namespace KorvexSdk::Ostrel::Resolvers::Experiments {

// One arm of an experiment: {"id", "name", "percentage", "parameters"}.
class ExperimentVariant {
public:
    // Throws DocumentError when a member is missing or of the wrong type.
    explicit ExperimentVariant(const Core::Json& data);

    // Sets each of its parameters that the list holds (first match by key); keys the list
    // does not hold are ignored. The values are marked as this variant's of `experimentId`.
    void Apply(std::vector<Parameters::Parameter>& parameters, int32_t experimentId) const;

    int32_t Id;
    std::string Name;
    float Percentage;  // 0: an equal share of what the other variants leave
    std::vector<ExperimentVariantParameter> Parameters;
};

}  // namespace KorvexSdk::Ostrel::Resolvers::Experiments
