#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "content/GameSettings.h"

namespace app {

// The settings file's "ads" member. Throws std::invalid_argument, naming the member and the
// kinds (never a value: keys are credentials), when a member has the wrong kind; gives none,
// with one log line, when a key or unit is missing or empty, since ads need all four.
std::optional<content::AdSettings> ParseAdSettings(const nlohmann::json& ads);

// The settings file's "consent" member; throws as above.
content::ConsentSettings ParseConsentSettings(const nlohmann::json& consent);

}  // namespace app
