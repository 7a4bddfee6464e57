// A game process for the durability test: the SDK and tracker on a real store file, the
// scheduler ticked from a real-time loop as a frame loop would.
//
//   korvex_tracker_child --store FILE --server URL --token T [--track N]
//
// With --track it tracks N events named "durable-0" ... once the tracker runs and prints
// "TRACKED"; either way it then runs until it is killed.

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "platform/store/SettingsStore.h"
#include "sdk/core/Korvex.h"
#include "sdk/core/Runtime.h"
#include "sdk/tarvel/Tarvel.h"

namespace {

int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    std::string store;
    std::string server;
    std::string token;
    int track = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--store") {
            store = value;
        } else if (flag == "--server") {
            server = value;
        } else if (flag == "--token") {
            token = value;
        } else if (flag == "--track") {
            track = std::atoi(value.c_str());
        }
    }
    auto settings = platform::SettingsStore::Open(store);
    platform::ScopedSettings installed(*settings);
    auto& scheduler = KorvexSdk::Core::Runtime::MainScheduler();
    const int64_t start = SteadyMs();
    const auto tick = [&] {
        scheduler.Update(SteadyMs() - start);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };

    auto initialize = KorvexSdk::Core::Korvex::Initialize({token, server, server, server + "/geo"});
    while (!initialize.IsDone()) {
        tick();
    }
    initialize.Result();
    KorvexSdk::Tarvel::Tarvel::Initialize();
    for (int i = 0; i < track; ++i) {
        KorvexSdk::Tarvel::Tarvel::TrackEvent("durable-" + std::to_string(i), {{"index", i}});
    }
    if (track > 0) {
        std::cout << "TRACKED" << std::endl;
    }
    for (;;) {
        tick();
    }
}
