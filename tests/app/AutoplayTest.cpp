#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/StreetTimes.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;
using testing_support::RunGame;

// The built-in player building a whole street: one headless run from an empty data
// directory, read back by every test of the suite.
class AutoplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = std::make_unique<testing_support::TempDir>();
        const auto trace = dir->Path() / "trace.jsonl";
        const auto run =
            RunGame("--headless --autoplay --seconds " +
                    std::to_string(testing_support::kStreetRunSeconds) + " --data-dir " +
                    (dir->Path() / "data").string() + " --trace " + trace.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        for (json& line : testing_support::ReadTrace(trace)) {
            if (line.contains("event")) events.push_back(std::move(line));
            if (line.contains("analytics")) analytics.push_back(std::move(line));
        }
    }
    static void TearDownTestSuite() {
        events.clear();
        analytics.clear();
        dir.reset();
    }

    // The emissions of plot `index`: from its building manager's start to its end.
    static std::vector<json> Plot(int index) {
        std::vector<json> plot;
        int started = -1;
        for (const json& line : events) {
            const std::string event = line["event"];
            if (event == "ON_START_BUILD_MANAGER") ++started;
            if (started == index) plot.push_back(line);
            if (started == index && event == "ON_END_BUILD_MANAGER") break;
        }
        return plot;
    }

    static std::unique_ptr<testing_support::TempDir> dir;
    static std::vector<json> events;
    static std::vector<json> analytics;
};

std::unique_ptr<testing_support::TempDir> AutoplayTest::dir;
std::vector<json> AutoplayTest::events;
std::vector<json> AutoplayTest::analytics;

bool IsProgress(const std::string& event) {
    return event.rfind("CHANGE_PROGRESS_", 0) == 0;
}

// The foundation's steps as they happened: an event with the type of its payload when it
// has one; a run of one event (a prop pressed again, progress frame after frame) counts
// once. Progress never falls within its run (the tap rig reports its last value twice).
std::vector<std::string> Steps(const std::vector<json>& plot) {
    std::vector<std::string> steps;
    double lastProgress = -1.0;
    for (const json& line : plot) {
        const std::string event = line["event"];
        std::string step = event;
        // Appended piece by piece: GCC 12 at -O3 warns falsely on `":" + std::string`.
        if (line["payload"].is_string()) {
            step += ':';
            step += line["payload"].get<std::string>();
        }
        if (!steps.empty() && steps.back() == step) {
            if (IsProgress(event)) {
                EXPECT_GE(line["payload"].get<double>(), lastProgress) << event;
                lastProgress = line["payload"].get<double>();
            }
            continue;
        }
        if (IsProgress(event)) lastProgress = line["payload"].get<double>();
        steps.push_back(step);
        if (event == "PRE_INIT_NEXT_BUILD_PHASE") break;
    }
    return steps;
}

double TimeOf(const std::vector<json>& plot, const std::string& event, bool last = false) {
    double at = -1.0;
    for (const json& line : plot) {
        if (line["event"] != event) continue;
        at = line["t"].get<double>();
        if (!last) break;
    }
    return at;
}

TEST_F(AutoplayTest, FirstPlotMixesWaterThenCementThenStirs) {
    const std::vector<json> plot = Plot(0);
    const std::vector<std::string> expected{
        "ON_START_BUILD_MANAGER:BuildingManager",
        "LEVEL_DID_LOAD",
        // The press of the tap takes away the start panel's hint, its release starts.
        "HIDE_TUTOR_UI",
        "CLICK_TAP_TO_START",
        "ON_START_COMPONENT:Bucket",
        "ON_START_PROGRESS:Bucket",
        "CHANGE_PROGRESS_WATER",
        "WATER_FULL",
        "ON_START_COMPONENT:Cement",
        "ON_START_PROGRESS:Cement",
        "CHANGE_PROGRESS_CEMENT",
        "CEMENT_FULL",
        "START_ANIMATION_MIXER",
        "ON_START_PROGRESS:Mixer",
        "CHANGE_PROGRESS_SOLUTION",
        "PRE_INIT_NEXT_BUILD_PHASE:MoverBuildPhase",
    };
    EXPECT_EQ(Steps(plot), expected);

    // Three seconds of holding, in one go; the next phase 1.2 s after the mixer's last step.
    const double firstMix = TimeOf(plot, "CHANGE_PROGRESS_SOLUTION");
    const double doneMix = TimeOf(plot, "CHANGE_PROGRESS_SOLUTION", true);
    EXPECT_NEAR(doneMix - firstMix, 3.0, 0.05);
    EXPECT_NEAR(TimeOf(plot, "PRE_INIT_NEXT_BUILD_PHASE") - doneMix, 1.2, 0.05);
}

TEST_F(AutoplayTest, LastPlotMixesOnTheTapRig) {
    const std::vector<json> plot = Plot(2);
    const std::vector<std::string> expected{
        "ON_START_BUILD_MANAGER:BuildingManager",
        "HIDE_TUTOR_UI",
        "CLICK_TAP_TO_START",
        "ON_START_PROGRESS",
        "CHANGE_PROGRESS_WATER",
        "WATER_FULL",
        "ON_START_PROGRESS",
        "CHANGE_PROGRESS_CEMENT",
        "CEMENT_FULL",
        "START_ANIMATION_MIXER",
        "ON_START_PROGRESS",
    };
    std::vector<std::string> steps = Steps(plot);
    ASSERT_GE(steps.size(), expected.size());
    steps.resize(expected.size());
    EXPECT_EQ(steps, expected);
    // Stirring reports the mortar and the water it takes up, then the rig's own end; the
    // next phase follows a moment later.
    const double solution = TimeOf(plot, "SOLUTION_COMPLETE");
    EXPECT_GT(solution, TimeOf(plot, "CHANGE_PROGRESS_SOLUTION", true));
    EXPECT_GT(TimeOf(plot, "CHANGE_PROGRESS_WATER_BACK"), 0.0);
    EXPECT_NEAR(TimeOf(plot, "PRE_INIT_NEXT_BUILD_PHASE") - solution, 1.2, 0.05);
}

