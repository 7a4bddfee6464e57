#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/ostrel/OstrelConfig.h"

// Reading the game's remote values with a check the typed getters do not make: a value that
// is there but is not a number (or text holding one), or lies outside what the game can
// use, is logged in one line naming the parameter and what stays in force, and read as
// none, so that the caller keeps its own value.
namespace RemoteValue {

// The whole number of the parameter within [min, max], or none when it is missing or
// unusable. `kept` says, for the log line, what stays in force instead.
std::optional<int64_t> Integer(const KorvexSdk::Ostrel::OstrelConfig& config, std::string_view key,
                               int64_t min, int64_t max, std::string_view kept);

// The text of the parameter, or none when it is missing or not text.
std::optional<std::string> Text(const KorvexSdk::Ostrel::OstrelConfig& config, std::string_view key,
                                std::string_view kept);

}  // namespace RemoteValue
