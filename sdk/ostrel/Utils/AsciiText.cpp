/*
 * Lowercases and trims text byte by byte, with no locale involved.
 */
#include "sdk/ostrel/Utils/AsciiText.h"

#include <algorithm>

namespace KorvexSdk::Ostrel::Utils {

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char letter) {
        // Bytes outside A to Z, including those of UTF-8 sequences, pass unchanged.
        return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    });
    return lower;
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // The result is a view into the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace KorvexSdk::Ostrel::Utils
