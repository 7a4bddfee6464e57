#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace platform::vendors {

// What the vendors' stand-ins were given, one JSON line per call
// ({"vendor":…,"call":…,"args":{…}}): appended to a file of the data directory and shown to
// an observer (the run's trace), as a vendor's dashboard would show it.
class VendorRecord {
public:
    using Line = nlohmann::ordered_json;
    using Observer = std::function<void(const Line& line)>;

    static void Write(std::string_view vendor, std::string_view call, Line args = Line::object());

    // Where the lines go; none (the default) keeps them from any file. A file past 256 kB
    // keeps only its newest 128 kB of lines. Throws platform::NotARegularFile when a
    // directory, pipe or device is in the file's place.
    static void SetFile(std::optional<std::filesystem::path> file);
    static void SetObserver(Observer observer);
};

}  // namespace platform::vendors
