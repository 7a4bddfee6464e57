#include "platform/files/JsonErrorText.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {
namespace {

// The ids of the library's errors whose messages quote what was read.
constexpr int kNumberOverflowWhileParsing = 406;
constexpr int kInvalidUtf8 = 316;
constexpr int kFirstParseError = 101;
constexpr int kLastParseError = 199;

// The message without the library's "[json.exception.kind.id] " prefix.
std::string WithoutPrefix(std::string_view message) {
    const size_t end = message.find("] ");
    return std::string(end == std::string_view::npos ? message : message.substr(end + 2));
}

}  // namespace

std::string JsonErrorText(const std::exception& error) {
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error)) {
        return "not valid JSON at byte " + std::to_string(parse->byte);
    }
    const auto* json = dynamic_cast<const nlohmann::json::exception*>(&error);
    if (json == nullptr) return error.what();
    // A parse error copied as the library's base exception keeps only its id.
    if (json->id >= kFirstParseError && json->id <= kLastParseError) return "not valid JSON";
    if (json->id == kNumberOverflowWhileParsing) return "a number too large to be read";
    if (json->id == kInvalidUtf8) return "text that is not valid UTF-8";
    return WithoutPrefix(json->what());
}

}  // namespace platform
