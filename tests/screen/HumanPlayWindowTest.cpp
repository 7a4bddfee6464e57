#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/screen/WindowShots.h"
#include "tests/support/JobTimes.h"
#include "tests/support/StreetTimes.h"
#include "tests/support/TempDir.h"

namespace {

using window_shots::Moment;

constexpr std::size_t kPlots = 3;
constexpr int kSeeds = 5;
// The win panel has come up over the plot's final view.
constexpr double kAfterPlotEnd = 0.5;

// The street played with a person's hands at a seed, on a phone's screen (width, height).
class HumanPlayWindowTest : public ::testing::TestWithParam<std::tuple<int, glm::ivec2>> {};

// Each seed plays the whole street in the window. Drawing every frame of it under a software
// renderer would take minutes a run, and a drawn frame changes nothing in the game: the
// window run steps as the headless one does and draws only its shots, the middles of every
// fifth job (each seed another fifth, so the five seeds see every job) and the end of each
// plot, and its trace is the headless run's, line for line.
TEST_P(HumanPlayWindowTest, APersonsHandsFinishTheStreetInAWindowAsTheyDoHeadless) {
    if (!testing_support::OnPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is not installed (tools/setup.sh installs it), so there is "
                        "no virtual display for the game's window";
    }
    const auto [seed, size] = GetParam();
    const testing_support::TempDir dir;
    window_shots::TwoRuns runs(dir.Path(), "--autoplay-human --seed " + std::to_string(seed) +
                                               " --window-size " + window_shots::ScreenName(size));
    const testing_support::StreetRun street =
        testing_support::ReadStreetRun(runs.PlayHeadless(testing_support::kHumanStreetRunSeconds));
    ASSERT_GE(street.plotEnds.size(), kPlots) << "the headless run does not build the street";

    std::vector<Moment> moments;
    for (std::size_t i = 0; i < street.jobs.size(); ++i) {
        const testing_support::JobTime& job = street.jobs[i];
        if (job.finished > street.plotEnds[kPlots - 1] || static_cast<int>(i) % kSeeds != seed - 1)
            continue;
        moments.push_back({"plot " + std::to_string(job.plot) + ", " + job.job,
                           0.5 * (job.started + job.finished)});
    }
    for (std::size_t plot = 0; plot < kPlots; ++plot)
        moments.push_back(
            {"plot " + std::to_string(plot) + " built", street.plotEnds[plot] + kAfterPlotEnd});
    window_shots::SortMoments(moments);
    ASSERT_TRUE(runs.PlayInWindow(moments));
    runs.ExpectTheSameGame();
    EXPECT_GE(testing_support::ReadStreetRun(runs.WindowTrace()).plotEnds.size(), kPlots)
        << "the window run does not build the street";
    runs.ExpectShotsShowTheGame(size);
}

INSTANTIATE_TEST_SUITE_P(SeedsAndScreens, HumanPlayWindowTest,
                         ::testing::Combine(::testing::Range(1, kSeeds + 1),
                                            ::testing::Values(glm::ivec2(540, 1170),
                                                              glm::ivec2(1080, 2400))),
                         [](const auto& param) {
                             return "seed" + std::to_string(std::get<0>(param.param)) + "_" +
                                    window_shots::ScreenName(std::get<1>(param.param));
                         });

}  // namespace
