#pragma once

#include <optional>
#include <string>

#include "sdk/core/Json.h"

namespace KorvexSdk::Ostrel::Utils {

// The plain text form of a scalar JSON value: a string unchanged, a number in decimal
// ("3", "2.5"), a bool as "True" or "False". Null, objects and arrays have none.
std::optional<std::string> PlainText(const Core::Json& value);

}  // namespace KorvexSdk::Ostrel::Utils
