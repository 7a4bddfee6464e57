#pragma once

#include <string>
#include <string_view>

namespace KorvexSdk::Ostrel::Utils {

// Letter case and blanks by ASCII rules only: remote values and property texts are compared
// the same way on every device, whatever its locale.
std::string LowerAscii(std::string_view text);
std::string_view TrimBlanks(std::string_view text);

}  // namespace KorvexSdk::Ostrel::Utils
