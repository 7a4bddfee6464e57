// Every analytics event of a run that ends cleanly, right after it tracked them and with the
// collector down, is stored and delivered exactly once by a later run: whether the run ends
// at its --seconds, on SIGTERM, or by its window being closed.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/WallClockScale.h"
#include "tools/korvex-dev-server/DevServer.h"

namespace {

using nlohmann::json;
using testing_support::RunGame;

constexpr const char* kToken = "exit-test-token";
// Enough tracked to be sure some were still waiting for their debounced save at the end.
constexpr int kAnalyticsBeforeTheEnd = 4;

// An event as the trace and the collector both show it: its name and parameters.
using Tracked = std::pair<std::string, std::string>;

std::map<Tracked, int> TracedAnalytics(const std::filesystem::path& trace) {
    std::map<Tracked, int> tracked;
    for (const json& line : testing_support::ReadTrace(trace.string())) {
        if (line.contains("analytics")) ++tracked[{line["analytics"], line["params"].dump()}];
    }
    return tracked;
}

std::filesystem::path FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::filesystem::path candidate =
            std::filesystem::path(rest.substr(0, colon)) / program;
        if (std::filesystem::exists(candidate)) return candidate;
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    }
    return {};
}

int64_t NowUnixMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class ExitTest : public ::testing::Test {
protected:
    ExitTest() : server({kToken, dir.Path() / "received.sqlite", 0}) {
        // Nothing listens on port 1: the services are down.
        WriteSettings("down.json", "http://127.0.0.1:1");
        WriteSettings("up.json", server.BaseUrl());
    }

    void WriteSettings(const std::string& name, const std::string& url) const {
        std::ofstream(dir.Path() / name) << json{
            {"korvex",
             {{"token", kToken},
              {"collector_url", url},
              {"experiments_url", url},
              {"geo_url", url + "/geo"}}}}.dump();
    }

    std::string GameArgs(const std::string& settings, const std::string& trace) const {
        return "--data-dir " + (dir.Path() / "data").string() + " --config " +
               (dir.Path() / settings).string() + " --trace " + (dir.Path() / trace).string();
    }

    // Starts the game in the background, sends it SIGTERM once it has reported enough
    // analytics events, and waits for it: the shell's status is the game's. It waits up to
    // two minutes, scaled: a window's game beside other window tests on a loaded machine
    // takes longer than half a minute to report its first events.
    std::string TerminatedOnceTracking(const std::string& game, const std::string& trace) const {
        const std::string traceFile = (dir.Path() / trace).string();
        const std::string polls = std::to_string(6000 * testing_support::WallClockScale());
        return "sh -c '" + game + " & game=$!; for i in $(seq " + polls +
               "); do [ \"$(grep -c analytics " + traceFile + " 2>/dev/null)\" -ge " +
               std::to_string(kAnalyticsBeforeTheEnd) +
               " ] && break; sleep 0.02; done; kill -TERM $game; wait $game'";
    }

    // A run with the services up, long enough for two delivery cycles; then what reached
    // the collector from the runs before it.
    std::map<Tracked, int> DeliveredFromEarlierRuns() {
        const int64_t runStartMs = NowUnixMs();
        const auto run =
            RunGame("--headless --realtime --seconds 6 " + GameArgs("up.json", "up.jsonl"));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::map<Tracked, int> delivered;
        for (const auto& event : server.Events()) {
            if (event.eventTimeMs >= runStartMs) continue;
            const json params =
                event.eventParams.is_null() ? json::object() : json(event.eventParams);
            ++delivered[{event.eventName, params.dump()}];
        }
        return delivered;
    }

    static void Add(std::map<Tracked, int>& into, const std::map<Tracked, int>& more) {
        for (const auto& [event, count] : more)
            into[event] += count;
    }

    testing_support::TempDir dir;
    KorvexDevServer::DevServer server;
};

TEST_F(ExitTest, HeadlessRunsEndingAtTheirSecondsOrOnSigtermLoseNothing) {
    // The third tracking burst of a fresh game comes at 4.4 s.
    const auto timed = RunGame("--headless --realtime --autoplay --seconds 4.45 " +
                               GameArgs("down.json", "timed.jsonl"));
    ASSERT_EQ(timed.exitCode, 0) << timed.output;
    const auto terminated = testing_support::RunCommand(
        TerminatedOnceTracking(std::string(DOMVALE_BINARY) + " --headless --realtime --autoplay " +
                                   GameArgs("down.json", "terminated.jsonl"),
                               "terminated.jsonl"));
    ASSERT_EQ(terminated.exitCode, 0) << terminated.output;

    std::map<Tracked, int> tracked = TracedAnalytics(dir.Path() / "timed.jsonl");
    Add(tracked, TracedAnalytics(dir.Path() / "terminated.jsonl"));
    ASSERT_FALSE(tracked.empty());
    EXPECT_EQ(DeliveredFromEarlierRuns(), tracked);
}

TEST_F(ExitTest, ClosingTheWindowLosesNothing) {
    const std::filesystem::path xvfbRun = FindOnPath("xvfb-run");
    if (xvfbRun.empty()) GTEST_SKIP() << "xvfb-run is not installed: no display for the window";
    // SDL turns SIGTERM into the window's quit event, the path a player's close takes.
    const std::string window = TerminatedOnceTracking(
        std::string(DOMVALE_BINARY) + " --autoplay " + GameArgs("down.json", "window.jsonl"),
        "window.jsonl");
    const auto closed =
        testing_support::RunCommand("SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 " +
                                    xvfbRun.string() + " -a -s \"-screen 0 640x640x24\" " + window);
    ASSERT_EQ(closed.exitCode, 0) << closed.output;

    const std::map<Tracked, int> tracked = TracedAnalytics(dir.Path() / "window.jsonl");
    ASSERT_GE(tracked.size(), 1u);
    EXPECT_EQ(DeliveredFromEarlierRuns(), tracked);
}

}  // namespace
