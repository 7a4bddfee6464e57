#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/JobTimes.h"
#include "tests/support/RunGame.h"
#include "tests/support/StreetTimes.h"
#include "tests/support/TempDir.h"

namespace {

// Every plot of the street, and the longest any job of a plot may take a person.
constexpr int kPlots = 3;
constexpr double kLongestJobSeconds = 60.0;
// Enough game time for a slow street, and no more: a run that has not finished by then
// shows it.
constexpr int kStreetSeconds = testing_support::kHumanStreetRunSeconds;

using testing_support::JobTime;
using testing_support::StreetRun;

StreetRun PlayStreet(const std::string& options) {
    const testing_support::TempDir dir;
    const auto trace = dir.Path() / "trace.jsonl";
    const auto run = testing_support::RunGame(
        "--headless " + options + " --seconds " + std::to_string(kStreetSeconds) + " --data-dir " +
        (dir.Path() / "data").string() + " --trace " + trace.string());
    EXPECT_EQ(run.exitCode, 0) << options << ": " << run.output;
    return testing_support::ReadStreetRun(trace);
}

// The built-in player with a person's hands, at a seed and a screen size.
class HumanPlayTest : public ::testing::TestWithParam<std::tuple<int, std::string>> {};

TEST_P(HumanPlayTest, APersonsHandsFinishEveryPlotAndEveryJobWithinAMinute) {
    const auto [seed, size] = GetParam();
    const std::string options =
        "--autoplay-human --seed " + std::to_string(seed) + " --window-size " + size;
    const StreetRun human = PlayStreet(options);
    const StreetRun builtIn = PlayStreet(std::string("--autoplay --window-size ") + size);
    EXPECT_GE(human.plotEnds.size(), static_cast<std::size_t>(kPlots))
        << options << "; still going: " << (human.left.empty() ? "" : human.left.front());
    // The times of both players side by side, for the record.
    std::string table = "plot job human built-in\n";
    for (const JobTime& job : human.jobs) {
        EXPECT_LE(job.Seconds(), kLongestJobSeconds)
            << options << ": plot " << job.plot << ", " << job.job;
        double theirs = -1.0;
        for (const JobTime& other : builtIn.jobs) {
            if (other.plot == job.plot && other.job == job.job) theirs = other.Seconds();
        }
        table += std::to_string(job.plot) + " " + job.job + " " + std::to_string(job.Seconds()) +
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
