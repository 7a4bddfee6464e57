/*
 * Reads an experiment with its variants and maps either a random roll or a saved id to one of
 * them. The variants keep their document order, which decides both the ranges of the roll and the
 * first match by id. Results refer into Variants, so they last only as long as the experiment and
 * that list stay unchanged.
 */
#include "sdk/ostrel/Resolvers/Experiments/Experiment.h"

#include <algorithm>

#include "sdk/ostrel/Utils/DocumentReader.h"

namespace KorvexSdk::Ostrel::Resolvers::Experiments {

using Utils::DocumentReader;

namespace {

constexpr std::string_view kWhat = "experiment";

std::vector<ExperimentVariant> ReadVariants(const Core::Json& data) {
    const Core::Json& variants = DocumentReader::Array(data, "variants", kWhat);
    return std::vector<ExperimentVariant>(variants.begin(), variants.end());
}

}  // namespace

Experiment::Experiment(const Core::Json& data)
    : Id(DocumentReader::Int32(data, "id", kWhat)),
      Name(DocumentReader::String(data, "name", kWhat)),
      Description(DocumentReader::String(data, "description", kWhat)),
      Status(ParseExperimentStatus(DocumentReader::String(data, "status", kWhat))),
      IsNewUsersOnly(DocumentReader::Bool(data, "new_users_only", kWhat)),
      Percentage(DocumentReader::Float(data, "percentage", kWhat)),
      Variants(ReadVariants(data)),
      _conditionsChecker(KorvexSdk::Ostrel::Conditions::ConditionsChecker::Read(data, kWhat)) {}

const ExperimentVariant& Experiment::VariantAt(float roll) const {
    if (Variants.empty()) {
        DocumentReader::Fail(kWhat, "variants", "is empty");
    }
    float weighted = 0.0f;
    std::size_t unweighted = 0;
    for (const ExperimentVariant& variant : Variants) {
        if (variant.Percentage != 0.0f) {
            weighted += variant.Percentage;
        } else {
            ++unweighted;
        }
    }
    // With percentages 50, 0 and 0 the share is (100 - 50) / 2 = 25. The guard avoids dividing by
    // zero when each variant has its own weight.
    const float share =
        unweighted > 0 ? (100.0f - weighted) / static_cast<float>(unweighted) : 0.0f;
    float total = 0.0f;
    for (const ExperimentVariant& variant : Variants) {
        total += variant.Percentage != 0.0f ? variant.Percentage : share;
        // Running totals form the upper bounds, each included: with bounds 50, 75 and 100, a roll
        // of 50 takes the first variant and 60 the second.
        if (roll <= total) {
            return variant;
        }
    }
    // Reached when the weights add up to less than the roll, such as 30 and 30 with a roll of 80.
    return Variants.back();
}

const ExperimentVariant* Experiment::FindVariant(int32_t variantId) const {
    const auto found =
        std::find_if(Variants.begin(), Variants.end(),
                     [&](const ExperimentVariant& variant) { return variant.Id == variantId; });
    return found != Variants.end() ? &*found : nullptr;
}

}  // namespace KorvexSdk::Ostrel::Resolvers::Experiments
