#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/StreetTimes.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

// The first plot's top-level phases, by the names the figures give them: the analytics name,
// or the phase object's name where the phase reports none.
const std::set<std::string> kFirstPlotPhases{
    "foundation",    "floor_house", "Trowel Choice", "House", "roof", "roof_paint", "fence",
    "window_select", "door_paint",  "Paving",        "grass", "tree", "interior_1", "Final View"};

// A headless run of the first plot to its end: each second's line parses and says what it
// must; the seconds' frames add up to the frames the run stepped, and so do the phases'
// summaries, which name every phase of the plot.
TEST(FrameStatsTest, TheLinesAddUpToTheRunsFramesAndTheSummaryNamesEveryPhasePlayed) {
    testing_support::TempDir dir;
    const auto stats = dir.Path() / "frames.jsonl";
    const int seconds = static_cast<int>(testing_support::kFirstPlotEndSeconds) + 1;
    const auto run = testing_support::RunGame(
        "--headless --autoplay --seconds " + std::to_string(seconds) + " --data-dir " +
        (dir.Path() / "data").string() + " --frame-stats " + stats.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<json> lines = testing_support::ReadTrace(stats);
    ASSERT_FALSE(lines.empty());

    long secondsFrames = 0;
    long summaryFrames = 0;
    long lastFrame = 0;
    std::set<std::string> summarised;
    for (const json& line : lines) {
        if (line.contains("summary")) {
            summarised.insert(line["summary"].get<std::string>());
            summaryFrames += line["frames"].get<long>();
            EXPECT_LE(line["mean_ms"].get<double>(), line["worst_ms"].get<double>()) << line;
            EXPECT_LE(line["p99_ms"].get<double>(), line["worst_ms"].get<double>()) << line;
            continue;
        }
        EXPECT_TRUE(summarised.empty()) << "a second's line after the summaries: " << line;
        for (const char* part : {"step", "draw"}) {
            EXPECT_LE(line[part]["mean_ms"].get<double>(), line[part]["worst_ms"].get<double>())
                << line;
        }
        EXPECT_GT(line["rss_mb"].get<double>(), 1.0) << line;
        EXPECT_TRUE(line["phase"].is_string()) << line;
        secondsFrames += line["frames"].get<long>();
        lastFrame = line["frame"].get<long>();
    }
    // At 60 frames a game second, as a headless run steps.
    EXPECT_EQ(lines.front()["frames"], 60);
    EXPECT_EQ(secondsFrames, lastFrame);
    EXPECT_EQ(summaryFrames, lastFrame);
    EXPECT_EQ(lastFrame, seconds * 60);
    for (const std::string& phase : kFirstPlotPhases)
        EXPECT_EQ(summarised.count(phase), 1u) << phase << " has no summary";
}

TEST(FrameStatsTest, AFileThatCannotBeWrittenStopsTheRun) {
    testing_support::TempDir dir;
    const auto run = testing_support::RunGame("--headless --seconds 1 --data-dir " +
                                              (dir.Path() / "data").string() + " --frame-stats " +
                                              (dir.Path() / "missing" / "frames.jsonl").string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("cannot write the frame figures"), std::string::npos) << run.output;
}

}  // namespace
