#include "app/TerminalText.h"

namespace app {

std::string TerminalText(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0x0f];
        } else if (c == '\\') {
            shown += "\\\\";  // so that an escape in the output always means one
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace app
