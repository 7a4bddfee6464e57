#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

using Result = testing_support::GameRun;
using testing_support::ReadTrace;
using testing_support::RunGame;

int Count(const std::vector<nlohmann::json>& trace, const std::string& member,
          const std::string& name) {
    int count = 0;
    for (const auto& line : trace)
        count += line.value(member, "") == name ? 1 : 0;
    return count;
}

class AppTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    std::string DataDir() const { return (dir.Path() / "data").string(); }
    std::string TraceFile(const std::string& name) const { return (dir.Path() / name).string(); }

    // A headless run with its trace read back.
    std::vector<nlohmann::json> TracedRun(const std::string& traceName, int seconds = 5,
                                          const std::string& options = "") {
        const Result run =
            RunGame("--headless " + options + " --data-dir " + DataDir() + " --seconds " +
                    std::to_string(seconds) + " --trace " + TraceFile(traceName));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return ReadTrace(TraceFile(traceName));
    }
};

TEST_F(AppTest, HeadlessRunLoadsTheLevelOnceAndRecordsTheVersion) {
    const auto trace = TracedRun("first");
    EXPECT_EQ(Count(trace, "event", "LEVEL_DID_LOAD"), 1);
    EXPECT_EQ(Count(trace, "analytics", "session_first"), 1);
    EXPECT_EQ(Count(trace, "analytics", "session_start"), 1);
    // The level loads after the loading sequence: its delays and the bar's fill.
    for (const auto& line : trace) {
        if (line.value("event", "") == "LEVEL_DID_LOAD") {
            EXPECT_GT(line["t"].get<double>(), 1.5);
        }
    }

    const Result dump = RunGame("store dump --data-dir " + DataDir());
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    const auto stored = nlohmann::json::parse(dump.output);
    EXPECT_EQ(stored.at("CurrentApplicationVersion"), DOMVALE_VERSION);

    const auto again = TracedRun("second");
    EXPECT_EQ(Count(again, "analytics", "session_first"), 0);
    EXPECT_EQ(Count(again, "analytics", "session_start"), 1);
}

// The game time at which a phase with this analytics key started, or -1.
double PhaseStart(const std::vector<nlohmann::json>& trace, const std::string& phaseId) {
    for (const auto& line : trace) {
        if (line.value("analytics", "") == "phase_started" &&
            line["params"].value("phase_id", "") == phaseId) {
            return line["t"].get<double>();
        }
    }
    return -1.0;
}

TEST_F(AppTest, StoppedPlotResumesAtItsFirstUnfinishedPhase) {
    // Stopped while the slab is poured: the foundation before it is saved complete.
    const auto first = TracedRun("first", 13, "--autoplay");
    const double firstStart = PhaseStart(first, "floor_house");
    ASSERT_GT(firstStart, 0.0);
    const auto stored = nlohmann::json::parse(RunGame("store dump --data-dir " + DataDir()).output);
    EXPECT_EQ(stored.value("land_cottageFOUNDATION", 0), 1);
    EXPECT_FALSE(stored.contains("land_cottageSLAB"));

    // The next run starts the slab as the plot is shown, announced as the first phase, and
    // leaves the mixed foundation alone.
    const auto again = TracedRun("again", 3);
    const double resumed = PhaseStart(again, "floor_house");
    EXPECT_GT(resumed, 0.0);
    EXPECT_LT(resumed, firstStart);
    EXPECT_LT(PhaseStart(again, "foundation"), 0.0);
    EXPECT_EQ(Count(again, "event", "PRE_INIT_NEXT_BUILD_PHASE"), 0);
}

