#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/Json.h"
#include "sdk/ostrel/Conditions/Checkers/BaseConditionChecker.h"

namespace KorvexSdk::Ostrel::Conditions::Checkers {

// A test of one device or user property: {"id", "type", "value", "option", "condition"}.
class SegmentChecker : public BaseConditionChecker {
public:
    // Throws DocumentError when a member is missing or of the wrong type.
    explicit SegmentChecker(const Core::Json& data);

    // "set" / "not_set" ask whether the property exists; every other operator compares its
    // value, as a number, a text or a version, with the listed values. A null among the
    // listed values is a DocumentError.
    bool IsFit(const TestedUser& user) const override;

private:
    bool TestValue(const Core::Json& propValue) const;

    int32_t _id;
    std::string _valueType;
    Core::Json _values;  // an array, or null for none
    std::string _option;
    std::string _condition;
};

}  // namespace KorvexSdk::Ostrel::Conditions::Checkers
