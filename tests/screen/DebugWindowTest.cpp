#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/vec2.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "content/InterfaceNames.h"
#include "platform/engine/ui/Button.h"
#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/SteppedGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/WallClockScale.h"

namespace {

using nlohmann::json;
using testing_support::SteppedGame;

constexpr int kWindowHeight = 1170;

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

// Where the debug tools' buttons are on the window (pixels from its top left), as the game's
// own layout puts them: the panel opened and the store's confirmation asked, in this process.
std::map<std::string, glm::ivec2> DebugButtonsOnWindow() {
    testing_support::TempDir dir;
    SteppedGame game(dir.Path(), SteppedGame::WithDebugTools());
    std::map<std::string, glm::ivec2> at;
    const auto note = [&](std::string_view name) {
        const engine::Button* button = game.GetEngine().Interface().FindButton(name);
        if (button == nullptr) return;
        const glm::vec2 centre = button->ScreenRect().Center();
        at[std::string(name)] = {static_cast<int>(centre.x),
                                 kWindowHeight - static_cast<int>(centre.y)};
    };
    note(content::kDebugButton);
    game.Tap(content::kDebugButton);
    for (const std::string& name :
         {std::string(content::kDebugSkipPhaseButton), content::DebugPlotButton(2),
          std::string(content::kDebugClearStoreButton), std::string(content::kDebugCrashButton)})
        note(name);
    game.Tap(content::kDebugClearStoreButton);
    note(content::kDebugConfirmClearButton);
    return at;
}

// The game's window under a virtual display, played by a shell script that clicks and types
// with xdotool: `$game` is the binary, `$T` the run's trace; `wait_for WORD` waits for the
// trace to hold WORD, `tap X Y` presses and releases the mouse on the window, `press KEY`
// types a key into it.
class DebugWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("xvfb-run") || !OnPath("xdotool")) {
            GTEST_SKIP() << "xvfb-run or xdotool is not installed (tools/setup.sh installs "
                            "both), so the window cannot be played";
        }
    }

    // Runs `body` after the game started with `options` has loaded its game scene; the
    // script's exit status is the game's.
    int Play(const std::string& options, const std::string& body) {
        const std::string polls = std::to_string(600 * testing_support::WallClockScale());
        const std::filesystem::path script = dir.Path() / "play.sh";
        std::ofstream(script) << "game=" << DOMVALE_BINARY << "\nT=" << Trace().string()
                              << "\n$game " << options << " --data-dir " << Data().string()
                              << " --trace $T > " << (dir.Path() / "game.log").string()
                              << " 2>&1 &\npid=$!\n"
                              << "wait_for() { n=0; until grep -q \"$1\" $T 2>/dev/null; do "
                                 "n=$((n+1)); [ $n -gt "
                              << polls
                              << " ] && return 1; sleep 0.1; done; }\n"
                              // Waits for a trace line holding $2 after the first holding $1.
                              << "wait_after() { n=0; until awk \"/$1/{f=1} f && /$2/{g=1} "
                                 "END{exit !g}\" $T 2>/dev/null; do n=$((n+1)); [ $n -gt "
                              << polls
                              << " ] && return 1; sleep 0.1; done; }\n"
                              // A pause of $1 seconds as this machine's clock runs: longer
                              // under an emulator, which plays the game slower.
                              << "nap() { sleep $(awk \"BEGIN{print $1 * "
                              << testing_support::WallClockScale() << "}\"); }\n"
                              << "wait_for LEVEL_DID_LOAD\n"
                                 "win=$(xdotool search --sync --name '^Domvale$' | head -1)\n"
                                 "xdotool windowfocus --sync $win\n"
                                 "nap 3\n"
                                 "tap() { xdotool mousemove --window $win $1 $2 mousedown 1; "
                                 "nap 0.3; xdotool mouseup 1; nap 1.5; }\n"
                                 "press() { xdotool key $1; nap 0.5; }\n"
                                 "dump() { $game store dump --data-dir "
                              << Data().string() << " > " << dir.Path().string() << "/$1.json; }\n"
                              << body << "\nwait $pid\n";
        const std::string command =
            "SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 "
            "xvfb-run -a -s '-screen 0 1280x1280x24' sh " +
            script.string() + " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path Data() const { return dir.Path() / "data"; }
    std::filesystem::path Trace() const { return dir.Path() / "trace.jsonl"; }
    json Dumped(const std::string& name) const {
        std::ifstream in(dir.Path() / (name + ".json"));
        return json::parse(in, nullptr, false);
    }
    std::string Log() const {
        std::ifstream in(dir.Path() / "game.log");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string Tap(const std::string& button) const {
        const glm::ivec2 at = buttons.at(button);
        return "tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
    }

    testing_support::TempDir dir;
    std::map<std::string, glm::ivec2> buttons = DebugButtonsOnWindow();
};

// The index of the first trace line, from `from` on, that is `name` (an emission or an
// analytics event), or -1.
int IndexOf(const std::vector<json>& trace, const std::string& name, int from = 0) {
    for (int i = from; i < static_cast<int>(trace.size()); ++i) {
        const json& line = trace[static_cast<size_t>(i)];
        if (line.value("event", "") == name || line.value("analytics", "") == name) return i;
    }
    return -1;
}

TEST_F(DebugWindowTest, ThePanelSkipsAPhasePicksAPlotAndClearsTheStore) {
    const int exitCode = Play("--debug", Tap(std::string(content::kDebugButton)) +
                                             Tap(std::string(content::kDebugSkipPhaseButton)) +
                                             "wait_for PRE_INIT_NEXT_BUILD_PHASE\ndump skipped\n" +
                                             Tap(content::DebugPlotButton(2)) +
                                             "wait_for CLICK_TAP_TO_RESTART\ndump picked\n" +
                                             Tap(std::string(content::kDebugClearStoreButton)) +
                                             Tap(std::string(content::kDebugConfirmClearButton)) +
                                             "wait_for DEBUG_CLEAR_STORE\n"
                                             "wait_after DEBUG_CLEAR_STORE level_started\n"
                                             "dump cleared\n"
                                             "kill -TERM $pid");
    ASSERT_EQ(exitCode, 0) << Log();
    const std::vector<json> trace = testing_support::ReadTrace(Trace());

    const int skip = IndexOf(trace, "CLICK_NEXT_PHASE");
    ASSERT_GE(skip, 0) << "the skip never came";
    EXPECT_GT(IndexOf(trace, "PRE_INIT_NEXT_BUILD_PHASE", skip), skip);
    EXPECT_EQ(Dumped("skipped").value("land_cottageFOUNDATION", 0), 1);

    const int restart = IndexOf(trace, "CLICK_TAP_TO_RESTART", skip);
    ASSERT_GT(restart, skip) << "the plot was never picked";
    EXPECT_EQ(Dumped("picked").value("CurrentLevel", -1), 2);
    const int manor = IndexOf(trace, "level_started", restart);
    ASSERT_GT(manor, restart);
    EXPECT_EQ(trace[static_cast<size_t>(manor)]["params"]["level"], "land_manor");

    // The game starts anew on an empty store: loaded again, the first plot's first phase.
    const int cleared = IndexOf(trace, "DEBUG_CLEAR_STORE", restart);
    ASSERT_GT(cleared, restart) << "the store was never cleared";
    EXPECT_GT(IndexOf(trace, "LEVEL_DID_LOAD", cleared), cleared);
    const int started = IndexOf(trace, "level_started", cleared);
    ASSERT_GT(started, cleared);
    EXPECT_EQ(trace[static_cast<size_t>(started)]["params"]["level"], "land_cottage");
    const json store = Dumped("cleared");
    EXPECT_FALSE(store.contains("land_cottageFOUNDATION")) << store;
    EXPECT_EQ(store.value("CurrentLevel", 0), 0) << store;
}

// The house's keys during the hand-laid wall, on a store a test scene left at the walls: a
// player's run answers neither; with --debug, B builds the house and the plot goes on to its
// roof.
TEST_F(DebugWindowTest, TheHousesKeysAnswerOnlyWithDebugAndBNeverLeavesThePlotStuck) {
    for (const bool debug : {false, true}) {
        std::filesystem::remove_all(Data());
        const auto scene = testing_support::RunGame(
            "--headless --seconds 0 --plot 0 --phase "
            "wall_1 --data-dir " +
            Data().string());
        ASSERT_EQ(scene.exitCode, 0) << scene.output;
        const int exitCode = Play(debug ? "--debug" : "",
                                  "wait_for '\"phase_id\":\"wall_1\"'\nnap 1\n"
                                  "press s\npress b\nnap 4\nkill -TERM $pid");
        ASSERT_EQ(exitCode, 0) << Log();
        const std::vector<json> trace = testing_support::ReadTrace(Trace());
        const int wall = IndexOf(trace, "phase_started");
        ASSERT_GE(wall, 0);
        bool smearedByKey = false;
        for (const json& line : trace) {
            smearedByKey |= line.value("event", "") == "COMPLETE_IN_STAGE_ALL_SMEAR_SOLUTION" &&
                            line["payload"] == "House";
        }
        EXPECT_EQ(smearedByKey, debug) << "S with debug " << debug;
        const int built = IndexOf(trace, "ON_COMPLETE_WALL");
        EXPECT_EQ(built >= 0, debug) << "B with debug " << debug;
        if (debug) {
            const int roof = IndexOf(trace, "phase_started", built);
            bool roofStarted = false;
            for (int i = roof; i >= 0 && i < static_cast<int>(trace.size()); ++i) {
                roofStarted |=
                    trace[static_cast<size_t>(i)].value("analytics", "") == "phase_started" &&
                    trace[static_cast<size_t>(i)]["params"]["phase_id"] == "roof";
            }
            EXPECT_TRUE(roofStarted) << "the plot stayed at its walls after B";
        }
    }
}

// The crash button ends the run by abort after one line saying so; the next launch resumes
// at the phase that was being built, with what the store had written.
TEST_F(DebugWindowTest, TheCrashButtonAbortsAndTheNextLaunchResumesAtTheSamePhase) {
    const int exitCode =
        Play("--plot 0 --phase roof", Tap(std::string(content::kDebugButton)) +
                                          Tap(std::string(content::kDebugCrashButton)));
    EXPECT_EQ(exitCode, 128 + SIGABRT) << Log();
    EXPECT_NE(Log().find("Crash asked for from the debug panel"), std::string::npos) << Log();

    const std::filesystem::path again = dir.Path() / "again.jsonl";
    const auto relaunch = testing_support::RunGame("--headless --seconds 6 --data-dir " +
                                                   Data().string() + " --trace " + again.string());
    ASSERT_EQ(relaunch.exitCode, 0) << relaunch.output;
    const std::vector<json> trace = testing_support::ReadTrace(again);
    const int started = IndexOf(trace, "phase_started");
    ASSERT_GE(started, 0);
    EXPECT_EQ(trace[static_cast<size_t>(started)]["params"]["phase_id"], "roof");
    EXPECT_EQ(trace[static_cast<size_t>(started)]["params"]["level"], 0);
}

}  // namespace
