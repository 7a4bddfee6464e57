#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/screen/WindowShots.h"
#include "tests/support/JobTimes.h"
#include "tests/support/StreetTimes.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::Png;
using window_shots::Moment;
using window_shots::OneColourShare;
using window_shots::ScreenName;

// The plots of the street.
constexpr std::size_t kPlots = 3;
// Each job is seen just after it starts (its view on the way in), half-way and just before
// its end.
constexpr double kAfterStart = 0.5;
constexpr double kBeforeEnd = 0.25;

// The moments of the jobs of `plot` in the street's first building (the street built anew
// after it is left out).
std::vector<Moment> MomentsOf(const testing_support::StreetRun& street, int plot) {
    std::vector<Moment> moments;
    if (street.plotEnds.size() < kPlots) return moments;
    for (const testing_support::JobTime& job : street.jobs) {
        if (job.plot != plot || job.finished > street.plotEnds[kPlots - 1]) continue;
        const double middle = 0.5 * (job.started + job.finished);
        const std::string what = "plot " + std::to_string(plot) + ", " + job.job + " (from " +
                                 std::to_string(job.started) + " to " +
                                 std::to_string(job.finished) + " s)";
        for (const double at : {std::min(job.started + kAfterStart, middle), middle,
                                std::max(job.finished - kBeforeEnd, middle)}) {
            moments.push_back({what, at});
        }
    }
    window_shots::SortMoments(moments);
    return moments;
}

TEST(OneColourShareTest, CountsShadesOfOneColourTogetherAndFindsTheLargest) {
    // A picture of 10 pixels, filled from a list of (colour, how many).
    const auto picture = [](std::vector<std::pair<glm::ivec3, int>> runs) {
        Png png{.width = 10, .height = 1, .rgb = {}};
        for (const auto& [colour, count] : runs) {
            for (int i = 0; i < count; ++i)
                png.rgb.insert(png.rgb.end(), {static_cast<unsigned char>(colour.r),
                                               static_cast<unsigned char>(colour.g),
                                               static_cast<unsigned char>(colour.b)});
        }
        return png;
    };
    const glm::ivec3 sky{120, 170, 230};
    const glm::ivec3 grass{80, 150, 60};
    struct Case {
        const char* what;
        Png png;
        double share;
    };
    const Case cases[] = {
        {"all sky", picture({{sky, 10}}), 1.0},
        {"sky shaded a little", picture({{sky, 6}, {sky + glm::ivec3(4, -3, 5), 4}}), 1.0},
        {"sky over grass", picture({{sky, 3}, {grass, 7}}), 0.7},
        {"shades further apart than one colour", picture({{sky, 5}, {sky + 40, 5}}), 0.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(OneColourShare(c.png).first, c.share) << c.what;
}

// A plot of the street on a phone's screen (width, height), under the built-in player.
class JobShotsTest : public ::testing::TestWithParam<std::tuple<int, glm::ivec2>> {};

TEST_P(JobShotsTest, EveryJobShowsItsWorkNotOneColour) {
    if (!testing_support::OnPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is not installed (tools/setup.sh installs it), so there is "
                        "no virtual display for the game's window";
    }
    const auto [plot, size] = GetParam();
    const testing_support::TempDir dir;
    window_shots::TwoRuns runs(dir.Path(), "--autoplay --window-size " + ScreenName(size));
    const std::vector<Moment> moments = MomentsOf(
        testing_support::ReadStreetRun(runs.PlayHeadless(testing_support::kStreetRunSeconds)),
        plot);
    ASSERT_GE(moments.size(), 10u) << "plot " << plot << " plays no jobs";
    ASSERT_TRUE(runs.PlayInWindow(moments));
    runs.ExpectTheSameGame();
    runs.ExpectShotsShowTheGame(size);
}

INSTANTIATE_TEST_SUITE_P(PlotsAndPhones, JobShotsTest,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Values(glm::ivec2(540, 1170),
                                                              glm::ivec2(1080, 2400))),
                         [](const auto& param) {
                             return "plot" + std::to_string(std::get<0>(param.param)) + "_" +
                                    ScreenName(std::get<1>(param.param));
                         });

}  // namespace
