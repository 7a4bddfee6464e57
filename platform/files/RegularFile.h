#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// A path the game reads or writes is something other than a plain file: a directory, a
// named pipe, a device or a socket. Reading a pipe or a device would wait or never end, so
// such a path is refused before it is opened for good. The message names the path and what
// it is, after the caller's own words for it ("the settings file").
class NotARegularFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that exists but cannot be read, or is larger than it may be.
class UnreadableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the path is when it is not a regular file: "a directory", "a named pipe", …; none
// for a regular file or a path where nothing is. Symbolic links are followed.
std::optional<std::string> NonRegularKind(const std::filesystem::path& path);

// Throws NotARegularFile ("<what> <path> is a named pipe, not a file") when something other
// than a regular file is at the path. Nothing there is fine: it may be made.
void RequireRegularOrAbsent(const std::filesystem::path& path, const std::string& what);

// The whole content of a regular file, or none when nothing is at the path. Opened without
// waiting (a pipe put there meanwhile is not read), and read to at most `maxBytes`. Throws
// NotARegularFile for anything but a regular file, and UnreadableFile when it cannot be read
// or holds more than `maxBytes`.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, size_t maxBytes,
                                           const std::string& what);

}  // namespace platform
