/*
 * Keeps the configuration text in memory and hands out copies under a mutex, looking at the file's
 * time and size on each request to see whether it must be read again. Replace leaves the
 * remembered stamp alone, so its text is served until the file next changes.
 */
#include "tools/korvex-dev-server/ConfigDocument.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace KorvexDevServer {
namespace {

bool IsJsonObject(const std::string& text) {
    return nlohmann::json::parse(text, nullptr, false).is_object();  // false when not JSON
}

}  // namespace

ConfigDocument::ConfigDocument(std::filesystem::path file) : _file(std::move(file)) {
    if (_file.empty()) {
        _text = kEmpty;
        return;
    }
    // The stamp is taken before the read: a change in between then shows up as a new stamp in Text
    // instead of being missed.
    _seen = StampOfFile();
    _text = ReadFile();
}

std::optional<ConfigDocument::Stamp> ConfigDocument::StampOfFile() const {
    std::error_code timeError;
    std::error_code sizeError;
    const auto writeTime = std::filesystem::last_write_time(_file, timeError);
    // A separate error code is needed, because success here would clear an error from the line
    // above.
    const auto size = std::filesystem::file_size(_file, sizeError);
    if (timeError || sizeError) {
        return std::nullopt;
    }
    return Stamp{writeTime, size};
}

std::string ConfigDocument::ReadFile() const {
    std::ifstream in(_file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        throw std::runtime_error("cannot read the configuration document " + _file.string());
    }
    if (!IsJsonObject(text.str())) {
        throw std::runtime_error(_file.string() + " holds no JSON object");
    }
    return text.str();
}

std::string ConfigDocument::Text() {
    std::lock_guard lock(_mutex);
    if (!_file.empty()) {
        const auto stamp = StampOfFile();
        if (stamp != _seen) {
            // Stored even if the read fails, so a bad file is reported once per change and not on
            // every request.
            _seen = stamp;
            try {
                _text = ReadFile();
            } catch (const std::runtime_error& error) {
                std::cerr << "korvex-dev-server: " << error.what()
                          << "; still serving the previous configuration document\n";
            }
        }
    }
    return _text;
}

void ConfigDocument::Replace(std::string text) {
    if (!IsJsonObject(text)) {
        throw std::invalid_argument("a configuration document is a JSON object");
    }
    std::lock_guard lock(_mutex);
    _text = std::move(text);
}

}  // namespace KorvexDevServer
