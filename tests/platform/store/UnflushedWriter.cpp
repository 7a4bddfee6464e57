// Changes a store without flushing it, prints "written", and then waits for input that never
// comes, until it is killed: whatever reaches the file got there on the store's own. With
// --persist-soon it asks the store to persist at once instead of within its second.
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/store/SettingsStore.h"

int main(int argc, char** argv) {
    const bool persistSoon = argc == 3 && std::string(argv[2]) == "--persist-soon";
    if (argc != 2 && !persistSoon) {
        std::fprintf(stderr, "usage: %s STORE_FILE [--persist-soon]\n", argv[0]);
        return 2;
    }
    const auto store = platform::SettingsStore::Open(argv[1]);
    store->SetInt("unflushed.int", 7);
    store->SetFloat("unflushed.float", 0.5f);
    store->SetString("unflushed.string", "seven");
    store->DeleteKey("doomed");
    if (persistSoon) {
        store->PersistSoon();
    }
    std::printf("written\n");
    std::fflush(stdout);
    // Input ends only when the test died; then there is no one left to kill this process.
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}
