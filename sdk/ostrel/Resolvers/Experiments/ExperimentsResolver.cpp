/*
 * Walks the experiments in document order, choosing a saved variant or drawing a new one, and
 * applies it to the shared parameter list. The keys of applied variants collect in a set that
 * later new entries are checked against, so document order decides who gets a contested parameter.
 * Lost rolls are recorded at once through the assignments, while won entries are only returned to
 * the caller.
 */
#include "sdk/ostrel/Resolvers/Experiments/ExperimentsResolver.h"

#include <algorithm>
#include <set>
#include <string>

#include "sdk/ostrel/Utils/DocumentReader.h"

namespace KorvexSdk::Ostrel::Resolvers::Experiments {

namespace {

std::vector<Experiment> ReadExperiments(const Core::Json& experimentsData) {
    if (!experimentsData.is_array()) {
        Utils::DocumentReader::Fail("experiments", {}, "is not an array");
    }
    return std::vector<Experiment>(experimentsData.begin(), experimentsData.end());
}

bool TouchesAny(const ExperimentVariant& variant, const std::set<std::string>& keys) {
    return std::any_of(variant.Parameters.begin(), variant.Parameters.end(),
                       [&](const ExperimentVariantParameter& p) { return keys.count(p.Key) > 0; });
}

}  // namespace

ExperimentsResolver::ExperimentsResolver(const Core::Json& experimentsData)
    : _experiments(ReadExperiments(experimentsData)) {}

SelectedVariants ExperimentsResolver::ResolveExperiments(
    std::vector<Parameters::Parameter>& parameters,
    const KorvexSdk::Ostrel::Conditions::TestedUser& user, ExperimentAssignments& assignments,
    AssignmentRandom& random) const {
    // Keys claimed by variants applied so far in this call, whether saved or newly entered.
    std::set<std::string> testingParams;
    SelectedVariants selectedVariants;
    for (const Experiment& experiment : _experiments) {
        if (assignments.IsExperimentSkipped(experiment.Id)) {
            continue;
        }
        const ExperimentVariant* variant = nullptr;
        if (const int32_t saved = assignments.GetSavedVariantId(experiment.Id); saved != 0) {
            // A saved assignment stays out of effect under other statuses, and its keys are not
            // claimed.
            if (experiment.Status != ExperimentStatus::running &&
                experiment.Status != ExperimentStatus::collecting) {
                continue;
            }
            variant = experiment.FindVariant(saved);
            // The saved variant is no longer in the document: the user gets no replacement and no
            // new roll.
            if (variant == nullptr) {
                continue;
            }
        } else {
            if (experiment.Status != ExperimentStatus::running ||
                (experiment.IsNewUsersOnly && !assignments.IsFirstLaunch()) ||
                !experiment.IsFit(user)) {
                continue;
            }
            // The variant is drawn before the entry roll because the conflict check needs its
            // keys. A conflict then leaves no skip mark, and the experiment can be tried again in
            // another run.
            variant = &experiment.VariantAt(random.Between(0.0f, 100.0f));
            if (TouchesAny(*variant, testingParams)) {
                continue;
            }
            // At 25 percent, rolls below 0.25 enter. The strict comparison keeps a percentage of 0
            // from ever winning, even on a roll of 0.
            if (!(random.Between(0.0f, 1.0f) < experiment.Percentage / 100.0f)) {
                assignments.SetSkippedExperiment(experiment.Id, true);
                continue;
            }
            // New entries are not saved to the assignments here, so a repeated id can look new
            // again; this list is what reveals it.
            const bool enteredTwice = std::any_of(
                selectedVariants.begin(), selectedVariants.end(),
                [&](const ExperimentEntry& entry) { return entry.ExperimentId == experiment.Id; });
            if (enteredTwice) {
                Utils::DocumentReader::Fail(
                    "experiments", {},
                    "enter the experiment id " + std::to_string(experiment.Id) + " twice");
            }
            selectedVariants.push_back({experiment.Id, variant->Id});
        }
        // Saved variants arrive here without a conflict check, so they claim their keys even if an
        // earlier experiment already did.
        for (const ExperimentVariantParameter& change : variant->Parameters) {
            testingParams.insert(change.Key);
        }
        variant->Apply(parameters, experiment.Id);
    }
    return selectedVariants;
}

}  // namespace KorvexSdk::Ostrel::Resolvers::Experiments
