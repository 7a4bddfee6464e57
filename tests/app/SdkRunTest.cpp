// The real game and the publisher's SDK in it, against the dev server over 127.0.0.1: an
// offline run loads no HTTP library, a geolocation service that never answers holds no
// event back, a fast run stores what it traced, and runs that end with a batch in flight
// exit cleanly and deliver each event once.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/platform/http/SilentPeer.h"
#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"
#include "tools/korvex-dev-server/DevServer.h"

namespace {

using nlohmann::json;
using testing_support::RunGame;
namespace fs = std::filesystem;

constexpr const char* kToken = "sdk-run-token";

// An event as the trace and the collector both show it: its name and parameters.
using Tracked = std::pair<std::string, std::string>;

Tracked Of(const std::string& name, const json& params) {
    return {name, (params.is_null() ? json::object() : params).dump()};
}

std::vector<Tracked> TracedAnalytics(const fs::path& trace) {
    std::vector<Tracked> tracked;
    for (const json& line : testing_support::ReadTrace(trace)) {
        if (line.contains("analytics")) tracked.push_back(Of(line["analytics"], line["params"]));
    }
    return tracked;
}

std::map<Tracked, int> Counted(const std::vector<Tracked>& events) {
    std::map<Tracked, int> counted;
    for (const Tracked& event : events)
        ++counted[event];
    return counted;
}

int64_t NowUnixMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class SdkRunTest : public ::testing::Test {
protected:
    SdkRunTest() : server({kToken, dir.Path() / "received.sqlite", 0}) {
        WriteSettings("up.json", server.BaseUrl(), server.BaseUrl() + "/geo");
        // Nothing listens on port 1: the services are down.
        WriteSettings("down.json", "http://127.0.0.1:1", "http://127.0.0.1:1/geo");
        WriteSettings("silent-geo.json", server.BaseUrl(), silentGeo.Url());
    }

    void WriteSettings(const std::string& name, const std::string& url,
                       const std::string& geo) const {
        std::ofstream(dir.Path() / name) << json{
            {"korvex",
             {{"token", kToken},
              {"collector_url", url},
              {"experiments_url", url},
              {"geo_url", geo}}}}.dump();
    }

    std::string Args(const std::string& data, const std::string& settings,
                     const std::string& trace) const {
        return "--data-dir " + (dir.Path() / data).string() + " --config " +
               (dir.Path() / settings).string() + " --trace " + (dir.Path() / trace).string();
    }

    // The events the collector took that were tracked before sinceMs, in the order they came.
    std::vector<std::pair<Tracked, int64_t>> DeliveredBefore(int64_t sinceMs) {
        std::vector<std::pair<Tracked, int64_t>> delivered;
        for (const auto& event : server.Events()) {
            if (event.eventTimeMs < sinceMs) {
                delivered.emplace_back(Of(event.eventName, event.eventParams), event.eventTimeMs);
            }
        }
        return delivered;
    }

    // A healthy launch, paced, long enough for its first delivery cycles.
    void HealthyRelaunch(const std::string& data) {
        const auto run = RunGame("--headless --realtime --seconds 5 " +
                                 Args(data, "up.json", data + "-relaunch.jsonl"));
        EXPECT_EQ(run.exitCode, 0) << run.output;
    }

    testing_support::TempDir dir;
    testing_http::SilentPeer silentGeo;
    KorvexDevServer::DevServer server;
};

// The dynamic loader lists every library it loads: an offline run names no libcurl, while
// the same run with services set does, so the check can see it.
TEST_F(SdkRunTest, OfflineTheGameLoadsNoHttpLibraryAndSendsNothing) {
    const std::string run = "--headless --autoplay --seconds 60 --data-dir ";
    const auto offline =
        testing_support::RunCommand("LD_DEBUG=files " + std::string(DOMVALE_BINARY) + " " + run +
                                    (dir.Path() / "offline").string());
    ASSERT_EQ(offline.exitCode, 0) << offline.output;
    EXPECT_EQ(offline.output.find("libcurl"), std::string::npos);
    EXPECT_NE(offline.output.find("libsqlite3"), std::string::npos)
        << "the loader's listing was not there to read";

    const auto online = testing_support::RunCommand(
        "LD_DEBUG=files " + std::string(DOMVALE_BINARY) + " --headless --realtime --seconds 1 " +
        Args("online", "up.json", "online.jsonl"));
    ASSERT_EQ(online.exitCode, 0) << online.output;
    EXPECT_NE(online.output.find("libcurl"), std::string::npos);
    EXPECT_TRUE(server.Requests().size() > 0u);
}

// A session whose geolocation service accepts and never answers: its events go out while it
// runs, and those still queued at its clean end go with a healthy relaunch, each once and
// with the time it was tracked.
TEST_F(SdkRunTest, AGeolocationServiceThatNeverAnswersHoldsNoEventBack) {
    const auto session = RunGame("--headless --realtime --autoplay --seconds 8 " +
                                 Args("data", "silent-geo.json", "session.jsonl"));
    ASSERT_EQ(session.exitCode, 0) << session.output;
    const std::vector<Tracked> traced = TracedAnalytics(dir.Path() / "session.jsonl");
    ASSERT_GE(traced.size(), 4u);
    EXPECT_FALSE(server.Events().empty()) << "nothing was delivered while the session ran";

    const int64_t relaunchMs = NowUnixMs();
    HealthyRelaunch("data");
    const auto delivered = DeliveredBefore(relaunchMs);
    std::vector<Tracked> names;
    for (const auto& [event, timeMs] : delivered)
        names.push_back(event);
    EXPECT_EQ(names, traced) << "every traced event, once, in the order it was tracked";

    // Each carries its own time: in order, and spread over the session as it was played.
    const std::vector<json> trace = testing_support::ReadTrace(dir.Path() / "session.jsonl");
    double firstT = -1.0;
    double lastT = 0.0;
    for (const json& line : trace) {
        if (!line.contains("analytics")) continue;
        if (firstT < 0.0) firstT = line["t"].get<double>();
        lastT = line["t"].get<double>();
    }
    for (size_t i = 1; i < delivered.size(); ++i)
        EXPECT_GE(delivered[i].second, delivered[i - 1].second) << i;
    ASSERT_FALSE(delivered.empty());
    EXPECT_GE(delivered.back().second - delivered.front().second,
              static_cast<int64_t>((lastT - firstT) * 1000.0 / 2.0));
}

// Headless without pacing, the run ends long before the SDK would have started: everything
// it traced is stored, and the next launch delivers it once.
TEST_F(SdkRunTest, AFastHeadlessRunWithServicesStoresWhatItTraced) {
    const auto fast =
        RunGame("--headless --autoplay --seconds 300 " + Args("data", "up.json", "fast.jsonl"));
    ASSERT_EQ(fast.exitCode, 0) << fast.output;
    EXPECT_EQ(fast.output.find("Background task failed"), std::string::npos) << fast.output;
    const std::vector<Tracked> traced = TracedAnalytics(dir.Path() / "fast.jsonl");
    ASSERT_GE(traced.size(), 20u);

    const int64_t relaunchMs = NowUnixMs();
    HealthyRelaunch("data");
    std::vector<Tracked> delivered;
    for (const auto& [event, timeMs] : DeliveredBefore(relaunchMs))
        delivered.push_back(event);
    EXPECT_EQ(Counted(delivered), Counted(traced));
}

// The collector answers each batch late, and each run ends at a moment of its own around
// the batch: every run exits 0, and the collector takes every event once. Five installs
// play side by side, each in runs one after the other.
TEST_F(SdkRunTest, RunsEndingWithABatchInFlightExitCleanlyAndDeliverEachEventOnce) {
    constexpr int kInstalls = 5;
    constexpr int kRunsEach = 10;
    KorvexDevServer::Failure late;
    late.delayMs = 250;
    late.path = "/collector";
    server.SetFailure(late);

    std::vector<std::thread> installs;
    std::vector<std::vector<int>> exitCodes(kInstalls);
    for (int install = 0; install < kInstalls; ++install) {
        installs.emplace_back([&, install] {
            std::vector<int>& codes = exitCodes[static_cast<size_t>(install)];
            const std::string data = "install" + std::to_string(install);
            // A backlog first, from a run with the services down.
            codes.push_back(RunGame("--headless --autoplay --seconds 300 " +
                                    Args(data, "down.json", data + "-backlog.jsonl"))
                                .exitCode);
            for (int run = 0; run < kRunsEach; ++run) {
                const double seconds = 0.15 + 0.06 * ((run + install) % 6);
                codes.push_back(
                    RunGame("--headless --realtime --seconds " + std::to_string(seconds) + " " +
                            Args(data, "up.json", data + "-" + std::to_string(run) + ".jsonl"))
                        .exitCode);
            }
        });
    }
    for (std::thread& install : installs)
        install.join();
    for (const auto& codes : exitCodes)
        EXPECT_EQ(codes, std::vector<int>(kRunsEach + 1, 0));

    server.SetFailure(std::nullopt);
    const int64_t relaunchMs = NowUnixMs();
    installs.clear();
    for (int install = 0; install < kInstalls; ++install) {
        installs.emplace_back(
            [&, install] { HealthyRelaunch("install" + std::to_string(install)); });
    }
    for (std::thread& install : installs)
        install.join();
    // Per install (its install id), name, time and parameters.
    std::map<std::tuple<std::string, std::string, int64_t, std::string>, int> received;
    for (int install = 0; install < kInstalls; ++install) {
        const std::string data = "install" + std::to_string(install);
        std::vector<Tracked> traced = TracedAnalytics(dir.Path() / (data + "-backlog.jsonl"));
        for (int run = 0; run < kRunsEach; ++run) {
            for (const Tracked& event :
                 TracedAnalytics(dir.Path() / (data + "-" + std::to_string(run) + ".jsonl")))
                traced.push_back(event);
        }
        const std::string idfm =
            json::parse(RunGame("store dump --data-dir " + (dir.Path() / data).string())
                            .output)["@KORVEX_SDK/DP_IDS/IDFM"];
        std::vector<Tracked> delivered;
        for (const auto& request : server.Requests()) {
            if (request.path != "/collector/event" || request.status != 200) continue;
            const json body = json::parse(request.body);
            if (body["idfm"] != idfm) continue;
            for (const json& event : body["events"]) {
                if (event["event_time_ms"].get<int64_t>() >= relaunchMs) continue;
                delivered.push_back(Of(event["event_name"], event["event_params"]));
                ++received[{idfm, event["event_name"], event["event_time_ms"].get<int64_t>(),
                            event["event_params"].dump()}];
            }
        }
        EXPECT_EQ(Counted(delivered), Counted(traced)) << data;
    }
    for (const auto& [event, count] : received)
        EXPECT_EQ(count, 1) << std::get<1>(event) << " at " << std::get<2>(event);
}

}  // namespace
