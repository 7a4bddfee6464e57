#pragma once

#include <vector>

#include "sdk/core/Json.h"
#include "sdk/ostrel/Parameters/Parameter.h"
#include "sdk/ostrel/Resolvers/Conditions/Condition.h"

namespace KorvexSdk::Ostrel::Resolvers::Conditions {

// Gives each parameter the value of the highest-priority condition that fits the user and
// that the parameter has a value for.
class ConditionsResolver {
public:
    // From the document's "conditions" array; throws DocumentError when it is unusable.
    explicit ConditionsResolver(const Core::Json& conditionsData);

    // A parameter without a fitting condition keeps what it had. Conditions of equal
    // priority are tried in document order.
    void ResolveConditions(std::vector<Parameters::Parameter>& parameters,
                           const KorvexSdk::Ostrel::Conditions::TestedUser& user) const;

private:
    std::vector<Condition> _conditions;  // highest priority first
};

}  // namespace KorvexSdk::Ostrel::Resolvers::Conditions
