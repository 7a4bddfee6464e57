#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/Png.h"
#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/StreetTimes.h"
#include "tests/support/TempDir.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using nlohmann::json;
using testing_support::Png;

// A frame showing more than this share of one colour shows nothing to play: a camera inside
// a wall or a roof, or looking past the plot at the sky.
constexpr double kMostOfOneColour = 0.70;
// Colours this near (per channel, of 255) count as one: a flat face under the sun's light
// and its shadow's soft edge shade a little.
constexpr int kSameColour = 10;
// The plots of the street.
constexpr int kPlots = 3;
// Each job is seen just after it starts (its view on the way in), half-way and just before
// its end.
constexpr double kAfterStart = 0.5;
constexpr double kBeforeEnd = 0.25;

// A job of one plot and when it ran, from its "phase_started" to its "phase_finished".
struct Job {
    int plot = 0;
    std::string name;
    double started = 0.0;
    double finished = 0.0;
};

// The jobs of the street's first building; the street built anew after it is left out.
std::vector<Job> JobsIn(const std::filesystem::path& trace) {
    std::vector<Job> jobs;
    std::map<std::pair<int, std::string>, double> started;
    int plotsBuilt = 0;
    for (const json& line : testing_support::ReadTrace(trace)) {
        const std::string name = line.value("analytics", "");
        if (name == "level_completed" && ++plotsBuilt == kPlots) break;
        if (name != "phase_started" && name != "phase_finished") continue;
        const json& params = line.at("params");
        const auto key =
            std::make_pair(params.at("level").get<int>(), params.at("phase_id").get<std::string>());
        const double t = line.at("t").get<double>();
        if (name == "phase_started") {
            started[key] = t;
        } else if (auto found = started.find(key); found != started.end()) {
            jobs.push_back({key.first, key.second, found->second, t});
            started.erase(found);
        }
    }
    return jobs;
}

// A moment of a job to take a shot of.
struct Moment {
    const Job* job;
    double at;
};

std::vector<Moment> MomentsOf(const std::vector<Job>& jobs, int plot) {
    std::vector<Moment> moments;
    for (const Job& job : jobs) {
        if (job.plot != plot) continue;
        const double middle = 0.5 * (job.started + job.finished);
        for (const double at : {std::min(job.started + kAfterStart, middle), middle,
                                std::max(job.finished - kBeforeEnd, middle)}) {
            moments.push_back({&job, at});
        }
    }
    std::sort(moments.begin(), moments.end(),
              [](const Moment& a, const Moment& b) { return a.at < b.at; });
    // The shots are taken in rising order, a frame or more apart.
    const auto tooNear = [](const Moment& a, const Moment& b) { return b.at - a.at < 1.0 / 60.0; };
    moments.erase(std::unique(moments.begin(), moments.end(), tooNear), moments.end());
    return moments;
}

// The largest share of the picture's pixels that are one colour: those near the most common
// colour (found among bins of kSameColour's width), and that colour.
std::pair<double, glm::ivec3> OneColourShare(const Png& png) {
    constexpr int kBins = 256 / kSameColour + 1;
    std::vector<int> counts(kBins * kBins * kBins, 0);
    const auto binOf = [](const unsigned char* p) {
        return (p[0] / kSameColour * kBins + p[1] / kSameColour) * kBins + p[2] / kSameColour;
    };
    const std::size_t pixels = png.rgb.size() / 3;
    for (std::size_t i = 0; i < pixels; ++i)
        ++counts[static_cast<std::size_t>(binOf(&png.rgb[i * 3]))];
    const int top =
        static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    glm::dvec3 sum{0.0};
    int inTop = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
        const unsigned char* p = &png.rgb[i * 3];
        if (binOf(p) != top) continue;
        sum += glm::dvec3(p[0], p[1], p[2]);
        ++inTop;
    }
    const glm::ivec3 colour = glm::ivec3(sum / static_cast<double>(std::max(inTop, 1)) + 0.5);
    std::size_t near = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
        const glm::ivec3 d =
            glm::abs(glm::ivec3(png.rgb[i * 3], png.rgb[i * 3 + 1], png.rgb[i * 3 + 2]) - colour);
        near += d.x <= kSameColour && d.y <= kSameColour && d.z <= kSameColour ? 1 : 0;
    }
    return {static_cast<double>(near) / static_cast<double>(std::max<std::size_t>(pixels, 1)),
            colour};
}