TEST_F(AppTest, AutoplayFinishesEveryPlotAndWrapsToTheFirst) {
    const Result run = RunGame("--headless --autoplay --seconds 120 --data-dir " + DataDir() +
                               " --trace " + TraceFile("autoplay"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> flow;
    for (const auto& line : ReadTrace(TraceFile("autoplay"))) {
        const std::string event = line.value("event", "");
        if (event == "ON_START_BUILD_MANAGER" || event == "PRE_INIT_NEXT_BUILD_PHASE" ||
            event == "ON_END_BUILD_MANAGER" || event == "CLICK_TAP_TO_NEXT_LEVEL" ||
            event == "CLICK_TAP_TO_RESTART") {
            flow.push_back(event);
        }
    }
    // Each plot: started, five phases announced after the foundation (the slab, the trowel,
    // the frame, the roof and its paint), ended, then "next".
    const std::vector<std::string> plot{
        "ON_START_BUILD_MANAGER",    "PRE_INIT_NEXT_BUILD_PHASE", "PRE_INIT_NEXT_BUILD_PHASE",
        "PRE_INIT_NEXT_BUILD_PHASE", "PRE_INIT_NEXT_BUILD_PHASE", "PRE_INIT_NEXT_BUILD_PHASE",
        "ON_END_BUILD_MANAGER",      "CLICK_TAP_TO_NEXT_LEVEL",   "CLICK_TAP_TO_RESTART"};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), plot.begin(), plot.end());
    EXPECT_EQ(flow, expected);

    // After the last plot the level number is back at the first, whose phases are all done.
    const auto stored = nlohmann::json::parse(RunGame("store dump --data-dir " + DataDir()).output);
    EXPECT_EQ(stored.value("CurrentLevel", -1), 0);
    for (const char* plotId : {"land_cottage", "land_villa", "land_manor"}) {
        EXPECT_EQ(stored.value(std::string(plotId) + "ROOF", 0), 1) << plotId;
        EXPECT_EQ(stored.value(std::string(plotId) + "ROOF_PAINT", 0), 1) << plotId;
    }
}

TEST_F(AppTest, BadUsageSaysWhatIsWrongAndExitsTwo) {
    struct Case {
        const char* args;
        const char* says;
    };
    for (const Case& c :
         {Case{"--bogus", "unknown option: --bogus"},
          Case{"--headless --seconds x", "--seconds takes a number"},
          Case{"--headless --data-dir", "--data-dir needs a value"},
          Case{"--headless --autoplay --autoplay-choice -1", "--autoplay-choice takes"},
          Case{"--headless --autoplay-choice 1", "tells --autoplay which"},
          Case{"--screenshot shot.png", "go together"},
          Case{"--headless --screenshot shot.png --at 2", "needs the window"},
          Case{"--screenshot shot.png --at 5 --seconds 4", "before the --at"},
          Case{"--realtime", "paces a --headless run"}, Case{"store wipe", "store dump"}}) {
        const Result result = RunGame(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.args;
        EXPECT_NE(result.output.find(c.says), std::string::npos) << c.args << ": " << result.output;
    }
}

TEST_F(AppTest, DamagedSettingsFileIsOneClearLine) {
    const auto config = dir.Path() / "config.json";
    std::ofstream(config) << "{ not json";
    const Result result =
        RunGame("--headless --seconds 1 --data-dir " + DataDir() + " --config " + config.string());
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.output.find(config.string() + " is damaged"), std::string::npos)
        << result.output;
}

TEST_F(AppTest, KilledRunLosesNoFlushedValueAndItsStoreOpens) {
    // The first run stores the version and flushes it; kill the next one mid-run, twice.
    ASSERT_EQ(RunGame("--headless --data-dir " + DataDir() + " --seconds 3").exitCode, 0);
    for (int round = 0; round < 2; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            execl(DOMVALE_BINARY, DOMVALE_BINARY, "--headless", "--realtime", "--data-dir",
                  DataDir().c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(400 + 700 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Result dump = RunGame("store dump --data-dir " + DataDir());
        ASSERT_EQ(dump.exitCode, 0) << dump.output;
        EXPECT_EQ(nlohmann::json::parse(dump.output).at("CurrentApplicationVersion"),
                  DOMVALE_VERSION);
        EXPECT_EQ(dump.output.find("damaged"), std::string::npos) << dump.output;
    }
}

}  // namespace
