/*
 * Gives tests one way to store a StoreValue of any kind and to turn it into text they can compare.
 * Put picks the setter from the type held in the variant. Describe writes the kind before the
 * value, so an int 1 and a float 1 never look alike.
 */
#include "tests/platform/store/StoreValues.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <type_traits>

namespace platform::store_test {

void Put(SettingsStore& store, std::string_view key, const StoreValue& value) {
    std::visit(
        [&](const auto& typed) {
            using Kind = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<Kind, int32_t>) {
                store.SetInt(key, typed);
            } else if constexpr (std::is_same_v<Kind, float>) {
                store.SetFloat(key, typed);
            } else {
                // What is left is the string.
                store.SetString(key, typed);
            }
        },
        value);
}

std::string Describe(const StoreValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
        return "int " + std::to_string(*number);
    }
    if (const auto* number = std::get_if<float>(&value)) {
        char text[64];
        // %g keeps six digits, so the bits tell close floats apart; -0.0f gives "float -0 (bits
        // 80000000)".
        std::snprintf(text, sizeof text, "float %g (bits %08x)", static_cast<double>(*number),
                      std::bit_cast<uint32_t>(*number));
        return text;
    }
    std::string text = "string \"";
    for (const char c : std::get<std::string>(value)) {
        // As a signed char, 0xc3 would be negative and print as ffffffc3.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == '"' || byte == '\\' || byte >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

std::string Describe(const std::vector<StoreEntry>& entries) {
    std::string text;
    for (const StoreEntry& entry : entries) {
        text += Describe(StoreValue(entry.key)) + " = " + Describe(entry.value) + "\n";
    }
    return text;
}

}  // namespace platform::store_test
