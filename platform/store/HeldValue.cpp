/*
 * Converts values between the form callers pass and the form the store keeps, and compares two
 * kept values. A text is moved into its shared string on the way in and copied on the way out, so
 * what a caller gets back is its own.
 */
#include "platform/store/HeldValue.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace platform::store_detail {

HeldValue Hold(StoreValue value) {
    if (std::string* text = std::get_if<std::string>(&value)) {
        return std::make_shared<const std::string>(std::move(*text));
    }
    if (const float* number = std::get_if<float>(&value)) {
        return *number;
    }
    return std::get<int32_t>(value);
}

StoreValue Copy(const HeldValue& value) {
    if (const auto* text = std::get_if<std::shared_ptr<const std::string>>(&value)) {
        return **text;
    }
    if (const float* number = std::get_if<float>(&value)) {
        return *number;
    }
    return std::get<int32_t>(value);
}

bool SameValue(const HeldValue& a, const HeldValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* value = std::get_if<float>(&a)) {
        // With ==, writing -0.0f over 0.0f would look like no change, and a NaN would look new on
        // every write.
        return std::bit_cast<uint32_t>(*value) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    if (const auto* text = std::get_if<std::shared_ptr<const std::string>>(&a)) {
        // The variant's own == would compare the two pointers, not the characters.
        return **text == *std::get<std::shared_ptr<const std::string>>(b);
    }
    return a == b;
}

}  // namespace platform::store_detail
