#include "app/StoreDump.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <variant>

#include "app/StoreLocation.h"
#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// Text as JSON whatever its bytes: bytes that are not UTF-8 become U+FFFD.
std::string Shown(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool IsUtf8(const std::string& text) {
    try {
        static_cast<void>(Json(text).dump());
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

}  // namespace

int DumpStore(const StoreDumpOptions& options, std::ostream& out) {
    const auto file = StoreFileIn(options.dataDir);
    if (!std::filesystem::exists(file)) {
        std::cerr << "domvale: no settings store in " << options.dataDir.string() << '\n';
        return 1;
    }
    std::vector<platform::StoreEntry> entries;
    try {
        entries = platform::ReadSettingsStore(file);
    } catch (const platform::DamagedSettingsStore& damage) {
        // Left where it is, as it is: the game sets it aside when it next starts.
        std::cerr << "domvale: " << damage.what() << '\n';
        return 1;
    }
    Json dump = Json::object();
    for (const auto& entry : entries) {
        const auto* text = std::get_if<std::string>(&entry.value);
        if (text != nullptr && !IsUtf8(*text)) {
            platform::Log::Warning(
                "the value of " + Shown(entry.key) +
                " is not valid UTF-8: it is shown with U+FFFD for each bad byte");
        }
        std::visit([&](const auto& value) { dump[entry.key] = value; }, entry.value);
    }
    out << dump.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    return 0;
}

}  // namespace app
