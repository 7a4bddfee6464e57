/*
 * Encodes text byte by byte, so a multi-byte UTF-8 character becomes several %XX groups.
 */
#include "sdk/core/Utils/PercentEncoding.h"

namespace KorvexSdk::Core::Utils {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char raw : text) {
        // char may be signed, and a negative value would index outside kHex.
        const auto c = static_cast<unsigned char>(raw);
        if (IsUnreserved(c)) {
            encoded += raw;
        } else {
            encoded += '%';
            // High half first: a space, 0x20, gives %20, and the byte 0xC3 gives %C3.
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

}  // namespace KorvexSdk::Core::Utils
