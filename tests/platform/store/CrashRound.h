#pragma once

#include <cstdint>
#include <vector>

#include "platform/store/SettingsStore.h"

namespace platform::store_test {

// What the crash writer stores in one round, and what a store holds after round n:
// "round" = n, ten "slot.*" counters = n, "ratio" = n / 4, a "payload" text long enough to
// span several pages, and "odd" only in odd rounds. Round 0 is the empty store. A round is
// flushed in one transaction, so a file must hold exactly one round.
std::vector<StoreEntry> RoundEntries(int32_t round);

// Turns the store's content into that of the given round, flushed or not.
void WriteRound(SettingsStore& store, int32_t round);

}  // namespace platform::store_test
