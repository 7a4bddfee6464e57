#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/ostrel/Conditions/TestedUser.h"

namespace KorvexSdk::Ostrel::Conditions::Checkers {

// One test of a condition, and the comparisons the tests share. Operators are matched
// exactly ("=", "contains", ...); an operator a comparison does not know never fits.
class BaseConditionChecker {
public:
    virtual ~BaseConditionChecker() = default;

    virtual bool IsFit(const TestedUser& user) const = 0;

    // "<", "<=", ">", ">=" against the first value; "=" and "!=" against all of them.
    static bool TestNumeric(float propValue, std::string_view condition,
                            const std::vector<float>& conditionValues);
    // Letter case is ignored (ASCII). "=", "!=", "contains", "not_contains".
    static bool TestString(std::string_view propValue, std::string_view condition,
                           const std::vector<std::string>& conditionValues);
    // Versions of three numeric parts; "<", "<=", ">", ">=" against the first value, "=" and
    // "!=" against all. A part beyond 32 bits is a DocumentError.
    static bool TestVersion(const std::string& propValue, std::string_view condition,
                            const std::vector<std::string>& conditionValues);
    // The first run of one to three dot-joined digit groups in the text, filled up to three
    // parts with "0": "release 2.10.3-beta" → "2.10.3", "1.2" → "1.2.0", no digits → "0.0.0".
    static std::string GetCorrectVersionString(const std::string& versionString);

protected:
    BaseConditionChecker() = default;
    BaseConditionChecker(const BaseConditionChecker&) = default;
    BaseConditionChecker& operator=(const BaseConditionChecker&) = default;
};

}  // namespace KorvexSdk::Ostrel::Conditions::Checkers
