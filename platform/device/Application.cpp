/*
 * Keeps one data directory for the process in a function-local static, set to the default on first
 * use and replaceable afterwards.
 */
#include "platform/device/Application.h"

#include <cstdlib>

namespace platform {
namespace {

std::filesystem::path& DataPath() {
    static std::filesystem::path path = Application::DefaultDataPath();
    return path;
}

}  // namespace

std::string_view Application::Version() {
    return DOMVALE_VERSION;
}

const std::filesystem::path& Application::PersistentDataPath() {
    return DataPath();
}

void Application::SetPersistentDataPath(const std::filesystem::path& directory) {
    // Created first, so if this throws the stored path stays unchanged.
    std::filesystem::create_directories(directory);
    // Made absolute, so a later change of working directory does not move it.
    DataPath() = std::filesystem::absolute(directory).lexically_normal();
}

std::filesystem::path Application::DefaultDataPath() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "domvale";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "domvale";
    }
    return std::filesystem::current_path() / "domvale-data";
}

}  // namespace platform