std::string TimesList(const std::vector<Moment>& moments) {
    std::ostringstream list;
    list.precision(10);
    for (std::size_t i = 0; i < moments.size(); ++i)
        list << (i > 0 ? "," : "") << moments[i].at;
    return list.str();
}

// The phases a run started up to `until` game seconds, and when: what its player did.
std::vector<std::pair<double, std::string>> StartsUpTo(const std::filesystem::path& trace,
                                                       double until) {
    std::vector<std::pair<double, std::string>> starts;
    for (const json& line : testing_support::ReadTrace(trace)) {
        const double t = line.value("t", 0.0);
        if (t > until) break;
        if (line.value("analytics", "") != "phase_started") continue;
        const json& params = line.at("params");
        starts.emplace_back(t, std::to_string(params.at("level").get<int>()) + " " +
                                   params.at("phase_id").get<std::string>());
    }
    return starts;
}

// A plot of the street on a phone's screen (width, height).
class JobShotsTest : public ::testing::TestWithParam<std::tuple<int, std::array<int, 2>>> {};

TEST_P(JobShotsTest, EveryJobShowsItsWorkNotOneColour) {
    if (!testing_support::OnPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is not installed (tools/setup.sh installs it), so there is "
                        "no virtual display for the game's window";
    }
    const auto [plot, size] = GetParam();
    const std::string player =
        "--autoplay --window-size " + std::to_string(size[0]) + "x" + std::to_string(size[1]);
    const testing_support::TempDir dir;

    // Where the jobs of the plot fall, from a run without a window: a window run at a fixed
    // step plays the same game.
    const auto headlessTrace = dir.Path() / "headless.jsonl";
    const auto headless = testing_support::RunGame(
        "--headless " + player + " --seconds " +
        std::to_string(testing_support::kStreetRunSeconds) + " --data-dir " +
        (dir.Path() / "headless").string() + " --trace " + headlessTrace.string());
    ASSERT_EQ(headless.exitCode, 0) << headless.output;
    const std::vector<Job> jobs = JobsIn(headlessTrace);
    const std::vector<Moment> moments = MomentsOf(jobs, plot);
    ASSERT_GE(moments.size(), 10u) << "plot " << plot << " plays no jobs";

    const auto windowTrace = dir.Path() / "window.jsonl";
    const auto shot = dir.Path() / "shot.png";
    const std::string shots = TimesList(moments);
    const auto window = testing_support::RunCommand(testing_support::UnderVirtualDisplay(
        std::string(DOMVALE_BINARY) + " " + player + " --data-dir " +
        (dir.Path() / "window").string() + " --trace " + windowTrace.string() + " --screenshot " +
        shot.string() + " --at " + shots));
    ASSERT_EQ(window.exitCode, 0) << window.output;
    // The window run reached each moment by the same way, so each shot shows its job.
    EXPECT_EQ(StartsUpTo(windowTrace, moments.back().at),
              StartsUpTo(headlessTrace, moments.back().at));

    for (std::size_t i = 0; i < moments.size(); ++i) {
        const Moment& moment = moments[i];
        const Png png =
            testing_support::ReadPng(dir.Path() / ("shot-" + std::to_string(i + 1) + ".png"));
        ASSERT_EQ(png.width, size[0]) << "shot " << i + 1 << " at " << moment.at << " s";
        ASSERT_EQ(png.height, size[1]);
        const auto [share, colour] = OneColourShare(png);
        EXPECT_LE(share, kMostOfOneColour)
            << "plot " << plot << ", " << moment.job->name << " at " << moment.at << " s (from "
            << moment.job->started << " to " << moment.job->finished
            << "): " << static_cast<int>(share * 100.0) << " % of the frame is rgb(" << colour.r
            << ", " << colour.g << ", " << colour.b << "); see it with `domvale " << player
            << " --screenshot shot.png --at " << moment.at << "`";
    }
}

INSTANTIATE_TEST_SUITE_P(PlotsAndPhones, JobShotsTest,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Values(std::array<int, 2>{540, 1170},
                                                              std::array<int, 2>{1080, 2400})));

}  // namespace
