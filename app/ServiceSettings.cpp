/*
 * Turns two members of the settings file, already parsed as JSON, into typed settings. Each value
 * goes through Read, which tells absent from wrong: an absent one comes back empty and the caller
 * picks the default, while one of the wrong kind throws. Range checks come after that, in the
 * parser that knows the range.
 */
#include "app/ServiceSettings.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/log/Log.h"

namespace app {
namespace {

// Needed before any lookup: find on an array or a string reports nothing found, so a member of the
// wrong kind would pass for an object with no keys.
void RequireObject(const nlohmann::json& member, std::string_view name) {
    if (!member.is_object()) {
        throw std::invalid_argument(std::string(name) + " must be an object, not " +
                                    member.type_name());
    }
}

// The member's value when present; throws when it has another kind.
template <class T>
std::optional<T> Read(const nlohmann::json& object, std::string_view parent,
                      std::string_view name) {
    const auto found = object.find(name);
    if (found == object.end()) return std::nullopt;
    // Any T other than std::string is taken as a number. A whole number such as 1 is accepted for
    // a double, "1" in quotes is not, and null counts as present and is refused.
    const bool right = std::is_same_v<T, std::string> ? found->is_string() : found->is_number();
    if (!right) {
        throw std::invalid_argument(std::string(parent) + "." + std::string(name) + " must be " +
                                    (std::is_same_v<T, std::string> ? "a string" : "a number") +
                                    ", not " + found->type_name());
    }
    return found->get<T>();
}

}  // namespace

std::optional<content::AdSettings> ParseAdSettings(const nlohmann::json& ads) {
    RequireObject(ads, "ads");
    content::AdSettings settings;
    const std::pair<const char*, std::string*> keys[] = {
        {"sdk_key", &settings.sdkKey},
        {"banner_unit", &settings.bannerUnit},
        {"interstitial_unit", &settings.interstitialUnit},
        {"rewarded_unit", &settings.rewardedUnit},
    };
    // The first absent or empty key is only noted here. The loop and the number checks still run
    // to their end, so a wrong kind or a rate of 1.5 is an error even when ads would be off
    // anyway.
    const char* missing = nullptr;
    for (const auto& [name, into] : keys) {
        *into = Read<std::string>(ads, "ads", name).value_or("");
        if (into->empty() && missing == nullptr) missing = name;
    }
    const double failureRate = Read<double>(ads, "ads", "load_failure_rate").value_or(0.0);
    const double latency = Read<double>(ads, "ads", "load_latency_seconds").value_or(1.0);
    if (failureRate < 0.0 || failureRate > 1.0) {
        throw std::invalid_argument("ads.load_failure_rate must be from 0 to 1");
    }
    if (latency < 0.0) throw std::invalid_argument("ads.load_latency_seconds must not be negative");
    if (missing != nullptr) {
        platform::Log::Warning(std::string("the settings file's \"ads\" has no \"") + missing +
                               "\": no ads are shown");
        return std::nullopt;
    }
    settings.loadFailureRate = failureRate;
    settings.loadLatencySeconds = static_cast<float>(latency);
    return settings;
}

content::ConsentSettings ParseConsentSettings(const nlohmann::json& consent) {
    RequireObject(consent, "consent");
    // Without os_version the result holds 0.
    return {static_cast<float>(Read<double>(consent, "consent", "os_version").value_or(0.0))};
}

}  // namespace app
