#include "app/SettingsFile.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/ServiceSettings.h"
#include "platform/files/RegularFile.h"

namespace app {
namespace {

// Service addresses, tokens and ad keys take a few hundred bytes; a file far larger than
// that is not a settings file, and reading all of a device or a huge file is never wanted.
constexpr size_t kMaxSettingsFileBytes = 1 << 20;

// The tokens the JSON parser names as the one it wanted next, in plain words. Its messages
// may also quote the file, so nothing else is taken from them.
struct Token {
    std::string_view parserName;
    std::string_view words;
};
// The names must match the parser's spelling exactly, since they are compared with the end of its
// message. One that matches nothing costs only detail: Parse then falls back on its general
// wording.
constexpr std::array<Token, 9> kTokens = {{
    {"'[', '{', or a literal", "a value"},
    {"end of input", "the end of the file"},
    {"string literal", "a name in double quotes"},
    {"':'", "a colon"},
    {"','", "a comma"},
    {"']'", "a closing ]"},
    {"'}'", "a closing }"},
    {"'['", "an opening ["},
    {"'{'", "an opening {"},
}};

// What the parser expected, when its message ends by naming one of its tokens.
std::string_view ExpectedToken(std::string_view message) {
    for (const Token& token : kTokens) {
        // Only the end of the message is compared, so a token named earlier in it does not count.
        // A message ending in "; expected end of input" gives "the end of the file".
        const std::string ending = "; expected " + std::string(token.parserName);
        if (message.ends_with(ending)) return token.words;
    }
    return {};
}

// The line and column (from 1) of the byte at `offset` (from 0).
std::string Place(std::string_view text, size_t offset) {
    // An offset past the end is held to the end, so a text that stops too early gets a place as
    // well.
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const size_t lineStart = before.rfind('\n');
    const size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
    throw SettingsFileError("the settings file " + file.string() + " " + what);
}

nlohmann::json Parse(const std::filesystem::path& file, const std::string& text) {
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; })) {
        Fail(file, "is empty: a JSON object was expected");
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::out_of_range&) {
        // The parser's message quotes the number.
        Fail(file, "holds a number too large to be read");
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts the byte it stopped at from 1.
        const size_t at = error.byte > 0 ? error.byte - 1 : 0;
        if (at >= text.size()) {
            Fail(file, "ends too early, at " + Place(text, at) + ": its JSON is not complete");
        }
        const std::string_view expected = ExpectedToken(error.what());
        Fail(file, "is not valid JSON at " + Place(text, at) + ": expected " +
                       (expected.empty() ? "a value (text in double quotes, a number, true, "
                                           "false, null, an object or an array)"
                                         : std::string(expected)));
    }
}

}  // namespace

content::GameSettings ReadSettingsFile(const std::filesystem::path& file) {
    std::optional<std::string> read;
    try {
        read = platform::ReadRegularFile(file, kMaxSettingsFileBytes, "the settings file");
    } catch (const std::runtime_error& error) {
        throw SettingsFileError(error.what());
    }
    if (!read) Fail(file, "cannot be read: No such file or directory");
    const std::string& text = *read;

    const nlohmann::json config = Parse(file, text);
    if (!config.is_object()) {
        Fail(file, std::string("must hold a JSON object, not ") + config.type_name());
    }
    content::GameSettings settings;
    try {
        if (const auto korvex = config.find("korvex"); korvex != config.end()) {
            settings.korvex = KorvexSdk::Core::ParseKorvexSettings(*korvex);
        }
        if (const auto ads = config.find("ads"); ads != config.end()) {
            settings.ads = ParseAdSettings(*ads);
        }
        if (const auto consent = config.find("consent"); consent != config.end()) {
            settings.consent = ParseConsentSettings(*consent);
        }
    } catch (const std::invalid_argument& error) {
        // Names the member and the kinds, never its value.
        Fail(file, std::string("is wrong: ") + error.what());
    }
    return settings;
}

}  // namespace app
