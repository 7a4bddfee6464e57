#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace KorvexSdk::Core {

// Every document and request body of the SDK keeps its members in the order they were
// written.
using Json = nlohmann::ordered_json;

// Compact JSON text. Text that is not valid UTF-8 is written with U+FFFD in place of the
// bad bytes, so one bad name can never make a document unwritable or a request unsendable.
inline std::string CompactText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace KorvexSdk::Core
