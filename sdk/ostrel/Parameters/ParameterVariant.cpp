/*
 * Converts one JSON value into the type a caller asks for, at each read and without changing what
 * is stored. The getters switch on the JSON type, and text goes through ParseNumber, which takes
 * all of the trimmed text or nothing. Whatever does not convert falls through to 0 or false, so a
 * reader cannot tell a stored zero from a failed conversion.
 */
#include "sdk/ostrel/Parameters/ParameterVariant.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "sdk/ostrel/Utils/AsciiText.h"
#include "sdk/ostrel/Utils/PlainText.h"

namespace KorvexSdk::Ostrel::Parameters {

using Core::Json;

namespace {

// The whole of the text (blanks around it aside) as a number, or none.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text) {
    std::string_view digits = Utils::TrimBlanks(text);
    // from_chars takes no leading plus, so it is dropped here: "+5" parses as 5. "+-5" keeps its
    // plus and therefore fails, as does a lone "+".
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') {
        digits.remove_prefix(1);
    }
    Number number{};
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Leftover characters and overflow both count as no number: "12px" stops at "p" and is
    // refused, not read as 12.
    if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number;
}

double RoundHalfToEven(double value) {
    const double rounded = std::round(value);
    const bool isHalfway = std::abs(value - std::trunc(value)) == 0.5;
    return isHalfway ? 2.0 * std::round(value / 2.0) : rounded;
}

}  // namespace

bool ParameterVariant::BoolValue() const {
    switch (_value.type()) {
        case Json::value_t::boolean:
            return _value.get<bool>();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return _value.get<double>() != 0.0;
        case Json::value_t::string:
            return Utils::LowerAscii(Utils::TrimBlanks(_value.get_ref<const std::string&>())) ==
                   "true";
        default:
            return false;
    }
}

std::string ParameterVariant::StringValue() const {
    if (_value.is_null()) {
        return {};
    }
    // CompactText is an argument, so it runs even when PlainText has a result.
    return Utils::PlainText(_value).value_or(Core::CompactText(_value));
}

double ParameterVariant::DoubleValue() const {
    switch (_value.type()) {
        case Json::value_t::boolean:
            return _value.get<bool>() ? 1.0 : 0.0;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return _value.get<double>();
        case Json::value_t::string: {
            const std::optional<double> number =
                ParseNumber<double>(_value.get_ref<const std::string&>());
            // from_chars also accepts "inf" and "nan", which read as 0 here.
            return number && std::isfinite(*number) ? *number : 0.0;
        }
        default:
            return 0.0;
    }
}

int64_t ParameterVariant::LongValue() const {
    switch (_value.type()) {
        case Json::value_t::boolean:
            return _value.get<bool>() ? 1 : 0;
        case Json::value_t::number_integer:
            return _value.get<int64_t>();
        case Json::value_t::number_unsigned: {
            const auto number = _value.get<uint64_t>();
            // Values above the int64_t maximum read as 0; they are neither clamped nor wrapped to
            // a negative.
            return number <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                       ? static_cast<int64_t>(number)
                       : 0;
        }
        case Json::value_t::number_float: {
            // 2^63 is exact as a double; every rounded value below it fits.
            constexpr double kLimit = 9223372036854775808.0;
            const double rounded = RoundHalfToEven(_value.get<double>());
            // The range is tested before the cast because converting an out-of-range double is
            // undefined behaviour. NaN fails both comparisons and gives 0.
            return rounded >= -kLimit && rounded < kLimit ? static_cast<int64_t>(rounded) : 0;
        }
        case Json::value_t::string:
            // Text is not rounded: the string "2.5" gives 0, while the number 2.5 gives 2.
            return ParseNumber<int64_t>(_value.get_ref<const std::string&>()).value_or(0);
        default:
            return 0;
    }
}

}  // namespace KorvexSdk::Ostrel::Parameters
