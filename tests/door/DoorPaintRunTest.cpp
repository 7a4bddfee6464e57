#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "construction/door/DoorCoat.h"
#include "content/plot/DoorPaint.h"
#include "platform/store/SettingsStore.h"
#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/StreetTimes.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;
using testing_support::RunGame;

constexpr const char* kPlots[] = {"land_cottage", "land_villa", "land_manor"};

int Packed(const engine::Color& color) {
    const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255.0f)); };
    return (channel(color.r) << 16) | (channel(color.g) << 8) | channel(color.b);
}

// The phases started in a trace, as "plot:phase", in order.
std::vector<std::string> PhasesStarted(const std::vector<json>& trace) {
    std::vector<std::string> started;
    for (const json& line : trace) {
        if (line.value("analytics", "") != "phase_started") continue;
        started.push_back(std::to_string(line["params"].value("level", -1)) + ":" +
                          line["params"].value("phase_id", ""));
    }
    return started;
}

double FirstTimeOf(const std::vector<json>& trace, const std::string& analytics,
                   const std::string& phase) {
    for (const json& line : trace) {
        if (line.value("analytics", "") == analytics &&
            line["params"].value("phase_id", "") == phase)
            return line["t"];
    }
    return -1.0;
}

class DoorPaintRunTest : public ::testing::Test {
protected:
    std::vector<json> Run(const std::string& name, const std::string& seconds) {
        const auto trace = dir.Path() / (name + ".jsonl");
        const auto run = RunGame("--headless --autoplay --seconds " + seconds + " --data-dir " +
                                 Data().string() + " --trace " + trace.string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return testing_support::ReadTrace(trace);
    }
    std::filesystem::path Data() const { return dir.Path() / "data"; }
    json Stored() const {
        return json::parse(RunGame("store dump --data-dir " + Data().string()).output);
    }

    testing_support::TempDir dir;
};

// Every plot's front door is painted after its windows and doors and before its fence, in
// the colour the built-in player picks (the menu's first), reported as the other jobs are.
TEST_F(DoorPaintRunTest, EveryPlotPaintsItsFrontDoorInTheColourChosenAndReportsIt) {
    const std::vector<json> trace =
        Run("street", std::to_string(testing_support::kStreetRunSeconds));
    const std::vector<std::string> started = PhasesStarted(trace);
    for (int plot = 0; plot < 3; ++plot) {
        const std::string at = std::to_string(plot) + ":";
        const auto windows = std::find(started.begin(), started.end(), at + "window_select");
        ASSERT_NE(windows, started.end()) << plot;
        ASSERT_NE(std::next(windows), started.end());
        EXPECT_EQ(*std::next(windows), at + "door_paint");
        ASSERT_NE(std::next(windows, 2), started.end());
        EXPECT_EQ(*std::next(windows, 2), at + "fence");
    }
    const std::vector<std::string> finished = [&trace] {
        std::vector<std::string> ids;
        for (const json& line : trace) {
            if (line.value("analytics", "") == "phase_finished")
                ids.push_back(line["params"].value("phase_id", ""));
        }
        return ids;
    }();
    EXPECT_GE(std::count(finished.begin(), finished.end(), "door_paint"), 3);
    const json stored = Stored();
    for (int plot = 0; plot < 3; ++plot) {
        const std::string id = kPlots[plot];
        EXPECT_EQ(stored.value(id + "DOOR_PAINT", 0), 1) << id;
        EXPECT_EQ(stored.value(id + std::string(DoorCoat::kColorKey), -1),
                  Packed(content::DoorColoursOffered(plot).front()))
            << id;
    }
}

// A store written before front doors were painted holds no door keys: a player who was at
// a later job of a plot, or on a later plot, goes on at that job, and a plot whose painting
// this version started resumes at the painting.
TEST_F(DoorPaintRunTest, AStoreFromBeforeDoorsWerePaintedResumesAtTheJobItWasAt) {
    struct Case {
        const char* stopIn;     // the run stops half a second after this phase starts
        bool fromBefore;        // the first plot's door keys are taken out of the store
        const char* resumesAt;  // the first phase the relaunch starts, "plot:phase"
    };
    const std::vector<json> reference =
        Run("reference", std::to_string(testing_support::kFirstPlotRunSeconds));
    for (const Case& c :
         {Case{"side_walk", true, "0:side_walk"}, Case{"interior_1", true, "0:interior_1"},
          Case{"door_paint", false, "0:door_paint"}}) {
        std::filesystem::remove_all(Data());
        const double stopAt = FirstTimeOf(reference, "phase_started", c.stopIn);
        ASSERT_GT(stopAt, 0.0) << c.stopIn;
        Run("first", std::to_string(stopAt + 0.5));
        if (c.fromBefore) {
            auto store = platform::SettingsStore::Open(Data() / "settings.sqlite");
            store->DeleteKey("land_cottageDOOR_PAINT");
            store->DeleteKey("land_cottage" + std::string(DoorCoat::kColorKey));
            store->Flush();
        }
        const std::vector<std::string> started = PhasesStarted(Run("again", "6"));
        ASSERT_FALSE(started.empty()) << c.stopIn;
        EXPECT_EQ(started.front(), c.resumesAt) << c.stopIn;
        EXPECT_EQ(std::count(started.begin(), started.end(), "0:door_paint"), c.fromBefore ? 0 : 1)
            << c.stopIn;
        if (c.fromBefore) {
            EXPECT_FALSE(Stored().contains("land_cottage" + std::string(DoorCoat::kColorKey)))
                << "a door never painted took a colour";
        }
    }
}

// A finished first plot of a store from before doors were painted stays finished: the
// relaunch builds the next plot.
TEST_F(DoorPaintRunTest, AFinishedPlotFromBeforeDoorsWerePaintedStaysFinished) {
    const std::vector<json> reference =
        Run("reference", std::to_string(testing_support::kFirstPlotRunSeconds));
    double secondPlot = -1.0;
    for (const json& line : reference) {
        if (line.value("analytics", "") == "phase_started" &&
            line["params"].value("level", 0) == 1) {
            secondPlot = line["t"];
            break;
        }
    }
    ASSERT_GT(secondPlot, 0.0);
    std::filesystem::remove_all(Data());
    Run("first", std::to_string(secondPlot + 0.5));
    {
        auto store = platform::SettingsStore::Open(Data() / "settings.sqlite");
        store->DeleteKey("land_cottageDOOR_PAINT");
        store->DeleteKey("land_cottage" + std::string(DoorCoat::kColorKey));
        store->Flush();
    }
    const std::vector<std::string> started = PhasesStarted(Run("again", "6"));
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.front().substr(0, 2), "1:");
    EXPECT_EQ(std::count_if(started.begin(), started.end(),
                            [](const std::string& phase) { return phase.starts_with("0:"); }),
              0);
}

}  // namespace
