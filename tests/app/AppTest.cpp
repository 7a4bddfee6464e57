#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/StreetTimes.h"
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

// A window run of the game under a virtual display.
Result RunUnderVirtualDisplay(const std::string& args) {
    return testing_support::RunCommand("xvfb-run -a -s '-screen 0 1280x1280x24' " +
                                       std::string(DOMVALE_BINARY) + " " + args);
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

// The consent prompt asks once per install; a later launch gets the kept answer inside its
// request and must hear it as the first did: "show_att" reported and the social network's
// advertiser flags set from it.
TEST_F(AppTest, ALaunchAfterTheConsentAnswerReportsItAndSetsTheSocialFlagsAgain) {
    std::ofstream(dir.Path() / "consent.json") << R"({"consent": {"os_version": 17.0}})";
    const std::string consent = "--config " + (dir.Path() / "consent.json").string();
    struct Launch {
        const char* trace;
        const char* options;
        int answers;  // the prompt's own answers: only the first launch shows it
    };
    for (const Launch& launch : {Launch{"asked", " --autoplay", 1}, Launch{"again", "", 0}}) {
        SCOPED_TRACE(launch.trace);
        const auto trace = TracedRun(launch.trace, 5, consent + launch.options);
        std::vector<std::string> heard;
        for (const auto& line : trace) {
            if (line.value("vendor", "") == "tracking_consent") {
                heard.push_back(line["call"].get<std::string>());
            } else if (line.value("analytics", "") == "show_att") {
                heard.push_back("show_att " + line["params"].value("permission", ""));
            } else if (line.value("vendor", "") == "social") {
                const bool enabled = line["args"].value("enabled", false);
                heard.push_back(line["call"].get<std::string>() + (enabled ? " true" : " false"));
            }
        }
        std::vector<std::string> expected{"request"};
        if (launch.answers == 1) expected.push_back("answer");
        expected.insert(expected.end(),
                        {"show_att true", "show_att true", "set_advertiser_tracking_enabled true",
                         "set_advertiser_id_collection_enabled true"});
        EXPECT_EQ(heard, expected);
    }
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

// The game time of each line of the trace that is the event or the analytics report named.
std::vector<double> TimesOf(const std::vector<nlohmann::json>& trace, const std::string& name) {
    std::vector<double> times;
    for (const auto& line : trace) {
        if (line.value("event", "") == name || line.value("analytics", "") == name) {
            times.push_back(line["t"].get<double>());
        }
    }
    return times;
}

// The plot ids of the trace's reports of one name, in order.
std::vector<std::string> PlotsOf(const std::vector<nlohmann::json>& trace,
                                 const std::string& name) {
    std::vector<std::string> plots;
    for (const auto& line : trace) {
        if (line.value("analytics", "") == name) plots.push_back(line["params"].value("level", ""));
    }
    return plots;
}

constexpr int kStreetSeconds = testing_support::kStreetRunSeconds;

TEST_F(AppTest, AutoplayBuildsTheStreetThenBuildsItAnew) {
    const auto trace = TracedRun("autoplay", kStreetSeconds, "--autoplay");
    std::vector<std::string> flow;
    for (const auto& line : trace) {
        const std::string event = line.value("event", "");
        if (event == "ON_START_BUILD_MANAGER" || event == "PRE_INIT_NEXT_BUILD_PHASE" ||
            event == "ON_END_BUILD_MANAGER" || event == "CLICK_TAP_TO_NEXT_LEVEL" ||
            event == "CLICK_TAP_TO_RESTART") {
            // The phases after the first are announced one by one: one entry for them all.
            if (!flow.empty() && flow.back() == event && event == "PRE_INIT_NEXT_BUILD_PHASE") {
                continue;
            }
            flow.push_back(event);
        }
    }
    // Each plot: started, the phases after the first announced, ended, then "next".
    const std::vector<std::string> plot{"ON_START_BUILD_MANAGER", "PRE_INIT_NEXT_BUILD_PHASE",
                                        "ON_END_BUILD_MANAGER", "CLICK_TAP_TO_NEXT_LEVEL",
                                        "CLICK_TAP_TO_RESTART"};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), plot.begin(), plot.end());
    // After the last plot the street is built anew: its first plot starts its phases.
    expected.insert(expected.end(), plot.begin(), plot.begin() + 2);
    ASSERT_GE(flow.size(), expected.size());
    flow.resize(expected.size());
    EXPECT_EQ(flow, expected);
    const auto started = PlotsOf(trace, "level_started");
    EXPECT_EQ(
        std::vector<std::string>(started.begin(), started.begin() + 4),
        (std::vector<std::string>{"land_cottage", "land_villa", "land_manor", "land_cottage#2"}));

    const auto stored = nlohmann::json::parse(RunGame("store dump --data-dir " + DataDir()).output);
    EXPECT_EQ(stored.value("CurrentStreet", -1), 1);
    for (const char* plotId : {"land_cottage", "land_villa", "land_manor"}) {
        EXPECT_EQ(stored.value(std::string(plotId) + "ROOF", 0), 1) << plotId;
        EXPECT_EQ(stored.value(std::string(plotId) + "ROOF_PAINT", 0), 1) << plotId;
    }
}

