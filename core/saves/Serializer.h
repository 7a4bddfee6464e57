#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/log/Log.h"

namespace MyUtilites::Saves {

// Keeps whole records in files of the data directory, as
// {"type": "<record type>", "data": <the record as JSON>}. A record type is written and
// read through nlohmann::json's to_json/from_json for it. File names are plain names: one
// that would lead outside the data directory is refused, and nothing is read or written.
class Serializer {
public:
    // Throws when the name is refused or the file cannot be written.
    template <class T>
    static void Save(std::string_view filename, const T& data) {
        const std::filesystem::path path = PathFor(filename);
        if (path.empty()) throw std::invalid_argument(RefusedMessage(filename));
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (!file) throw std::runtime_error("cannot write " + path.string());
        file << nlohmann::json{{"type", engine::ReadableTypeName(typeid(T))}, {"data", data}};
        file.close();
        if (!file) throw std::runtime_error("cannot write " + path.string());
    }

    // The record, or nothing when the file is missing, holds another type or cannot be
    // read (the last two are logged).
    template <class T>
    static std::optional<T> Load(std::string_view filename) {
        const std::filesystem::path path = PathFor(filename);
        if (path.empty()) {
            platform::Log::Error(RefusedMessage(filename));
            return std::nullopt;
        }
        if (!std::filesystem::exists(path)) return std::nullopt;
        try {
            std::ifstream file(path, std::ios::binary);
            const auto document = nlohmann::json::parse(file);
            if (document.at("type").get<std::string>() != engine::ReadableTypeName(typeid(T))) {
                return std::nullopt;
            }
            return document.at("data").get<T>();
        } catch (const std::exception& error) {
            platform::Log::Error("Serializer.Load " + path.string() + ": " + error.what());
            return std::nullopt;
        }
    }

    static void Delete(std::string_view filename);
    static bool IsFileExist(std::string_view filename);

private:
    // The data directory + "/" + name + ".dat", or empty when the name is not a plain
    // file name.
    static std::filesystem::path PathFor(std::string_view filename);
    static std::string RefusedMessage(std::string_view filename);
};

}  // namespace MyUtilites::Saves
