/*
 * Lets the built-in player work through the first plot in a headless run, then checks the roof
 * from two sides: the events in the trace and the values left in the settings store. PlayFirstPlot
 * produces both, and the other helpers cut the trace down to the first plot, to its roof events or
 * to its finished phases. One test checks the order and completeness of the work, the other that
 * the colour picked in the menu is the one saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/plot/RoofPalette.h"
#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;
using testing_support::RunGame;

// Long enough for the built-in player to build and paint the first plot's roof.
constexpr const char* kFirstPlotSeconds = "80";

// The trace tells what happened during the run, the stored values what would survive it.
struct RoofRun {
    std::vector<json> trace;
    json stored;
};

// Runs the game twice on one data directory: first to play, then to dump the store as JSON. A
// failed run is reported with EXPECT because ASSERT cannot be used in a function that returns a
// value.
RoofRun PlayFirstPlot(const testing_support::TempDir& dir, int choice) {
    const auto data = dir.Path() / "data";
    const auto trace = dir.Path() / "trace.jsonl";
    const auto run = RunGame("--headless --autoplay --autoplay-choice " + std::to_string(choice) +
                             " --seconds " + kFirstPlotSeconds + " --data-dir " + data.string() +
                             " --trace " + trace.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return {testing_support::ReadTrace(trace),
            json::parse(RunGame("store dump --data-dir " + data.string()).output)};
}

// The first plot's lines: up to the start of the second.
std::vector<json> FirstPlot(const std::vector<json>& trace) {
    std::vector<json> plot;
    int starts = 0;
    for (const json& line : trace) {
        // The first start event is kept and the second ends the plot before it is added. Lines
        // without an "event" field read as empty and are kept.
        if (line.value("event", "") == "ON_START_BUILD_MANAGER" && ++starts == 2) break;
        plot.push_back(line);
    }
    return plot;
}

// The roof's events, in order, each run of one event counted once, up to the coverage
// reported (the jobs after the roof have menus of their own).
std::vector<std::string> RoofEvents(const std::vector<json>& plot) {
    std::vector<std::string> steps;
    for (const json& line : plot) {
        if (!steps.empty() && steps.back() == "ROOF_PAINT_COMPLETE") break;
        const std::string event = line.value("event", "");
        // The ray hit update has ROOF in its name but is left out of the sequence.
        const bool roof =
            event.find("ROOF") != std::string::npos && event != "TOOL_ROOF_RAY_HIT_UPDATE";
        if (!roof && event != "SHOW_SELECT_MENU" && event != "SELECTED_COLOR") continue;
        // Only neighbours in the filtered list are merged, so 34 piece events in a row become one
        // step, while an event that returns after a different one is listed again.
        if (steps.empty() || steps.back() != event) steps.push_back(event);
    }
    return steps;
}

std::vector<std::string> FinishedPhases(const std::vector<json>& plot) {
    std::vector<std::string> phases;
    for (const json& line : plot) {
        if (line.value("analytics", "") == "phase_finished")
            phases.push_back(line["params"]["phase_id"]);
    }
    return phases;
}

// The colour is JSON text inside a JSON string, hence the second parse. A missing key gives an
// empty object, which the caller can test for.
json StoredColour(const json& stored) {
    return json::parse(stored.value("land_cottageCOLOR_ROOF", std::string("{}")));
}

TEST(RoofRunTest, TheFirstPlotsRoofIsBuiltPieceByPieceThenPainted) {
    testing_support::TempDir dir;
    const RoofRun run = PlayFirstPlot(dir, 0);
    const std::vector<json> plot = FirstPlot(run.trace);
    EXPECT_EQ(RoofEvents(plot), (std::vector<std::string>{
                                    "ROOF_PIECE_COMPLETE", "PAINTER_ROOF_INIT", "SHOW_SELECT_MENU",
                                    "SELECTED_COLOR", "ROOF_PAINT_COMPLETE"}));
    const std::vector<std::string> finished = FinishedPhases(plot);
    for (const char* phase : {"roof", "roof_paint"}) {
        // Exactly one: a phase reported twice fails just as a missing one does.
        EXPECT_EQ(std::count(finished.begin(), finished.end(), phase), 1) << phase;
    }
    // Every piece, near and far, came in: as many as the plan of the first roof has.
    const auto pieces = std::count_if(plot.begin(), plot.end(), [](const json& line) {
        return line.value("event", "") == "ROOF_PIECE_COMPLETE";
    });
    // Counted on the plot's unmerged lines, since RoofEvents folds the pieces into one step.
    EXPECT_EQ(pieces, 34);
    EXPECT_EQ(run.stored.value("land_cottageROOF", 0), 1);
    EXPECT_EQ(run.stored.value("land_cottageROOF_PAINT", 0), 1);
}

TEST(RoofRunTest, TheChosenColourIsTheOneStoredWithThePlot) {
    const std::vector<content::RoofColour> offered = content::RoofColoursOffered(0);
    std::vector<json> colours;
    // Each choice gets its own directory, so the second run starts without the first one's
    // progress or colour.
    for (const int choice : {0, 3}) {
        testing_support::TempDir dir;
        const json colour = StoredColour(PlayFirstPlot(dir, choice).stored);
        // Must stop here when the colour is missing, as reading an absent key from a const JSON
        // object is not allowed.
        ASSERT_TRUE(colour.contains("r")) << "choice " << choice;
        // The player's choice is the index into the offered list, so the list needs at least four
        // colours for choice 3.
        const engine::Color& wanted = offered[static_cast<size_t>(choice)].color;
        EXPECT_NEAR(colour["r"].get<float>(), wanted.r, 1e-4f) << "choice " << choice;
        EXPECT_NEAR(colour["g"].get<float>(), wanted.g, 1e-4f) << "choice " << choice;
        EXPECT_NEAR(colour["b"].get<float>(), wanted.b, 1e-4f) << "choice " << choice;
        colours.push_back(colour);
    }
    // Shows that the choice matters: a fixed colour would make both entries equal.
    EXPECT_NE(colours[0], colours[1]);
}

}  // namespace
