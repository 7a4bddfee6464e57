// Headless play as soak and replay runs start it: the `domvale` binary with --headless for
// a stretch of game time, from a fresh data folder, start-up and shutdown included. Each
// run is a process of its own, so that no run inherits another's state. The counters are
// game seconds per wall second (the goal: 1,000 or more) and per processor second of the
// game, for the built-in player's first three plots and for a soak of fifteen, and for the
// opening minute of the first plot, where building the level weighs most; beside them, the
// same binary with nobody playing, and a run of no game time at all: what a run costs before
// and after its frames.
//
// With DOMVALE_BASELINE_BINARY naming another build of the game (an earlier commit's, say),
// every row runs for it as well, named ".../baseline", so that a change and what it replaces
// are timed in one run, under the same load.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Long enough for the built-in player to finish three plots, and fifteen; and its first
// minute, in which it reaches the first plot's walls.
constexpr double kThreePlotsSeconds = 409.0;
constexpr double kSoakSeconds = 2033.0;
constexpr double kOpeningSeconds = 53.0;

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// Runs the game headless for `seconds` of game time, waits for it to end and returns the
// processor seconds it used (a busy machine stretches the wall time, less so these).
double RunGame(const std::string& binary, const std::filesystem::path& dataDir, double seconds,
               bool autoplay) {
    std::vector<std::string> args{
        binary, "--headless", "--seconds", std::to_string(seconds), "--data-dir", dataDir.string()};
    if (autoplay) args.emplace_back("--autoplay");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + args[0]);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the headless run failed");
    }
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

void Play(benchmark::State& state, const std::string& binary, double seconds, bool autoplay) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("domvale-bench-" + std::to_string(::getpid()));
    int run = 0;
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path dataDir = root / std::to_string(run++);
        std::filesystem::create_directories(dataDir);
        state.ResumeTiming();
        cpuSeconds += RunGame(binary, dataDir, seconds, autoplay);
    }
    std::filesystem::remove_all(root);
    state.counters["game_s_per_s"] =
        benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["game_s_per_cpu_s"] =
        seconds * static_cast<double>(state.iterations()) / std::max(cpuSeconds, 1e-9);
}

struct Row {
    const char* name;
    double seconds;
    bool autoplay;
};

constexpr Row kRows[] = {
    {"Autoplay", kThreePlotsSeconds, true},
    {"AutoplaySoak", kSoakSeconds, true},
    {"AutoplayOpening", kOpeningSeconds, true},
    {"Idle", kThreePlotsSeconds, false},
    {"StartAndStop", 0.0, false},
};

struct Build {
    std::string binary;
    std::string suffix;
};

// Each row for each build in turn, so that the figures to compare stand side by side.
void Register(const std::vector<Build>& builds) {
    for (const Row& row : kRows) {
        for (const Build& build : builds) {
            benchmark::RegisterBenchmark(("Play/" + std::string(row.name) + build.suffix).c_str(),
                                         [binary = build.binary, row](benchmark::State& state) {
                                             Play(state, binary, row.seconds, row.autoplay);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Build> builds{{DOMVALE_BINARY, ""}};
    if (const char* baseline = std::getenv("DOMVALE_BASELINE_BINARY"))
        builds.push_back({baseline, "/baseline"});
    Register(builds);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