// Streets built one after another: the store keeps the first street's keys, the previous
// street's and this one's, not one set for every street built.
TEST_F(AppTest, AStoreKeepsThePlotKeysOfAboutTwoStreetsHoweverManyAreBuilt) {
    const Result run = RunGame("--headless --autoplay --seconds " +
                               std::to_string(4 * kStreetSeconds) + " --data-dir " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto stored = nlohmann::json::parse(RunGame("store dump --data-dir " + DataDir()).output);
    const int street = stored.value("CurrentStreet", 0);
    ASSERT_GE(street, 3);
    std::set<std::string> buildings;
    for (const auto& [key, value] : stored.items()) {
        if (!key.starts_with("land_")) continue;
        const size_t mark = key.find('#');
        buildings.insert(
            mark == std::string::npos
                ? std::string()
                : key.substr(mark + 1, key.find_first_not_of("0123456789", mark + 1) - mark - 1));
    }
    // The first street's plain ids, the previous street's number and this street's.
    EXPECT_EQ(buildings,
              (std::set<std::string>{"", std::to_string(street), std::to_string(street + 1)}));
}

TEST_F(AppTest, RelaunchRightAfterAPlotOrTheStreetIsFinishedBuildsTheNextPlot) {
    const auto reference = TracedRun("reference", kStreetSeconds, "--autoplay");
    const auto ends = TimesOf(reference, "level_completed");
    ASSERT_GE(ends.size(), 3u);
    struct Case {
        size_t plotsFinished;
        const char* next;
    };
    for (const Case& c : {Case{1, "land_villa"}, Case{3, "land_cottage#2"}}) {
        std::filesystem::remove_all(DataDir());
        const double stopAt = ends[c.plotsFinished - 1] + 0.05;
        const Result first = RunGame("--headless --autoplay --data-dir " + DataDir() +
                                     " --seconds " + std::to_string(stopAt));
        ASSERT_EQ(first.exitCode, 0) << first.output;
        const auto again = TracedRun("again", 6, "--autoplay");
        EXPECT_EQ(PlotsOf(again, "level_started"), std::vector<std::string>{c.next}) << c.next;
        EXPECT_TRUE(PlotsOf(again, "level_completed").empty()) << c.next;
        EXPECT_FALSE(TimesOf(again, "phase_started").empty()) << c.next;
    }
}

// A plot stopped while it waits for a choice offers it again as it is shown, over the start
// panel: the choice numbered is taken (not whatever lies under the start button's middle),
// the start panel then takes its tap, and the plot goes on to its next phase.
TEST_F(AppTest, AChoiceOfferedAgainOverTheStartPanelIsAnsweredThenThePlotGoesOn) {
    struct Case {
        const char* request;  // its first showing in the phase is where the run stops
        const char* phase;    // the phase that shows it, or null for the first showing
        const char* choice;
        const char* stored;  // the key the answer leaves, with its value
        nlohmann::json value;
        const char* next;  // the phase after the choice
    };
    for (const Case& c : {
             // The first plot's window styles: a menu of four.
             Case{"SHOW_SELECT_MENU", "window_select", "2", "land_cottageWINDOW_0", "Window 2",
                  "door_paint"},
             // The trowel: a popup, closed, which takes the plain one.
             Case{"SHOW_SELECT_POPUP", nullptr, "1", "SkinPuttyKnife", 1, "wall_1"},
         }) {
        const std::string options = std::string("--autoplay --autoplay-choice ") + c.choice;
        std::filesystem::remove_all(DataDir());
        const auto reference = TracedRun("reference", 100, options);
        const double from = c.phase != nullptr ? PhaseStart(reference, c.phase) : 0.0;
        ASSERT_GE(from, 0.0) << c.phase;
        const auto shown = TimesOf(reference, c.request);
        const auto at =
            std::find_if(shown.begin(), shown.end(), [&](double t) { return t >= from; });
        ASSERT_NE(at, shown.end()) << c.request;
        std::filesystem::remove_all(DataDir());
        const Result first = RunGame("--headless " + options + " --data-dir " + DataDir() +
                                     " --seconds " + std::to_string(*at + 0.1));
        ASSERT_EQ(first.exitCode, 0) << first.output;

        const auto again = TracedRun("again", 8, options);
        const auto offered = TimesOf(again, c.request);
        const auto started = TimesOf(again, "CLICK_TAP_TO_START");
        ASSERT_FALSE(offered.empty()) << c.request;
        ASSERT_FALSE(started.empty()) << c.request << ": the start panel took no tap";
        EXPECT_LT(offered.front(), started.front()) << c.request;
        EXPECT_GT(PhaseStart(again, c.next), 0.0) << c.request;
        const auto stored =
            nlohmann::json::parse(RunGame("store dump --data-dir " + DataDir()).output);
        EXPECT_EQ(stored.value(c.stored, nlohmann::json()), c.value) << c.request;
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
          Case{"--screenshot shot.png --at 1,6 --seconds 4", "before the --at"},
          Case{"--screenshot shot.png --at 3,3", "in rising order"},
          Case{"--screenshot shot.png --at 1,x", "--at takes a number of seconds"},
          Case{"--screenshot shot.png --at 1,", "--at takes a number of seconds"},
          Case{"--realtime", "paces a --headless run"}, Case{"store wipe", "store dump"},
          Case{"--window-size 1080", "--window-size takes WIDTHxHEIGHT"},
          Case{"--window-size 0x100", "--window-size takes WIDTHxHEIGHT"},
          Case{"--window-size 100x", "--window-size takes WIDTHxHEIGHT"},
          Case{"--window-size 100x99999", "--window-size takes WIDTHxHEIGHT"},
          Case{"--window-size", "--window-size needs a value"}}) {
        const Result result = RunGame(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.args;
        EXPECT_NE(result.output.find(c.says), std::string::npos) << c.args << ": " << result.output;
    }
}

TEST_F(AppTest, ABadSettingsFileIsOnePlainLineThatNeverQuotesIt) {
    const auto config = dir.Path() / "config.json";
    struct Case {
        const char* content;  // none: no file
        const char* says;
    };
    for (const Case& c : {
             Case{nullptr, "cannot be read: No such file or directory"},
             Case{"  \n", "is empty: a JSON object was expected"},
             Case{"{ SECRET-abc }", "is not valid JSON at line 1, column 3: expected a name in"},
             Case{"{\"korvex\": {\"token\": \"SECRET-abc", "ends too early, at line 1, column"},
             Case{"{\"korvex\":\n {\"token\": SECRET-abc}}",
                  "is not valid JSON at line 2, column 12: expected a value"},
             // A raw tab inside the text.
             Case{"{\"korvex\": {\"token\": \"SECRET\t-abc\"}}",
                  "is not valid JSON at line 1, column 29"},
             Case{"[\"SECRET-abc\"]", "must hold a JSON object, not array"},
             Case{"{\"korvex\": {\"token\": [\"SECRET-abc\"]}}",
                  "is wrong: korvex.token must be a string, not array"},
             // The parser's own message would quote the number.
             Case{"{\"korvex\": {\"token\": \"SECRET-abc\"}, \"ads\": {\"load_latency_seconds\": "
                  "1e400}}",
                  "holds a number too large to be read"},
         }) {
        std::filesystem::remove(config);
        if (c.content != nullptr) std::ofstream(config) << c.content;
        const Result result = RunGame("--headless --seconds 1 --data-dir " + DataDir() +
                                      " --config " + config.string());
        const std::string shown = c.content != nullptr ? c.content : "(no file)";
        EXPECT_EQ(result.exitCode, 2) << shown;
        EXPECT_TRUE(result.output.starts_with("domvale: the settings file " + config.string() +
                                              " " + c.says))
            << shown << ": " << result.output;
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
        EXPECT_EQ(result.output.find("SECRET"), std::string::npos) << result.output;
        EXPECT_EQ(result.output.find("1e400"), std::string::npos) << result.output;
    }
}

TEST_F(AppTest, AnOutputThatCannotBeWrittenFailsTheRunInOneLine) {
    struct Case {
        std::string command;
        const char* says;
    };
    std::vector<Case> cases{{"--headless --seconds 3 --trace /dev/full", "the trace file"}};
    // The screenshot needs the window, under a virtual display where there is one.
    if (std::system("command -v xvfb-run >/dev/null") == 0) {
        cases.push_back({"--screenshot /dev/full --at 0.05", "the screenshot"});
    }
    for (const Case& c : cases) {
        const std::string run = c.command + " --data-dir " + DataDir();
        const Result result =
            c.command.starts_with("--screenshot") ? RunUnderVirtualDisplay(run) : RunGame(run);
        EXPECT_NE(result.exitCode, 0) << c.command;
        // The game's one line; the virtual display may have its own say.
        const std::string line = std::string("domvale: cannot write ") + c.says +
                                 " /dev/full: No space left on device\n";
        EXPECT_NE(result.output.find(line), std::string::npos) << result.output;
        EXPECT_EQ(result.output.find("domvale:"), result.output.rfind("domvale:")) << result.output;
    }
}

TEST_F(AppTest, InspectorsOfADamagedStoreSaySoAndLeaveItWhereItIs) {
    std::filesystem::create_directories(DataDir());
    const auto storeFile = std::filesystem::path(DataDir()) / "settings.sqlite";
    const std::string garbage(4096, 'x');
    std::ofstream(storeFile, std::ios::binary) << garbage;
    for (const char* inspector : {"store dump", "remote-config"}) {
        const Result result = RunGame(std::string(inspector) + " --data-dir " + DataDir());
        EXPECT_NE(result.exitCode, 0) << inspector;
        EXPECT_EQ(result.output, "domvale: settings store " + storeFile.string() +
                                     " is damaged or is not a settings store (it is not a "
                                     "SQLite database)\n")
            << inspector;
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
            files.push_back(entry.path().filename().string());
        EXPECT_EQ(files, std::vector<std::string>{"settings.sqlite"}) << inspector;
        std::ifstream in(storeFile, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage) << inspector;
    }
}

TEST_F(AppTest, ASecondGameOnTheSameDataDirectoryRefusesInOneLine) {
    const std::string trace = TraceFile("first");
    const pid_t first = fork();
    if (first == 0) {
        execl(DOMVALE_BINARY, DOMVALE_BINARY, "--headless", "--realtime", "--data-dir",
              DataDir().c_str(), "--trace", trace.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The first game holds the directory, and stops cleanly on a signal, once it plays.
    for (int wait = 0; wait < 500 && std::ifstream(trace).peek() == EOF; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    const Result second = RunGame("--headless --seconds 1 --data-dir " + DataDir());
    EXPECT_NE(second.exitCode, 0);
    EXPECT_EQ(second.output,
              "domvale: another game is running on the data directory " + DataDir() + "\n");
    // The inspectors only read, so they still work beside it.
    const Result dump = RunGame("store dump --data-dir " + DataDir());
    EXPECT_EQ(dump.exitCode, 0) << dump.output;

    kill(first, SIGTERM);
    int status = 0;
    waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(RunGame("--headless --seconds 1 --data-dir " + DataDir()).exitCode, 0);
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
