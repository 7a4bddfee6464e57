#include "sdk/ostrel/Resolvers/DocumentResolver.h"

#include <vector>

#include "sdk/ostrel/Resolvers/Conditions/ConditionsResolver.h"
#include "sdk/ostrel/Utils/DocumentReader.h"

namespace KorvexSdk::Ostrel::Resolvers {

using Utils::DocumentReader;

namespace {

// The document's three parts, read and checked.
struct ReadDocument {
    std::vector<Parameters::Parameter> parameters;
    Conditions::ConditionsResolver conditions;
    Experiments::ExperimentsResolver experiments;
};

ReadDocument Read(const Core::Json& document) {
    const Core::Json& remote = DocumentReader::Object(
        DocumentReader::Member(document, "remote_config", "document"), "remote_config");
    const Core::Json& parametersData = DocumentReader::Array(remote, "parameters", "remote_config");
    return {std::vector<Parameters::Parameter>(parametersData.begin(), parametersData.end()),
            Conditions::ConditionsResolver(
                DocumentReader::Array(remote, "conditions", "remote_config")),
            Experiments::ExperimentsResolver(
                DocumentReader::Array(document, "experiments", "document"))};
}

}  // namespace

ResolvedDocument ResolveDocument(const Core::Json& document,
                                 const KorvexSdk::Ostrel::Conditions::TestedUser& user,
                                 Experiments::ExperimentAssignments& assignments,
                                 Experiments::AssignmentRandom& random) {
    ReadDocument read = Read(document);
    read.conditions.ResolveConditions(read.parameters, user);
    Experiments::SelectedVariants selectedVariants =
        read.experiments.ResolveExperiments(read.parameters, user, assignments, random);
    return {OstrelConfig(std::move(read.parameters)), std::move(selectedVariants)};
}

void CheckDocument(const Core::Json& document) {
    // The configuration is built too: it is where two parameters sharing a key are refused.
    OstrelConfig(std::move(Read(document).parameters));
}

}  // namespace KorvexSdk::Ostrel::Resolvers
