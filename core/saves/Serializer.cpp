/*
 * Maps record names to files in the data directory and deletes or looks for them; the templates in
 * the header use the same mapping, so a name is accepted or refused alike everywhere.
 */
#include "core/saves/Serializer.h"

#include "platform/device/Application.h"

namespace MyUtilites::Saves {

std::filesystem::path Serializer::PathFor(std::string_view filename) {
    // "save" maps to save.dat, while "a/b", "a\b" and ".." give an empty path, which callers must
    // check for.
    const bool plain = !filename.empty() && filename != "." && filename != ".." &&
                       filename.find_first_of("/\\") == std::string_view::npos &&
                       filename.find('\0') == std::string_view::npos;
    if (!plain) return {};
    return platform::Application::PersistentDataPath() / (std::string(filename) + ".dat");
}

std::string Serializer::RefusedMessage(std::string_view filename) {
    return "Serializer: refused file name \"" + std::string(filename) +
           "\": it must be a plain name inside the data directory";
}

void Serializer::Delete(std::string_view filename) {
    const std::filesystem::path path = PathFor(filename);
    if (path.empty()) {
        platform::Log::Error(RefusedMessage(filename));
        return;
    }
    std::error_code error;
    // The error_code overload does not throw for a failed removal, and a file that does not exist
    // is not an error, so deleting twice logs nothing.
    std::filesystem::remove(path, error);
    if (error) platform::Log::Error("Serializer.Delete " + path.string() + ": " + error.message());
}

bool Serializer::IsFileExist(std::string_view filename) {
    const std::filesystem::path path = PathFor(filename);
    return !path.empty() && std::filesystem::exists(path);
}

}  // namespace MyUtilites::Saves
