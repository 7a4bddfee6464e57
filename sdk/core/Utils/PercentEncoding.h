#pragma once

#include <string>
#include <string_view>

namespace KorvexSdk::Core::Utils {

// Percent-encodes text for a URL query: every byte but the unreserved characters
// (A-Z a-z 0-9 - . _ ~) becomes %XX, so "&", "=", "#", spaces and non-ASCII text in a key or
// value cannot change the query's shape.
std::string PercentEncode(std::string_view text);

}  // namespace KorvexSdk::Core::Utils
