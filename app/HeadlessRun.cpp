#include "app/HeadlessRun.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "app/PlayRun.h"

namespace app {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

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
    while (!stopRequested && !run.TimeIsUp()) {
        run.GetEngine().Step(kFrameSeconds);
        run.CheckOutputs();
        if (run.StoreClearRequested()) run.RestartOnEmptyStore();
        if (options.realtime) {
            nextFrame +=
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameDuration);
            std::this_thread::sleep_until(nextFrame);
        }
    }
    run.Close();
    return 0;
}

}  // namespace app