TEST_F(AutoplayTest, AFinishedRigHearsNoLaterPlot) {
    // Each plot's mixer starts once, when its own water and cement are in.
    for (int plot = 0; plot < 3; ++plot) {
        int starts = 0;
        for (const json& line : Plot(plot))
            starts += line["event"] == "START_ANIMATION_MIXER" ? 1 : 0;
        EXPECT_EQ(starts, 1) << "plot " << plot;
    }
}

TEST_F(AutoplayTest, FirstPlotLaysItsWallLineByLineRaisesTheOthersAndEndsWithTheFinalView) {
    const std::vector<std::string> lineSteps{
        "COMPLETE_UI_ALL_BRICK", "COMPLETE_SOLUTION_ALL_PLANE_BRICK",
        "COMPLETE_IN_STAGE_ALL_SMEAR_SOLUTION", "BRICK_IN_STAGE_ALL_PUTT",
        "BRICK_IN_STAGE_ALL_TOOK_ALIGNED"};
    // The house's part of the plot: its wall events as they came (the house's own closing
    // "aligned" carries the house), then the phases that followed and the plot's end.
    std::vector<std::string> walls;
    std::vector<std::string> after;
    for (const json& line : Plot(0)) {
        const std::string event = line["event"];
        const bool wallStep =
            std::find(lineSteps.begin(), lineSteps.end(), event) != lineSteps.end();
        if (wallStep && line["payload"].is_null()) {
            walls.push_back(event);
        } else if (!walls.empty() && !IsProgress(event)) {
            after.push_back(line["payload"].is_string()
                                ? event + ":" + line["payload"].get<std::string>()
                                : event);
        }
    }
    // Every line goes through every step, in order, one line after another.
    ASSERT_GE(walls.size(), 4 * lineSteps.size());
    ASSERT_EQ(walls.size() % lineSteps.size(), 0u);
    for (size_t i = 0; i < walls.size(); ++i)
        EXPECT_EQ(walls[i], lineSteps[i % lineSteps.size()]) << "step " << i;

    // Then the other walls rise, the house closes, and the final view is the last phase.
    const auto at = [&](const std::string& event) {
        return std::find(after.begin(), after.end(), event) - after.begin();
    };
    const auto raised = at("ON_COMPLETE_WALLS_FULL_ANIMATION");
    const auto house = at("BRICK_IN_STAGE_ALL_TOOK_ALIGNED:House");
    const auto finalView = at("PRE_INIT_NEXT_BUILD_PHASE:FinalView");
    const auto end = at("ON_END_BUILD_MANAGER:BuildingManager");
    ASSERT_LT(end, static_cast<std::ptrdiff_t>(after.size()));
    EXPECT_LT(raised, house);
    EXPECT_LT(house, finalView);
    EXPECT_EQ(end, finalView + 1);
    EXPECT_NEAR(TimeOf(Plot(0), "ON_END_BUILD_MANAGER") -
                    TimeOf(Plot(0), "PRE_INIT_NEXT_BUILD_PHASE", true),
                2.0, 0.05);

    // Both wall phases report their end.
    std::vector<std::string> finished;
    for (const json& line : analytics) {
        if (line["analytics"] == "phase_finished" && line["params"]["level"] == 0)
            finished.push_back(line["params"]["phase_id"]);
    }
    for (const char* phase : {"wall_1", "wall_2"}) {
        EXPECT_NE(std::find(finished.begin(), finished.end(), phase), finished.end()) << phase;
    }
}

TEST_F(AutoplayTest, EveryPlotOfTheStreetIsBuiltToItsFinalView) {
    for (int plot = 0; plot < 3; ++plot) {
        const std::vector<json> lines = Plot(plot);
        ASSERT_FALSE(lines.empty()) << "plot " << plot;
        EXPECT_GT(TimeOf(lines, "ON_COMPLETE_WALLS_FULL_ANIMATION"), 0.0) << "plot " << plot;
        EXPECT_EQ(lines.back()["event"], "ON_END_BUILD_MANAGER") << "plot " << plot;
    }
}

TEST(AutoplayChoiceTest, PicksTheNumberedOptionOrTheLast) {
    struct Case {
        const char* choice;
        int skin;  // the stored trowel look
    };
    // The popup numbers its offer 0 and its close button 1; closing takes the plain trowel.
    for (const Case& c : {Case{"0", 2}, Case{"1", 1}, Case{"7", 1}}) {
        testing_support::TempDir dir;
        const std::string data = (dir.Path() / "data").string();
        ASSERT_EQ(RunGame(std::string("--headless --autoplay --autoplay-choice ") + c.choice +
                          " --seconds 18 --data-dir " + data)
                      .exitCode,
                  0);
        const json stored = json::parse(RunGame("store dump --data-dir " + data).output);
        EXPECT_EQ(stored.value("SkinPuttyKnife", 0), c.skin) << "choice " << c.choice;
    }
}

}  // namespace
