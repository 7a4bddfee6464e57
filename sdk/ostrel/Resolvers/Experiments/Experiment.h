#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/Json.h"
#include "sdk/ostrel/Conditions/ConditionsChecker.h"
#include "sdk/ostrel/Resolvers/Experiments/ExperimentStatus.h"
#include "sdk/ostrel/Resolvers/Experiments/ExperimentVariant.h"

namespace KorvexSdk::Ostrel::Resolvers::Experiments {

// An A/B experiment: {"id", "name", "description", "status", "new_users_only", "percentage",
// "variants", "segments", "performed_events"}.
class Experiment {
public:
    // Throws DocumentError when a member is missing or of the wrong type.
    explicit Experiment(const Core::Json& data);

    // Whether the user meets the entry condition (segments and performed events).
    bool IsFit(const KorvexSdk::Ostrel::Conditions::TestedUser& user) const {
        return _conditionsChecker.IsFit(user);
    }

    // The variant a roll between 0 and 100 lands on: variants weigh their Percentage, those
    // at 0 share equally what the others leave, and a roll beyond the total lands on the
    // last. An experiment without variants is a DocumentError.
    const ExperimentVariant& VariantAt(float roll) const;
    // The first variant of that id, or none.
    const ExperimentVariant* FindVariant(int32_t variantId) const;

    int32_t Id;
    std::string Name;
    std::string Description;
    ExperimentStatus Status;
    bool IsNewUsersOnly;
    float Percentage;  // share of eligible users entered, in percent
    std::vector<ExperimentVariant> Variants;

private:
    KorvexSdk::Ostrel::Conditions::ConditionsChecker _conditionsChecker;
};

}  // namespace KorvexSdk::Ostrel::Resolvers::Experiments
