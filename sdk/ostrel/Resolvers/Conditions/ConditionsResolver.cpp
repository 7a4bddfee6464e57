/*
 * Sorts the document's conditions once, at construction, and then walks that order for each
 * parameter until one applies. Resolving changes only the parameters passed in, so one resolver
 * can serve several calls.
 */
#include "sdk/ostrel/Resolvers/Conditions/ConditionsResolver.h"

#include <algorithm>

#include "sdk/ostrel/Utils/DocumentReader.h"

namespace KorvexSdk::Ostrel::Resolvers::Conditions {

namespace {

std::vector<Condition> ByPriority(const Core::Json& conditionsData) {
    if (!conditionsData.is_array()) {
        Utils::DocumentReader::Fail("conditions", {}, "is not an array");
    }
    std::vector<Condition> conditions(conditionsData.begin(), conditionsData.end());
    // The sort is descending and must be stable, since document order decides ties: priorities 1,
    // 5, 5 become 5, 5, 1 with the two fives in their original order.
    std::stable_sort(
        conditions.begin(), conditions.end(),
        [](const Condition& a, const Condition& b) { return a.Priority > b.Priority; });
    return conditions;
}

}  // namespace

ConditionsResolver::ConditionsResolver(const Core::Json& conditionsData)
    : _conditions(ByPriority(conditionsData)) {}

void ConditionsResolver::ResolveConditions(
    std::vector<Parameters::Parameter>& parameters,
    const KorvexSdk::Ostrel::Conditions::TestedUser& user) const {
    for (Parameters::Parameter& parameter : parameters) {
        for (const Condition& condition : _conditions) {
            const auto value = parameter.ValuesByConditions.find(condition.Id);
            // A condition that fits the user but has no value for this parameter does not end the
            // search; a lower priority may still supply one.
            if (value != parameter.ValuesByConditions.end() && condition.IsFit(user)) {
                parameter.SelectValueVariant(value->second.Value,
                                             Parameters::ValueOrigin::Condition(condition.Id));
                break;
            }
        }
    }
}

}  // namespace KorvexSdk::Ostrel::Resolvers::Conditions
