/*
 * Launches the real game against a dev server living in the test process, and checks when it asks
 * for remote config, when its stored copy is enough and when it reports an experiment variant. The
 * fixture writes the document the server is given and a settings file that points the game at the
 * server's port. Each launch is a separate process whose trace is read back afterwards. Launches
 * that name the same data directory act as one install, while the server's lists of requests keep
 * growing across them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/store/SettingsStore.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"
#include "tools/korvex-dev-server/DevServer.h"

namespace {

using nlohmann::json;
using testing_support::RunGame;

constexpr const char* kToken = "run-test-token";
constexpr const char* kFetchTimeKey = "@KORVEX_SDK/OSTREL/FT";

// One parameter and one experiment that takes every new user.
json Document() {
    // Both percentages are 100, so no draw can leave the user out and the tests can expect
    // experiment 7 and variant 2 exactly.
    return json::parse(R"({
      "remote_config": {
        "parameters": [{"id": 1, "key": "interCooldown", "value": 30, "description": "",
                        "conditions": []}],
        "conditions": []},
      "experiments": [{"id": 7, "name": "pacing", "description": null, "status": "running",
                       "new_users_only": false, "percentage": 100,
                       "variants": [{"id": 2, "name": "brisk", "percentage": 100,
                                     "parameters": [{"key": "interCooldown", "value": 20,
                                                     "use_default_value": false}]}],
                       "segments": [], "performed_events": []}]})");
}

class RemoteConfigRunTest : public ::testing::Test {
protected:
    // The settings need the server's port, so they are written once the server has been
    // constructed.
    RemoteConfigRunTest() : server(Options(dir)) { WriteSettings(server.Port()); }

    static KorvexDevServer::Options Options(const testing_support::TempDir& where) {
        // The temporary stream closes at the end of the statement, so the document is complete on
        // disk before its path is handed on.
        std::ofstream(where.Path() / "document.json") << Document().dump();
        return {kToken, where.Path() / "received.sqlite", 0, where.Path() / "document.json"};
    }

    void WriteSettings(int port) {
        const std::string url = "http://127.0.0.1:" + std::to_string(port);
        std::ofstream(dir.Path() / "settings.json") << json{
            {"korvex",
             {{"token", kToken},
              {"collector_url", url},
              {"experiments_url", url},
              {"geo_url", url + "/geo"}}}}.dump();
    }

    // A paced run long enough for the loading sequence and the SDK's start.
    std::vector<json> Launch(const std::string& dataName, const std::string& traceName) {
        const auto trace = dir.Path() / traceName;
        const auto run = RunGame(
            "--headless --realtime --seconds 4 --data-dir " + (dir.Path() / dataName).string() +
            " --config " + (dir.Path() / "settings.json").string() + " --trace " + trace.string());
        // An ASSERT cannot be used in a function that returns a value, so a failed run is recorded
        // here and its trace is still read.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        lastOutput = run.output;
        std::vector<json> lines;
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);)
            lines.push_back(json::parse(line));
        return lines;
    }

    // Counts announcements of a config, not requests: a launch served from the stored copy also
    // counts 1, which is why the tests check the server's list beside it.
    static int Fetched(const std::vector<json>& trace) {
        int count = 0;
        for (const auto& line : trace)
            count += line.value("event", "") == "OSTREL_FETCHED_CONFIG";
        return count;
    }

    // Must stay above the server: members are built in order, and the server's options write into
    // this directory.
    testing_support::TempDir dir;
    KorvexDevServer::DevServer server;
    std::string lastOutput;
};

TEST_F(RemoteConfigRunTest, FirstLaunchFetchesAndReportsThenTheStoredCopyServesUntilItAges) {
    EXPECT_EQ(Fetched(Launch("install", "first")), 1);
    EXPECT_EQ(server.ConfigRequests().size(), 1u);
    ASSERT_EQ(server.ExperimentVariants().size(), 1u);
    EXPECT_EQ(server.ExperimentVariants()[0].experimentId, 7);

    // Within the hour: activated from the stored copy, and nothing new to report.
    EXPECT_EQ(Fetched(Launch("install", "second")), 1);
    // The count runs over both launches, so a total still at 1 means the second one sent no
    // request.
    EXPECT_EQ(server.ConfigRequests().size(), 1u);
    EXPECT_EQ(server.ExperimentVariants().size(), 1u);

    // The stored copy is two hours old: the next launch asks again.
    {
        // The inner scope lets go of the store before the next launch opens the same file.
        const auto store =
            platform::SettingsStore::Open(dir.Path() / "install" / "settings.sqlite");
        // The time is kept as text in milliseconds, so two hours are 2 * 3600 * 1000 = 7,200,000.
        const auto twoHoursAgo = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count() -
                                 2 * 3600 * 1000;
        store->SetString(kFetchTimeKey, std::to_string(twoHoursAgo));
    }
    EXPECT_EQ(Fetched(Launch("install", "third")), 1);
    EXPECT_EQ(server.ConfigRequests().size(), 2u);
    EXPECT_EQ(server.ExperimentVariants().size(), 1u);
}

TEST_F(RemoteConfigRunTest, FailedReportLeavesTheUserNewForTheNextLaunch) {
    KorvexDevServer::Failure failure;
    failure.status = 503;
    // Limited to the report's path and to one failure, so the config itself still arrives and the
    // second launch's report gets through.
    failure.path = "/api/v1.0/experiment-variant";
    failure.times = 1;
    server.SetFailure(failure);
    EXPECT_EQ(Fetched(Launch("install", "first")), 1);
    EXPECT_TRUE(server.ExperimentVariants().empty());

    EXPECT_EQ(Fetched(Launch("install", "second")), 1);
    ASSERT_EQ(server.ExperimentVariants().size(), 1u);
    EXPECT_EQ(server.ExperimentVariants()[0].variantId, 2);
}

TEST_F(RemoteConfigRunTest, WithTheNetworkDownAndNothingStoredNothingIsAnnounced) {
    WriteSettings(1);  // nothing listens there
    EXPECT_EQ(Fetched(Launch("offline", "trace")), 0);
    // Shows that the launch got as far as looking for a config, so the zero above does not come
    // from a game that never tried.
    EXPECT_NE(lastOutput.find("Config cache is empty"), std::string::npos) << lastOutput;
}

}  // namespace
