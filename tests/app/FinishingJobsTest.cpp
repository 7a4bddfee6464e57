#include <gtest/gtest.h>

#include <map>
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

// One street built to the end by the built-in player, for each of two choice numbers, from
// empty data directories: the windows and doors, the fence, the paving and the furniture of
// every plot, read back from the trace and the store.
class FinishingJobsTest : public ::testing::Test {
protected:
    struct Street {
        std::string data;
        std::vector<json> lines;
    };

    static void SetUpTestSuite() {
        dir = std::make_unique<testing_support::TempDir>();
        for (const int choice : {0, 2}) {
            Street& street = streets[choice];
            street.data = (dir->Path() / ("data" + std::to_string(choice))).string();
            const auto trace = dir->Path() / ("trace" + std::to_string(choice) + ".jsonl");
            const auto run =
                RunGame("--headless --autoplay --autoplay-choice " + std::to_string(choice) +
                        " --seconds " + std::to_string(testing_support::kStreetRunSeconds) +
                        " --data-dir " + street.data + " --trace " + trace.string());
            ASSERT_EQ(run.exitCode, 0) << run.output;
            street.lines = testing_support::ReadTrace(trace);
        }
    }
    static void TearDownTestSuite() {
        streets.clear();
        dir.reset();
    }

    // The lines of plot `index` of a street: from its building manager's start to the next
    // plot's (its last phase reports its end after the manager's).
    static std::vector<json> Plot(const Street& street, int index) {
        std::vector<json> plot;
        int started = -1;
        for (const json& line : street.lines) {
            if (line.value("event", "") == "ON_START_BUILD_MANAGER") ++started;
            if (started == index) plot.push_back(line);
        }
        return plot;
    }
    static int Count(const std::vector<json>& plot, const std::string& event) {
        int count = 0;
        for (const json& line : plot)
            count += line.value("event", "") == event ? 1 : 0;
        return count;
    }
    static json Store(const std::string& data) {
        return json::parse(RunGame("store dump --data-dir " + data).output);
    }
    // What these jobs keep of the first street's plots: their completion flags and the
    // choices made (a street built anew marks its plots' ids with '#').
    static json JobsOf(const json& store) {
        json kept = json::object();
        for (const auto& [key, value] : store.items()) {
            if (key.find('#') != std::string::npos) continue;
            for (const char* suffix : {"EXTERIOR", "FENCE", "PAVING", "PATH", "TERRACE", "INTERIOR",
                                       "WINDOW_", "DOOR", "SOFA", "ARMCHAIR", "BED", "WARDROBE"}) {
                if (key.find(suffix) != std::string::npos) kept[key] = value;
            }
        }
        return kept;
    }

    static std::unique_ptr<testing_support::TempDir> dir;
    static std::map<int, Street> streets;
};

std::unique_ptr<testing_support::TempDir> FinishingJobsTest::dir;
std::map<int, FinishingJobsTest::Street> FinishingJobsTest::streets;

TEST_F(FinishingJobsTest, EveryPlotsFenceGoesUpSectionByRunByRunOnce) {
    for (int index = 0; index < 3; ++index) {
        std::vector<std::string> fence;
        for (const json& line : Plot(streets[0], index)) {
            const std::string event = line.value("event", "");
            if (event.rfind("FENCE_", 0) != 0) continue;
            if (!fence.empty() && fence.back() == event) continue;
            fence.push_back(event);
        }
        ASSERT_FALSE(fence.empty()) << "plot " << index;
        EXPECT_EQ(fence.front(), "FENCE_MANAGER_INITED");
        EXPECT_EQ(fence.back(), "FENCE_FULL_COMPLETE");
        EXPECT_EQ(fence[1], "FENCE_COMPLETE");
        const std::vector<json> plot = Plot(streets[0], index);
        EXPECT_EQ(Count(plot, "FENCE_FULL_COMPLETE"), 1) << "plot " << index;
        EXPECT_EQ(Count(plot, "FENCE_COMPOSITE_COMPLETE"), 5) << "plot " << index;
        EXPECT_GE(Count(plot, "FENCE_COMPLETE"), 30) << "plot " << index;
    }
}

TEST_F(FinishingJobsTest, EveryPlotChoosesItsStyleAndFurnitureAndFinishesTheJobs) {
    for (int index = 0; index < 3; ++index) {
        const std::vector<json> plot = Plot(streets[2], index);
        EXPECT_EQ(Count(plot, "SELECTED_EXTERIOR"), 1) << "plot " << index;
        EXPECT_EQ(Count(plot, "SELECTED_INTERIOR"), 4) << "plot " << index;
        std::vector<std::string> finished;
        for (const json& line : plot) {
            if (line.value("analytics", "") == "phase_finished") {
                finished.push_back(line["params"]["phase_id"]);
            }
        }
        for (const char* phase : {"window_select", "fence", "side_walk", "interior_1"}) {
            EXPECT_NE(std::find(finished.begin(), finished.end(), phase), finished.end())
                << phase << " on plot " << index;
        }
        EXPECT_EQ(Count(plot, "ON_END_BUILD_MANAGER"), 1) << "plot " << index;
    }
}

TEST_F(FinishingJobsTest, ChoicesAreStoredPerPlotAndOutliveARelaunch) {
    // Menus number their options; a popup numbers its offer (the second option) 0 and its
    // close button (the first) 1, and beyond the last the last is taken.
    struct Case {
        int choice;
        const char* key;
        const char* stored;
    };
    for (const Case& c : {
             Case{0, "land_cottageWINDOW_0", "Window 0"},
             Case{0, "land_villaDOOR", "Door 2"},
             Case{0, "land_manorWINDOW_3", "Small Window 1"},
             Case{0, "land_cottageSOFA", "Sofa Teal"},
             Case{0, "land_villaARMCHAIR", "Armchair Stone"},
             Case{2, "land_cottageWINDOW_0", "Window 2"},
             Case{2, "land_villaDOOR", "Door 0"},
             Case{2, "land_manorWINDOW_3", "Small Window 3"},
             Case{2, "land_cottageSOFA", "Sofa Mustard"},
             Case{2, "land_villaARMCHAIR", "Armchair Denim"},
         }) {
        EXPECT_EQ(Store(streets[c.choice].data).value(c.key, ""), c.stored)
            << c.key << " with choice " << c.choice;
    }
    // A relaunch shows the street restored, each saved piece found in the catalogue, and
    // loses nothing chosen.
    const Street& street = streets[2];
    const json before = JobsOf(Store(street.data));
    // 7 flags, the door, its paint's colour and 4 pieces a plot, and a window in each of the
    // houses' 6, 5 and 6 window openings.
    ASSERT_EQ(before.size(), 3u * 13u + 6u + 5u + 6u);
    const auto run = RunGame("--headless --seconds 6 --data-dir " + street.data);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("object not found"), std::string::npos) << run.output;
    EXPECT_EQ(JobsOf(Store(street.data)), before);
}

}  // namespace
