#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/Json.h"
#include "sdk/ostrel/Conditions/ConditionsChecker.h"

namespace KorvexSdk::Ostrel::Resolvers::Conditions {

// A named group of users that parameters may carry a value for:
// {"id", "name", "priority", "segments", "performed_events"}.
class Condition {
public:
    // Throws DocumentError when a member is missing or of the wrong type.
    explicit Condition(const Core::Json& data);

    bool IsFit(const KorvexSdk::Ostrel::Conditions::TestedUser& user) const {
        return _conditionsChecker.IsFit(user);
    }

    int32_t Id;
    std::string Name;
    int32_t Priority;

private:
    KorvexSdk::Ostrel::Conditions::ConditionsChecker _conditionsChecker;
};

}  // namespace KorvexSdk::Ostrel::Resolvers::Conditions
