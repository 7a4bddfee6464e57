#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/StreetTimes.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

// Every plot of the street, and the longest any job of a plot may take a person.
constexpr int kPlots = 3;
constexpr double kLongestJobSeconds = 60.0;
// Enough game time for a slow street, and no more: a run that has not finished by then
// shows it.
constexpr int kStreetSeconds = testing_support::kHumanStreetRunSeconds;

// A job's time in one run: from its "phase_started" to its "phase_finished".
struct JobTime {
    int plot = 0;
    std::string job;
    double seconds = 0.0;
};

struct Street {
    int plotsBuilt = 0;
    std::vector<JobTime> jobs;
    // Jobs started and never finished.
    std::vector<std::string> left;
};

Street PlayStreet(const std::string& options) {
    const testing_support::TempDir dir;
    const auto trace = dir.Path() / "trace.jsonl";
    const auto run = testing_support::RunGame(
        "--headless " + options + " --seconds " + std::to_string(kStreetSeconds) + " --data-dir " +
        (dir.Path() / "data").string() + " --trace " + trace.string());
    EXPECT_EQ(run.exitCode, 0) << options << ": " << run.output;
    Street street;
    std::map<std::pair<int, std::string>, double> started;
    for (const json& line : testing_support::ReadTrace(trace)) {
        const std::string name = line.value("analytics", "");
        if (name == "level_completed" && street.plotsBuilt < kPlots) ++street.plotsBuilt;
        if (name != "phase_started" && name != "phase_finished") continue;
        const json& params = line.at("params");
        const auto key =
            std::make_pair(params.at("level").get<int>(), params.at("phase_id").get<std::string>());
        if (name == "phase_started") {
            started[key] = line.at("t").get<double>();
        } else if (auto found = started.find(key); found != started.end()) {
            street.jobs.push_back(
                {key.first, key.second, line.at("t").get<double>() - found->second});
            started.erase(found);
        }
    }
    for (const auto& [key, at] : started)
        street.left.push_back(std::to_string(key.first) + " " + key.second);
    return street;
}

// The built-in player with a person's hands, at a seed and a screen size.
class HumanPlayTest : public ::testing::TestWithParam<std::tuple<int, std::string>> {};

TEST_P(HumanPlayTest, APersonsHandsFinishEveryPlotAndEveryJobWithinAMinute) {
    const auto [seed, size] = GetParam();
    const std::string options =
        "--autoplay-human --seed " + std::to_string(seed) + " --window-size " + size;
    const Street human = PlayStreet(options);
    const Street builtIn = PlayStreet(std::string("--autoplay --window-size ") + size);
    EXPECT_EQ(human.plotsBuilt, kPlots)
        << options << "; still going: " << (human.left.empty() ? "" : human.left.front());
    // The times of both players side by side, for the record.
    std::string table = "plot job human built-in\n";
    for (const JobTime& job : human.jobs) {
        EXPECT_LE(job.seconds, kLongestJobSeconds)
            << options << ": plot " << job.plot << ", " << job.job;
        double theirs = -1.0;
        for (const JobTime& other : builtIn.jobs) {
            if (other.plot == job.plot && other.job == job.job) theirs = other.seconds;
        }
        table += std::to_string(job.plot) + " " + job.job + " " + std::to_string(job.seconds) +
                 " " + std::to_string(theirs) + "\n";
    }
    RecordProperty("job_seconds", table);
    std::cout << options << "\n" << table;
}

INSTANTIATE_TEST_SUITE_P(SeedsAndScreens, HumanPlayTest,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4, 5),
                                            ::testing::Values(std::string("540x1170"),
                                                              std::string("1080x2400"))));

}  // namespace
