#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/Json.h"

namespace KorvexSdk::Ostrel::Parameters {

// The value a parameter has in this run, as the document gave it, converted only when read.
// The typed getters never fail: a value they cannot convert, or one out of their range,
// reads as 0, false or the empty string.
class ParameterVariant {
public:
    explicit ParameterVariant(Core::Json value) : _value(std::move(value)) {}

    const Core::Json& Value() const { return _value; }

    // "true" / "false" in any letter case, blanks around ignored; a number not 0 is true.
    bool BoolValue() const;
    // Text as is; a number in decimal; a bool as "True" / "False"; an object or array as
    // its JSON text; null as "".
    std::string StringValue() const;
    // Text holding a decimal number, with "." as the decimal point.
    double DoubleValue() const;
    // Text holding a whole decimal number; fractions rounded to the nearest integer, halves
    // to even.
    int64_t LongValue() const;

private:
    Core::Json _value;
};

}  // namespace KorvexSdk::Ostrel::Parameters
