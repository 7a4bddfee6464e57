#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/Json.h"
#include "sdk/ostrel/Parameters/Parameter.h"
#include "sdk/ostrel/Resolvers/Experiments/AssignmentRandom.h"
#include "sdk/ostrel/Resolvers/Experiments/Experiment.h"
#include "sdk/ostrel/Resolvers/Experiments/ExperimentAssignments.h"

namespace KorvexSdk::Ostrel::Resolvers::Experiments {

// An experiment the user entered in this run, and the variant chosen for them.
struct ExperimentEntry {
    int32_t ExperimentId;
    int32_t VariantId;

    bool operator==(const ExperimentEntry&) const = default;
};

// Experiments newly entered in this run, in the order they were entered.
using SelectedVariants = std::vector<ExperimentEntry>;

// Puts the user into experiments and gives parameters the values of their variants.
class ExperimentsResolver {
public:
    // From the document's "experiments" array; throws DocumentError when it is unusable.
    explicit ExperimentsResolver(const Core::Json& experimentsData);

    // In document order: experiments the user is in apply their saved variant while they are
    // running or collecting; running experiments the user may enter (new users only, entry
    // condition) choose a variant and roll against their percentage once: a lost roll marks
    // the experiment skipped for good, a won one enters the user. A new entry is refused
    // (and nothing recorded) when its variant touches a parameter that an experiment applied
    // earlier in this run. Returns the new entries; an experiment id entered twice is a
    // DocumentError.
    SelectedVariants ResolveExperiments(std::vector<Parameters::Parameter>& parameters,
                                        const KorvexSdk::Ostrel::Conditions::TestedUser& user,
                                        ExperimentAssignments& assignments,
                                        AssignmentRandom& random) const;

private:
    std::vector<Experiment> _experiments;
};

}  // namespace KorvexSdk::Ostrel::Resolvers::Experiments
