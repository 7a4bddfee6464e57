// The real game, autoplayed on one data directory and stopped again and again across the
// whole street, by SIGKILL or by its own clean end: progress is never lost, never goes
// back, never skips a plot, and the street ends with every plot built once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"
#include "tools/korvex-dev-server/DevServer.h"

namespace {

using testing_support::RunGame;
using Json = nlohmann::json;
namespace fs = std::filesystem;

// Roughly how many stops land across the street; each run goes on for a random part of
// twice its share, so the number of runs stays the same however long the street grows.
constexpr int kStopsAcrossTheStreet = 8;
// A stuck game fails the test instead of looping.
constexpr int kMostRuns = 6 * kStopsAcrossTheStreet;

// The complete lines of a trace, so far: a killed run may leave half a line at the end.
std::vector<Json> CompleteLines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<Json> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(Json::parse(text.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> PlotsReported(const std::vector<Json>& trace, const std::string& name) {
    std::vector<std::string> plots;
    for (const Json& line : trace) {
        if (line.value("analytics", "") == name) plots.push_back(line["params"].value("level", ""));
    }
    return plots;
}

// Where the street stands in a store: its building, then the plot being built.
struct Progress {
    int street = 0;
    int level = 0;
    auto operator<=>(const Progress&) const = default;
};

// What a data directory's store says: where the street stands, and every whole-number
// entry of a plot (the phases' completion flags among them).
struct Stored {
    Progress at;
    std::map<std::string, int> plotNumbers;
};

Stored Inspect(const std::string& dataDir, const std::vector<std::string>& plots) {
    const auto dump = RunGame("store dump --data-dir " + dataDir);
    EXPECT_EQ(dump.exitCode, 0) << dump.output;
    Stored stored;
    const Json all = Json::parse(dump.output.substr(dump.output.find('{')));
    stored.at = {all.value("CurrentStreet", 0), all.value("CurrentLevel", 0)};
    for (const auto& item : all.items()) {
        // Named, not bound: Clang 14 cannot capture a structured binding in a lambda.
        const std::string& key = item.key();
        const Json& value = item.value();
        const bool ofAPlot = std::any_of(
            plots.begin(), plots.end(), [&](const std::string& id) { return key.starts_with(id); });
        if (ofAPlot && value.is_number_integer()) stored.plotNumbers[key] = value.get<int>();
    }
    return stored;
}

// The first building of the street, played through in one run from an empty directory.
struct Street {
    std::vector<std::string> plots;  // ids, in order
    double builtFrom = 0.0;          // game time of the first plot's start
    double builtBy = 0.0;            // and of the last plot's end
    double longestPhase = 0.0;       // game seconds of the longest top-level phase
    std::map<std::string, int> flags;
};

// The longest time between a plot's top-level phases starting, and its end.
double LongestPhase(const std::vector<Json>& trace) {
    double longest = 0.0;
    double last = -1.0;
    for (const Json& line : trace) {
        const std::string event = line.value("event", "");
        if (event != "ON_START_BUILD_MANAGER" && event != "PRE_INIT_NEXT_BUILD_PHASE" &&
            event != "ON_END_BUILD_MANAGER") {
            continue;
        }
        const double t = line["t"].get<double>();
        if (last >= 0.0) longest = std::max(longest, t - last);
        last = t;
    }
    return longest;
}

Street BuildOnce(const fs::path& scratch) {
    Street street;
    // Doubled until the run gets past the whole street, however long later jobs make it.
    for (int seconds = 480; seconds <= 3840 && street.plots.empty(); seconds *= 2) {
        fs::remove_all(scratch);
        const std::string trace = (scratch / "street.jsonl").string();
        const auto run = RunGame("--headless --autoplay --seconds " + std::to_string(seconds) +
                                 " --data-dir " + scratch.string() + " --trace " + trace);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const auto lines = CompleteLines(trace);
        std::vector<double> ends;
        std::vector<std::string> ended;
        for (const Json& line : lines) {
            const std::string report = line.value("analytics", "");
            const bool ofALevel = report == "level_started" || report == "level_completed";
            const std::string plot = ofALevel ? line["params"].value("level", "") : "";
            if (report == "level_started" && street.builtFrom == 0.0) {
                street.builtFrom = line["t"].get<double>();
            }
            // The rebuilt street's plots carry their building's number after a '#'.
            if (report == "level_completed" && plot.find('#') == std::string::npos) {
                ended.push_back(plot);
                ends.push_back(line["t"].get<double>());
            }
        }
        if (Inspect(scratch.string(), ended).at.street >= 1) {
            street.plots = ended;
            street.builtBy = ends.back();
            street.longestPhase = LongestPhase(lines);
        }
    }
    for (const auto& [key, value] : Inspect(scratch.string(), street.plots).plotNumbers) {
        if (key.find('#') == std::string::npos) street.flags[key] = value;
    }
    return street;
}

class ProgressSoakTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    const std::string dataDir = (dir.Path() / "data").string();

    // Plays the street on one directory in runs that end at random game times, each ended
    // by `play(stopAt, trace)`, until it is built, checking the store after every run.
    // Returns every run's trace.
    // `killed`: runs end by SIGKILL (see ExpectEachPlotBuiltOnce).
    // `progressAfterEach`, when given, gets where the street stood after each run.
    std::vector<std::vector<Json>> PlayInRuns(
        bool killed, const std::function<void(double stopAt, const std::string& trace)>& play,
        std::vector<Progress>* progressAfterEach = nullptr) {
        const Street street = BuildOnce(dir.Path() / "street");
        EXPECT_EQ(street.plots.size(), 3u);
        plots = street.plots;
        EXPECT_FALSE(street.flags.empty());
        const unsigned seed = std::random_device()();
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const double share = (street.builtBy - street.builtFrom) / kStopsAcrossTheStreet;
        std::uniform_real_distribution<double> playFor(0.0, 2.0 * share);

        std::vector<std::vector<Json>> traces;
        std::vector<Progress> afterEach;
        Stored before;
        bool stalled = false;
        for (int run = 0; run < kMostRuns && before.at.street == 0; ++run) {
            SCOPED_TRACE("run " + std::to_string(run));
            const std::string trace = (dir.Path() / ("run" + std::to_string(run))).string();
            // A phase stopped before its end starts over: after a run that finished none,
            // the next one is long enough for the longest.
            const double stopAt =
                street.builtFrom + playFor(random) + (stalled ? street.longestPhase : 0.0);
            play(stopAt, trace);
            traces.push_back(CompleteLines(trace));

            const Stored after = Inspect(dataDir, street.plots);
            afterEach.push_back(after.at);
            stalled = after.plotNumbers == before.plotNumbers;
            EXPECT_GE(after.at, before.at) << "the street went back";
            for (const auto& [key, value] : before.plotNumbers) {
                EXPECT_EQ(after.plotNumbers.count(key) ? after.plotNumbers.at(key) : -1, value)
                    << key << " was lost";
            }
            // A plot the level has moved past was built: every flag it has when built.
            for (size_t plot = 0; plot < street.plots.size(); ++plot) {
                if (after.at <= Progress{0, static_cast<int>(plot)}) continue;
                for (const auto& [key, value] : street.flags) {
                    if (!key.starts_with(street.plots[plot])) continue;
                    EXPECT_EQ(after.plotNumbers.count(key), 1u) << key << ": a plot was skipped";
                }
            }
            before = after;
        }
        EXPECT_EQ(before.at, (Progress{1, 0}))
            << "the street was not built in " << kMostRuns << " runs";
        // The first building's flags are the same as those of the street built in one go.
        std::map<std::string, int> firstBuilding;
        for (const auto& [key, value] : before.plotNumbers) {
            if (key.find('#') == std::string::npos) firstBuilding[key] = value;
        }
        EXPECT_EQ(firstBuilding, street.flags);
        ExpectEachPlotBuiltOnce(traces, afterEach, street.plots, killed);
        if (progressAfterEach != nullptr) *progressAfterEach = afterEach;
        return traces;
    }

    // A plot never starts or ends its level again once a run has moved past it. A kill may
    // land between a plot's report and the flush that moves the level on: the trace shows
    // the report, the store neither, and the plot is finished (and reported) again.
    static void ExpectEachPlotBuiltOnce(const std::vector<std::vector<Json>>& traces,
                                        const std::vector<Progress>& afterEach,
                                        const std::vector<std::string>& plots, bool killed) {
        std::set<std::string> built;
        std::map<std::string, int> completions;
        for (size_t run = 0; run < traces.size(); ++run) {
            for (const Json& line : traces[run]) {
                const std::string report = line.value("analytics", "");
                if (report != "level_started" && report != "level_completed") continue;
                const std::string plot = line["params"].value("level", "");
                EXPECT_EQ(built.count(plot), 0u) << report << " for " << plot << ", built before";
                if (report == "level_completed") {
                    built.insert(plot);
                    ++completions[plot];
                }
            }
            for (size_t plot = 0; plot < plots.size(); ++plot) {
                if (afterEach[run] <= Progress{0, static_cast<int>(plot)}) built.erase(plots[plot]);
            }
        }
        // A killed run's trace may lack its last lines: what was delivered is checked
        // against the collector where one runs.
        for (const std::string& plot : plots) {
            if (!killed) {
                EXPECT_EQ(completions[plot], 1) << plot;
            }
            EXPECT_LE(completions[plot], 2) << plot;
        }
    }

    std::string GameArgs(const std::string& trace) const {
        return "--headless --autoplay --data-dir " + dataDir + " --trace " + trace + settings;
    }

    // " --config FILE" for runs with the publisher's services; empty for runs without.
    std::string settings;
    // The street's plots, in order, once PlayInRuns has built it in one go.
    std::vector<std::string> plots;
};

// The game time of the last complete line of a growing trace, read from where it was left.
class TraceTail {
public:
    explicit TraceTail(std::string file) : _file(std::move(file)) {}

    double LastTime() {
        std::ifstream in(_file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(_read));
        const std::string more{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        _partial += more;
        _read += more.size();
        if (const size_t end = _partial.rfind('\n'); end != std::string::npos) {
            const size_t start = _partial.rfind('\n', end == 0 ? 0 : end - 1);
            const size_t from = start == std::string::npos || start == end ? 0 : start + 1;
            _last = Json::parse(_partial.substr(from, end - from))["t"].get<double>();
            _partial.erase(0, end + 1);
        }
        return _last;
    }

private:
    std::string _file;
    size_t _read = 0;
    std::string _partial;
    double _last = 0.0;
};

// Starts the game and kills it once its trace reaches `stopAt` game seconds (or it ends).
void KillWhenTheTraceReaches(const std::string& gameArgs, double stopAt, const std::string& trace) {
    // A bound for the run should no kill land: past the moment by more than a plot takes.
    const std::string command = std::string(DOMVALE_BINARY) + " " + gameArgs + " --seconds " +
                                std::to_string(stopAt + 600.0);
    const pid_t game = fork();
    if (game == 0) {
        execl("/bin/sh", "sh", "-c", ("exec " + command + " >/dev/null 2>&1").c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    TraceTail tail(trace);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(game, &status, WNOHANG) == 0) {
        const bool reached = tail.LastTime() >= stopAt;
        if (reached || std::chrono::steady_clock::now() > deadline) {
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

TEST_F(ProgressSoakTest, KilledAtRandomMomentsAcrossTheStreetItIsBuiltOnceWithNothingLost) {
    PlayInRuns(true, [&](double stopAt, const std::string& trace) {
        KillWhenTheTraceReaches(GameArgs(trace), stopAt, trace);
    });
    // Then the game goes on with the street built anew.
    const std::string trace = (dir.Path() / "after").string();
    ASSERT_EQ(RunGame(GameArgs(trace) + " --seconds 20").exitCode, 0);
    const auto after = CompleteLines(trace);
    EXPECT_EQ(PlotsReported(after, "level_started"), std::vector<std::string>{"land_cottage#2"});
}

TEST_F(ProgressSoakTest, StoppedCleanlyAtRandomMomentsItIsBuiltOnceWithNothingLost) {
    PlayInRuns(false, [&](double stopAt, const std::string& trace) {
        const auto run = RunGame(GameArgs(trace) + " --seconds " + std::to_string(stopAt));
        EXPECT_EQ(run.exitCode, 0) << run.output;
    });
}

// With the collector set, every report of a plot built and of its phases reaches it, and
// nothing traced before a flushed save is lost: a plot's "level_completed" goes to the disk
// in the flush that moves the level on, and every event traced before it with it.
TEST_F(ProgressSoakTest, KilledAtRandomMomentsWithServicesItsReportsOfSavedProgressAreDelivered) {
    constexpr const char* kToken = "soak-token";
    KorvexDevServer::DevServer server({kToken, dir.Path() / "received.sqlite", 0});
    const fs::path settingsFile = dir.Path() / "services.json";
    std::ofstream(settingsFile) << Json{{"korvex",
                                         {{"token", kToken},
                                          {"collector_url", server.BaseUrl()},
                                          {"experiments_url", server.BaseUrl()},
                                          {"geo_url", server.BaseUrl() + "/geo"}}}}
                                       .dump();
    settings = " --config " + settingsFile.string();
    std::vector<Progress> progress;
    const auto traces = PlayInRuns(
        true,
        [&](double stopAt, const std::string& trace) {
            KillWhenTheTraceReaches(GameArgs(trace), stopAt, trace);
        },
        &progress);
    // A paced run delivers what the killed ones stored.
    const auto drain =
        RunGame("--headless --realtime --seconds 6 --data-dir " + dataDir + settings);
    ASSERT_EQ(drain.exitCode, 0) << drain.output;

    using Event = std::pair<std::string, std::string>;  // name and parameters
    std::map<Event, int> delivered;
    for (const auto& event : server.Events()) {
        // The trace shows no parameters as an empty object.
        const Json params = event.eventParams.is_null() ? Json::object() : Json(event.eventParams);
        ++delivered[{event.eventName, params.dump()}];
    }

    std::set<std::string> plotsBuilt;
    std::set<Event> phasesReported;
    ASSERT_EQ(traces.size(), progress.size());
    for (size_t run = 0; run < traces.size(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::map<Event, int> beforeFlush;
        std::map<Event, int> traced;
        for (const Json& line : traces[run]) {
            if (!line.contains("analytics")) continue;
            const Event event{line["analytics"], line["params"].dump()};
            ++traced[event];
            if (event.first == "phase_finished") phasesReported.insert(event);
            if (event.first != "level_completed") continue;
            // The first building's plots are numbered by their place in the street.
            const std::string plot = line["params"].value("level", "");
            const auto place = std::find(plots.begin(), plots.end(), plot);
            if (place == plots.end()) continue;
            const Progress movedPast{0, static_cast<int>(place - plots.begin())};
            if (progress[run] > movedPast) {
                plotsBuilt.insert(plot);
                beforeFlush = traced;  // the flush that moved the level on came after these
            }
        }
        for (const auto& [event, count] : beforeFlush)
            EXPECT_GE(delivered[event], count) << event.first << " " << event.second;
    }
    for (const std::string& plot : plots) {
        const Event completed{"level_completed", Json{{"level", plot}}.dump()};
        EXPECT_GE(delivered[completed], 1) << plot;
    }
    for (const Event& phase : phasesReported)
        EXPECT_GE(delivered[phase], 1) << phase.second;
}

}  // namespace
