#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;
using testing_support::RunGame;

// A plot's top-level jobs, by their analytics names, in the order a plot plays them.
const std::vector<std::string> kPlotJobs{"foundation", "floor_house",   "wall_1",    "roof",
                                         "roof_paint", "window_select", "fence",     "side_walk",
                                         "grass",      "tree",          "interior_1"};

struct Started {
    int level;
    std::string phase;
    bool operator==(const Started&) const = default;
};

// The phases started in a run, in order, top-level jobs only.
std::vector<Started> JobsStarted(const std::vector<json>& trace) {
    std::vector<Started> started;
    for (const json& line : trace) {
        if (line.value("analytics", "") != "phase_started") continue;
        const std::string phase = line["params"]["phase_id"];
        if (std::find(kPlotJobs.begin(), kPlotJobs.end(), phase) != kPlotJobs.end())
            started.push_back({line["params"]["level"].get<int>(), phase});
    }
    return started;
}

std::vector<std::string> Completed(const std::vector<json>& trace) {
    std::vector<std::string> plots;
    for (const json& line : trace) {
        if (line.value("analytics", "") == "level_completed")
            plots.push_back(line["params"]["level"]);
    }
    return plots;
}

// A test scene played on by the built-in player starts with the job named, on its plot, and
// goes on through the rest of that plot in the usual order to the plot's end; nothing of
// the plots before it is built again.
TEST(TestSceneTest, TheRunStartsAtTheJobNamedAndPlaysTheRestOfThePlot) {
    struct Case {
        int plot;
        const char* phase;
        const char* land;
        const char* seconds;  // enough for the rest of the plot
    };
    for (const Case& c :
         {Case{1, "roof", "land_villa", "120"}, Case{2, "fence", "land_manor", "90"},
          Case{0, "interior_1", "land_cottage", "40"}}) {
        testing_support::TempDir dir;
        const auto data = dir.Path() / "data";
        const auto trace = dir.Path() / "trace.jsonl";
        const auto run = RunGame("--headless --autoplay --plot " + std::to_string(c.plot) +
                                 " --phase " + c.phase + " --seconds " + c.seconds +
                                 " --data-dir " + data.string() + " --trace " + trace.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::vector<json> lines = testing_support::ReadTrace(trace);

        std::vector<Started> expected;
        for (auto job = std::find(kPlotJobs.begin(), kPlotJobs.end(), c.phase);
             job != kPlotJobs.end(); ++job) {
            expected.push_back({c.plot, *job});
        }
        std::vector<Started> started = JobsStarted(lines);
        ASSERT_GE(started.size(), expected.size()) << c.phase;
        started.resize(expected.size());
        EXPECT_EQ(started, expected) << c.phase;
        const std::vector<std::string> completed = Completed(lines);
        ASSERT_FALSE(completed.empty()) << c.phase;
        EXPECT_EQ(completed.front(), c.land) << c.phase;
    }
}

// The first forty seconds of the roof's scene on the second plot: the roof is the first
// job traced, and the plot plays on after it.
TEST(TestSceneTest, ARoofSceneTracesTheRoofFirst) {
    testing_support::TempDir dir;
    const auto trace = dir.Path() / "trace.jsonl";
    const auto run = RunGame(
        "--headless --autoplay --plot 1 --phase roof --seconds 40 "
        "--data-dir " +
        (dir.Path() / "data").string() + " --trace " + trace.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<Started> started = JobsStarted(testing_support::ReadTrace(trace));
    ASSERT_GE(started.size(), 2u);
    EXPECT_EQ(started[0], (Started{1, "roof"}));
    EXPECT_EQ(started[1], (Started{1, "roof_paint"}));
}

// A plot or phase the street does not have is bad usage: the run lists the ones it has,
// starts nothing and leaves no data directory behind.
TEST(TestSceneTest, AnUnknownPlotOrPhaseListsTheValidOnes) {
    struct Case {
        const char* args;
        const char* listed;
    };
    for (const Case& c : {
             Case{"--plot 3 --phase roof", "0 (land_cottage), 1 (land_villa), 2 (land_manor)"},
             Case{"--plot -1 --phase roof", "0 (land_cottage), 1 (land_villa), 2 (land_manor)"},
             Case{"--plot 1 --phase rooof", "floor_house, wall_1, wall_2, roof, roof_paint"},
             Case{"--plot 1", "--plot N and --phase NAME go together"},
             Case{"--phase roof", "--plot N and --phase NAME go together"},
         }) {
        testing_support::TempDir dir;
        const auto data = dir.Path() / "data";
        const auto run = RunGame(std::string("--headless --seconds 1 ") + c.args + " --data-dir " +
                                 data.string());
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.output.find(c.listed), std::string::npos) << c.args << ": " << run.output;
        EXPECT_FALSE(std::filesystem::exists(data)) << c.args;
    }
}

// A scene past the trowel's choice keeps the look a player taking its first option would:
// the walls' trowel has a look to show. A scene before it leaves the choice to the player.
TEST(TestSceneTest, AChoicePassedOverLeavesItsFirstOption) {
    for (const auto& [phase, chosen] :
         {std::pair{"wall_1", true}, std::pair{"foundation", false}}) {
        testing_support::TempDir dir;
        const std::string data = (dir.Path() / "data").string();
        const auto run = RunGame(std::string("--headless --seconds 0 --plot 0 --phase ") + phase +
                                 " --data-dir " + data);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const json store = json::parse(RunGame("store dump --data-dir " + data).output);
        EXPECT_EQ(store.value("SkinPuttyKnife", 0), chosen ? 1 : 0) << phase << "\n" << store;
    }
}

// A data directory that holds a store is never turned into a test scene: the run refuses
// and the store is as it was.
TEST(TestSceneTest, AStoreAlreadyThereIsLeftAlone) {
    testing_support::TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    ASSERT_EQ(RunGame("--headless --seconds 3 --data-dir " + data).exitCode, 0);
    const std::string before = RunGame("store dump --data-dir " + data).output;
    const auto run = RunGame("--headless --seconds 3 --plot 1 --phase roof --data-dir " + data);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("already holds a store"), std::string::npos) << run.output;
    EXPECT_EQ(RunGame("store dump --data-dir " + data).output, before);
}

// Without --data-dir the scene plays on a temporary directory of its own, which holds the
// scene's store while it runs and is gone when the run ends.
TEST(TestSceneTest, WithoutADataDirectoryTheSceneUsesATemporaryOne) {
    const auto run = RunGame("--headless --verbose --seconds 3 --plot 0 --phase fence");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(run.output, found, std::regex("data directory (\\S+)")))
        << run.output;
    const std::filesystem::path used = found[1].str();
    EXPECT_EQ(used.parent_path(), std::filesystem::temp_directory_path());
    EXPECT_FALSE(std::filesystem::exists(used));
}

}  // namespace
