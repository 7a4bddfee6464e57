/*
 * Computes the entries that belong to a round number and writes them, so a writer and a checker
 * can agree on the content from the number alone.
 */
#include "tests/platform/store/CrashRound.h"

#include <algorithm>
#include <string>

#include "tests/platform/store/StoreValues.h"

namespace platform::store_test {

std::vector<StoreEntry> RoundEntries(int32_t round) {
    std::vector<StoreEntry> entries;
    if (round == 0) {
        return entries;
    }
    entries.push_back({"round", round});
    for (int slot = 0; slot < 10; ++slot) {
        entries.push_back({"slot." + std::to_string(slot), round});
    }
    entries.push_back({"ratio", static_cast<float>(round) / 4.0f});
    const std::string mark = "round " + std::to_string(round) + ";";
    std::string payload;
    // Round 1 repeats the 8 bytes "round 1;" 1500 times, giving exactly 12000.
    while (payload.size() < 12000) {
        payload += mark;
    }
    entries.push_back({"payload", payload});
    if (round % 2 != 0) {
        entries.push_back({"odd", 1});
    }
    // Key order lets the list be compared directly with a store's entries.
    std::sort(entries.begin(), entries.end(),
              [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
    return entries;
}

void WriteRound(SettingsStore& store, int32_t round) {
    // Even rounds have no "odd" entry to overwrite an earlier one.
    store.DeleteKey("odd");
    for (const StoreEntry& entry : RoundEntries(round)) {
        Put(store, entry.key, entry.value);
    }
}

}  // namespace platform::store_test
