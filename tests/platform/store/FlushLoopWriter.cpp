// Writes round after round into a store and flushes each, printing "flushed N" once round N
// is durable. It carries on from the round the store holds, so it can be killed and started
// again on the same file. The crash test kills it at random moments.
#include <cstdio>

#include "platform/store/SettingsStore.h"
#include "tests/platform/store/CrashRound.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s STORE_FILE\n", argv[0]);
        return 2;
    }
    const auto store = platform::SettingsStore::Open(argv[1]);
    std::printf("opened at round %d\n", store->GetInt("round"));
    std::fflush(stdout);
    // Ends when the test kills it, or at the first write to a closed pipe when the test died.
    for (int32_t round = store->GetInt("round") + 1;; ++round) {
        platform::store_test::WriteRound(*store, round);
        store->Flush();
        std::printf("flushed %d\n", round);
        std::fflush(stdout);
    }
}
