// Headless play as soak and replay runs use it: `domvale --headless` for a stretch of game
// time, from a fresh data folder, set-up included. The counter is game seconds per wall
// second (the goal is 1,000 or more for the built-in player's three plots); beside it, the
// same run with nobody playing, the floor that the engine and the idle scene cost.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/HeadlessRun.h"

namespace {

// Long enough for the built-in player to finish three plots.
constexpr double kGameSeconds = 53.0;

void Play(benchmark::State& state, bool autoplay) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("domvale-bench-" + std::to_string(::getpid()));
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path dataDir = root / std::to_string(run++);
        std::filesystem::create_directories(dataDir);
        app::PlayOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.seconds = kGameSeconds;
        options.autoplay = autoplay;
        state.ResumeTiming();
        app::RunHeadless(options);
    }
    std::filesystem::remove_all(root);
    state.counters["game_s_per_s"] =
        benchmark::Counter(kGameSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

void HeadlessAutoplay(benchmark::State& state) {
    Play(state, true);
}
void HeadlessIdle(benchmark::State& state) {
    Play(state, false);
}

}  // namespace

BENCHMARK(HeadlessAutoplay)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HeadlessIdle)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
