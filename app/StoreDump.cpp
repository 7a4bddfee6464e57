/*
 * Reads the entries straight from the store file, without opening it for play, and prints only
 * once they are all in memory, so a damaged store gives an error and no partial output.
 */
#include "app/StoreDump.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <variant>

#include "app/StoreLocation.h"
#include "platform/store/SettingsStore.h"

namespace app {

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
    // The ordered kind keeps the entries as they were read; plain json would sort the keys.
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    for (const auto& entry : entries) {
        // Keeps each value's kind, so numbers are printed without quotes.
        std::visit([&](const auto& value) { dump[entry.key] = value; }, entry.value);
    }
    out << dump.dump(2) << '\n';
    return 0;
}

}  // namespace app
