/*
 * Compares one property value with a condition's listed values, as a number, a text or a version.
 * TestString and TestVersion first bring both sides to a common form, lower-case text or three
 * integers; TestNumeric takes its floats as they are. Equality and ordering are then left to the
 * Compare template, while the substring operators are answered in TestString itself. ParseVersion
 * depends on the clean-up done by GetCorrectVersionString.
 */
#include "sdk/ostrel/Conditions/Checkers/BaseConditionChecker.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "sdk/ostrel/Utils/AsciiText.h"
#include "sdk/ostrel/Utils/DocumentError.h"

namespace KorvexSdk::Ostrel::Conditions::Checkers {

namespace {

using Version = std::array<int32_t, 3>;

// "<", "<=", ">", ">=" against the first value (no value: no fit); "=" when the property
// equals any value, "!=" when it equals none. False for every other operator.
template <typename T>
bool Compare(const T& prop, std::string_view condition, const std::vector<T>& values) {
    const bool equalsAny = std::find(values.begin(), values.end(), prop) != values.end();
    if (condition == "=") return equalsAny;
    if (condition == "!=") return !equalsAny;
    // front() needs an element. An empty list is turned away only here, after the equality
    // operators, so "!=" against no values is true.
    if (values.empty()) return false;
    if (condition == "<") return prop < values.front();
    if (condition == "<=") return prop <= values.front();
    if (condition == ">") return prop > values.front();
    if (condition == ">=") return prop >= values.front();
    return false;
}

// GetCorrectVersionString gives exactly three digit groups, so each pass finds a number and the
// only failure left is overflow: "2147483647" is read, "2147483648" throws. The arrays then
// compare part by part as integers, which puts 2.10.0 above 2.9.5, where a text comparison would
// reverse them.
Version ParseVersion(const std::string& text) {
    const std::string normalised = BaseConditionChecker::GetCorrectVersionString(text);
    Version version{};
    const char* position = normalised.data();
    const char* const end = normalised.data() + normalised.size();
    for (int32_t& part : version) {
        const auto parsed = std::from_chars(position, end, part);
        if (parsed.ec != std::errc()) {
            throw Utils::DocumentError("version \"" + text + "\" has a part beyond 32 bits");
        }
        // The end is kept as it is after the third part; one more step would leave the string.
        position = parsed.ptr == end ? end : parsed.ptr + 1;
    }
    return version;
}

}  // namespace

bool BaseConditionChecker::TestNumeric(float propValue, std::string_view condition,
                                       const std::vector<float>& conditionValues) {
    // Without this check Compare would let "!=" fit an empty list, as it does for texts and
    // versions.
    if (conditionValues.empty()) {
        return false;
    }
    return Compare(propValue, condition, conditionValues);
}

bool BaseConditionChecker::TestString(std::string_view propValue, std::string_view condition,
                                      const std::vector<std::string>& conditionValues) {
    const std::string prop = Utils::LowerAscii(propValue);
    std::vector<std::string> values;
    values.reserve(conditionValues.size());
    std::transform(conditionValues.begin(), conditionValues.end(), std::back_inserter(values),
                   Utils::LowerAscii);
    // An empty listed value is found in every text, so "contains" then fits; with no listed values
    // "contains" is false and "not_contains" true.
    const auto containsAny = [&] {
        return std::any_of(values.begin(), values.end(), [&](const std::string& value) {
            return prop.find(value) != std::string::npos;
        });
    };
    if (condition == "=" || condition == "!=") {
        return Compare(prop, condition, values);
    }
    if (condition == "contains") return containsAny();
    if (condition == "not_contains") return !containsAny();
    return false;
}

bool BaseConditionChecker::TestVersion(const std::string& propValue, std::string_view condition,
                                       const std::vector<std::string>& conditionValues) {
    // Every listed version is parsed whatever the operator, so an oversized part in a later one
    // throws even when only the first is compared.
    std::vector<Version> values;
    values.reserve(conditionValues.size());
    std::transform(conditionValues.begin(), conditionValues.end(), std::back_inserter(values),
                   ParseVersion);
    return Compare(ParseVersion(propValue), condition, values);
}

std::string BaseConditionChecker::GetCorrectVersionString(const std::string& versionString) {
    // The first match of (\d+(\.\d+(\.\d+)?)?), scanned by hand: a backtracking regular
    // expression engine recurses per character and overflows the stack on long texts.
    const auto isDigit = [&](std::size_t at) {
        return at < versionString.size() && versionString[at] >= '0' && versionString[at] <= '9';
    };
    const auto digitsEnd = [&](std::size_t from) {
        while (isDigit(from)) {
            ++from;
        }
        return from;
    };
    std::size_t start = 0;
    while (start < versionString.size() && !isDigit(start)) {
        ++start;
    }
    if (start == versionString.size()) {
        return "0.0.0";
    }
    std::size_t end = digitsEnd(start);
    int parts = 1;
    for (; parts < 3 && end < versionString.size() && versionString[end] == '.' && isDigit(end + 1);
         ++parts) {
        end = digitsEnd(end + 1);
    }
    std::string version = versionString.substr(start, end - start);
    for (; parts < 3; ++parts) {
        version += ".0";
    }
    return version;
}

}  // namespace KorvexSdk::Ostrel::Conditions::Checkers
