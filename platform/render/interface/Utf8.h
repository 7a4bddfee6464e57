#pragma once

#include <cstddef>
#include <string_view>

namespace render {

// The code point that starts at `at`, moving `at` past it. A malformed or cut-off sequence
// reads as U+FFFD and skips one byte, so a bad string still draws and never reads past its end.
char32_t NextCodepoint(std::string_view text, std::size_t& at);

}  // namespace render
