#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Facts about the running application, as a phone's application object gives them.
class Application {
public:
    // The version the build was made with.
    static std::string_view Version();

    // The directory where the install keeps its store and files. It is chosen once at
    // start-up (--data-dir) and created when it does not exist.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& directory);

    // The user's data directory for the game: $XDG_DATA_HOME/domvale, else
    // ~/.local/share/domvale.
    static std::filesystem::path DefaultDataPath();
};

}  // namespace platform
