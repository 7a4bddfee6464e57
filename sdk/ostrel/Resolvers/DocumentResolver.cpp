/*
 * Runs the resolution of a document from start to end: it parses parameters, conditions and
 * experiments, then lets the conditions and after them the experiments write into the same
 * parameter list. The finished list becomes the configuration, returned with the newly entered
 * experiments. Both resolvers are local to the call.
 */
#include "sdk/ostrel/Resolvers/DocumentResolver.h"

#include <vector>

#include "sdk/ostrel/Resolvers/Conditions/ConditionsResolver.h"
#include "sdk/ostrel/Utils/DocumentReader.h"

namespace KorvexSdk::Ostrel::Resolvers {

using Utils::DocumentReader;

ResolvedDocument ResolveDocument(const Core::Json& document,
                                 const KorvexSdk::Ostrel::Conditions::TestedUser& user,
                                 Experiments::ExperimentAssignments& assignments,
                                 Experiments::AssignmentRandom& random) {
    const Core::Json& remote = DocumentReader::Object(
        DocumentReader::Member(document, "remote_config", "document"), "remote_config");
    const Core::Json& parametersData = DocumentReader::Array(remote, "parameters", "remote_config");
    std::vector<Parameters::Parameter> parameters(parametersData.begin(), parametersData.end());
    const Conditions::ConditionsResolver conditions(
        DocumentReader::Array(remote, "conditions", "remote_config"));
    // Constructed ahead of the first resolving step, so a malformed experiment throws before any
    // skip mark is recorded.
    const Experiments::ExperimentsResolver experiments(
        DocumentReader::Array(document, "experiments", "document"));

    // The order sets precedence: an experiment variant applied second replaces the value that a
    // condition selected.
    conditions.ResolveConditions(parameters, user);
    Experiments::SelectedVariants selectedVariants =
        experiments.ResolveExperiments(parameters, user, assignments, random);
    return {OstrelConfig(std::move(parameters)), std::move(selectedVariants)};
}

}  // namespace KorvexSdk::Ostrel::Resolvers
