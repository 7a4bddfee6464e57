/*
 * Decodes UTF-8 one code point at a time: the lead byte gives the length and first bits, and each
 * continuation byte adds six more. The caller must keep `at` below the text's size.
 */
#include "platform/render/interface/Utf8.h"

namespace render {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

}  // namespace

char32_t NextCodepoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t codepoint = 0;
    char32_t smallest = 0;  // below this the sequence is an overlong form
    if (lead < 0x80u) {
        ++at;
        return lead;
    } else if ((lead & 0xE0u) == 0xC0u) {
        length = 2;
        codepoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3;
        codepoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4;
        codepoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    // Skipping one byte means a cut-off E2 82 reads as two replacements, the second for the stray
    // 82.
    if (text.size() - at < length) {
        ++at;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            ++at;
            return kReplacement;
        }
        // E2 82 AC grows from 0x2 to 0x82 to 0x20AC, the euro sign.
        codepoint = (codepoint << 6) | (byte & 0x3Fu);
    }
    // Surrogates belong to UTF-16 and are not valid in UTF-8.
    const bool surrogate = codepoint >= 0xD800 && codepoint <= 0xDFFF;
    if (codepoint < smallest || codepoint > 0x10FFFF || surrogate) {
        ++at;
        return kReplacement;
    }
    at += length;
    return codepoint;
}

}  // namespace render
