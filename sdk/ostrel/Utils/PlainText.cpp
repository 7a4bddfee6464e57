/*
 * Turns a scalar JSON value into text by its stored type, and answers nullopt for the rest, which
 * stays distinct from an empty string.
 */
#include "sdk/ostrel/Utils/PlainText.h"

#include <charconv>

namespace KorvexSdk::Ostrel::Utils {

std::optional<std::string> PlainText(const Core::Json& value) {
    switch (value.type()) {
        case Core::Json::value_t::string:
            return value.get<std::string>();
        case Core::Json::value_t::boolean:
            return value.get<bool>() ? "True" : "False";
        case Core::Json::value_t::number_integer:
            return std::to_string(value.get<int64_t>());
        // Read as uint64_t because values above the int64_t maximum would not fit.
        case Core::Json::value_t::number_unsigned:
            return std::to_string(value.get<uint64_t>());
        case Core::Json::value_t::number_float: {
            // The shortest text that reads back as the same number, so 2.5 stays "2.5".
            char text[32];
            // The longest such text has 24 characters, so 32 suffice; very large numbers come out
            // as "1e+30".
            const auto written = std::to_chars(text, text + sizeof text, value.get<double>());
            return std::string(text, written.ptr);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace KorvexSdk::Ostrel::Utils
