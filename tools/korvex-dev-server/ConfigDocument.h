#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace KorvexDevServer {

// The configuration document the experiments service serves: the last one given, by the
// file at start, by a later change of that file, or by Replace. Any JSON object is taken as
// it is, so tests can serve documents the SDK must refuse. Safe to use from the server's
// threads.
class ConfigDocument {
public:
    // A document with no parameters, conditions or experiments.
    static constexpr const char* kEmpty =
        R"({"remote_config":{"parameters":[],"conditions":[]},"experiments":[]})";

    // Serves kEmpty when file is empty; otherwise reads it, throwing std::runtime_error when
    // it cannot be read or holds no JSON object.
    explicit ConfigDocument(std::filesystem::path file);

    // The text to serve, read again from the file first when the file changed since it was
    // last looked at. A change that cannot be read or is no JSON object is reported on
    // stderr and leaves the previous document served.
    std::string Text();
    // Throws std::invalid_argument when text is not a JSON object.
    void Replace(std::string text);

private:
    // What tells one version of the file from the next.
    struct Stamp {
        std::filesystem::file_time_type writeTime;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::optional<Stamp> StampOfFile() const;
    // The file's text; throws std::runtime_error when it cannot be read or is no JSON object.
    std::string ReadFile() const;

    std::filesystem::path _file;
    std::mutex _mutex;
    std::optional<Stamp> _seen;
    std::string _text;
};

}  // namespace KorvexDevServer
