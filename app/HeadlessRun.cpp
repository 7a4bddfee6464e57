#include "app/HeadlessRun.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "app/FrameStats.h"
#include "app/PlayRun.h"

namespace app {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// Set from the signal handler and read between frames, so a frame in progress finishes and `run`
// is destroyed normally.
std::atomic<bool> stopRequested{false};

void RequestStop(int) {
    stopRequested = true;
}

}  // namespace

int RunHeadless(const PlayOptions& options) {
    PlayRun run(options);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    const auto frameDuration = std::chrono::duration<double>(kFrameSeconds);
    auto nextFrame = std::chrono::steady_clock::now();
    std::optional<FrameStats> stats;
    if (options.frameStats) stats.emplace(*options.frameStats);
    while (!stopRequested && !run.TimeIsUp()) {
        const auto began = std::chrono::steady_clock::now();
        run.GetEngine().Step(kFrameSeconds);
        if (stats)
            stats->Frame({.step = std::chrono::steady_clock::now() - began}, run.GetEngine());
        run.CheckOutputs();
        if (run.StoreClearRequested()) run.RestartOnEmptyStore();
        if (options.realtime) {
            nextFrame +=
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameDuration);
            std::this_thread::sleep_until(nextFrame);
        }
    }
    if (stats) stats->Finish();
    run.Close();
    return 0;
}

}  // namespace app
