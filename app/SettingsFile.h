#pragma once

#include <filesystem>

#include "app/InputError.h"
#include "content/GameSettings.h"

namespace app {

// The settings file is missing, unreadable, not JSON or holds a value of the wrong kind.
// The message names the file, the line and what was expected there, in plain words: it
// never quotes the file, which holds access tokens.
struct SettingsFileError : InputError {
    using InputError::InputError;
};

// Reads the settings file given with --config: a JSON object.
content::GameSettings ReadSettingsFile(const std::filesystem::path& file);

}  // namespace app
