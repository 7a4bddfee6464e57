#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/Json.h"
#include "sdk/ostrel/Conditions/Checkers/BaseConditionChecker.h"

namespace KorvexSdk::Ostrel::Conditions::Checkers {

// A test of how often an analytics event was tracked: {"id", "name", "count", "condition"}.
class PerformedEventChecker : public BaseConditionChecker {
public:
    // Throws DocumentError when a member is missing or of the wrong type.
    explicit PerformedEventChecker(const Core::Json& data);

    // "not_set" fits while the event was never tracked; the numeric operators compare its
    // counter with the count. An event never tracked has no counter, so "=" 0 never fits.
    bool IsFit(const TestedUser& user) const override;

private:
    int32_t _id;
    std::string _eventName;
    int32_t _eventCountValue;
    std::string _condition;
};

}  // namespace KorvexSdk::Ostrel::Conditions::Checkers
