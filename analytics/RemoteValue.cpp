/*
 * Reads remote parameters strictly. A missing one gives none silently, while an unusable one is
 * also logged through Reject, so callers treat both alike. Integer accepts numbers and numeric
 * text through NumberIn; Text accepts only strings.
 */
#include "analytics/RemoteValue.h"

#include <cmath>
#include <cstdlib>

#include "platform/log/Log.h"

namespace RemoteValue {
namespace {

void Reject(std::string_view key, std::string_view why, std::string_view kept) {
    platform::Log::Warning("remote value \"" + std::string(key) + "\" " + std::string(why) + ": " +
                           std::string(kept));
}

// The number a value holds, as a number or as text, or none.
std::optional<double> NumberIn(const KorvexSdk::Core::Json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // The whole text must be used up: "12" passes, while "12 coins" stops after the 2 and gives
    // none. Empty text needs its own test, since there the end pointer equals the start.
    if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::optional<int64_t> Integer(const KorvexSdk::Ostrel::OstrelConfig& config, std::string_view key,
                               int64_t min, int64_t max, std::string_view kept) {
    if (!config.HasValue(key)) return std::nullopt;
    const std::optional<double> number = NumberIn(config.GetValue(key).Value());
    // strtod also accepts "inf" and "nan", hence the finite test; infinity would pass the floor
    // comparison. 7.0 counts as whole, 2.5 does not.
    if (!number || !std::isfinite(*number) || std::floor(*number) != *number) {
        Reject(key, "is not a whole number", kept);
        return std::nullopt;
    }
    // Both limits are inclusive. The test comes before the cast because converting a double that
    // int64_t can't hold is undefined.
    if (*number < static_cast<double>(min) || *number > static_cast<double>(max)) {
        Reject(key, "is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")",
               kept);
        return std::nullopt;
    }
    return static_cast<int64_t>(*number);
}

std::optional<std::string> Text(const KorvexSdk::Ostrel::OstrelConfig& config, std::string_view key,
                                std::string_view kept) {
    if (!config.HasValue(key)) return std::nullopt;
    const KorvexSdk::Ostrel::Parameters::ParameterVariant variant = config.GetValue(key);
    const KorvexSdk::Core::Json& value = variant.Value();
    if (!value.is_string()) {
        Reject(key, "is not text", kept);
        return std::nullopt;
    }
    return value.get<std::string>();
}

}  // namespace RemoteValue
