#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace KorvexSdk::Core {

// Every document and request body of the SDK keeps its members in the order they were
// written.
using Json = nlohmann::ordered_json;

// Replies and stored documents come from outside: text nested deeper than this is refused,
// so that a hostile document cannot exhaust the stack when its value is later copied or
// destroyed. The SDK's own documents are a few levels deep.
inline constexpr int kMaxJsonDepth = 128;

// Parses JSON text, refusing nesting beyond kMaxJsonDepth. Throws Json::parse_error for
// text that is not JSON, Json::out_of_range for numbers beyond a double, and
// std::runtime_error for nesting that is too deep.
inline Json ParseJsonText(std::string_view text) {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth >= kMaxJsonDepth) {
            throw std::runtime_error("JSON nested deeper than " + std::to_string(kMaxJsonDepth) +
                                     " levels");
        }
        return true;
    });
}

// How deeply a value nests containers: 0 for a plain value, 1 for an object or array of
// plain values. Counting stops past limit, returning some depth above it.
inline int NestingDepth(const Json& value, int limit) {
    if (!value.is_structured()) {
        return 0;
    }
    int deepest = 0;
    if (limit > 0) {
        for (const Json& child : value) {
            deepest = std::max(deepest, NestingDepth(child, limit - 1));
        }
    }
    return 1 + deepest;
}

// Compact JSON text. Text that is not valid UTF-8 is written with U+FFFD in place of the
// bad bytes, so one bad name can never make a document unwritable or a request unsendable.
inline std::string CompactText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace KorvexSdk::Core
