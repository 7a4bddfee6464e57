#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/Png.h"
#include "tests/support/RunGame.h"
#include "tests/support/VirtualDisplay.h"

// A game played twice the same way: headless to learn when its jobs fall, then in a window
// under a virtual display, stepped as the headless run was, with shots at moments taken from
// the first run. Drawing changes nothing in the game, so the window run plays the very same
// game, which its trace shows line for line, and each shot shows the job it was meant for.
namespace window_shots {

// A frame showing more than this share of one colour shows nothing to play: a camera inside
// a wall or a roof, or looking past the plot at the sky.
constexpr double kMostOfOneColour = 0.70;
// Colours this near (per channel, of 255) count as one: a flat face under the sun's light
// and its shadow's soft edge shade a little.
constexpr int kSameColour = 10;

// The largest share of the picture's pixels that are one colour: those near the most common
// colour (found among bins of kSameColour's width), and that colour.
inline std::pair<double, glm::ivec3> OneColourShare(const testing_support::Png& png) {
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

// A phone's screen as the command line names it: "540x1170".
inline std::string ScreenName(glm::ivec2 size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

// A moment of the game to shoot, and what it should show.
struct Moment {
    std::string what;
    double at = 0.0;
};

// `moments` in the rising order the shots are taken in, a frame or more apart.
inline void SortMoments(std::vector<Moment>& moments) {
    std::sort(moments.begin(), moments.end(),
              [](const Moment& a, const Moment& b) { return a.at < b.at; });
    const auto tooNear = [](const Moment& a, const Moment& b) { return b.at - a.at < 1.0 / 60.0; };
    moments.erase(std::unique(moments.begin(), moments.end(), tooNear), moments.end());
}

// A game's player and screen, e.g. "--autoplay --window-size 540x1170", played in `dir`.
class TwoRuns {
public:
    TwoRuns(std::filesystem::path dir, std::string player)
        : _dir(std::move(dir)), _player(std::move(player)) {}

    // The headless run, for `seconds` of game time; its trace.
    std::filesystem::path PlayHeadless(int seconds) const {
        const auto run = testing_support::RunGame(
            "--headless " + _player + " --seconds " + std::to_string(seconds) + " --data-dir " +
            (_dir / "headless").string() + " --trace " + HeadlessTrace().string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return HeadlessTrace();
    }

    // The window run, up to the last of `moments`, a shot at each; false when it failed.
    bool PlayInWindow(const std::vector<Moment>& moments) {
        _moments = moments;
        std::ostringstream times;
        times.precision(10);
        for (std::size_t i = 0; i < moments.size(); ++i)
            times << (i > 0 ? "," : "") << moments[i].at;
        const auto run = testing_support::RunCommand(testing_support::UnderVirtualDisplay(
            std::string(DOMVALE_BINARY) + " " + _player + " --data-dir " +
            (_dir / "window").string() + " --trace " + WindowTrace().string() + " --screenshot " +
            (_dir / "shot.png").string() + " --at " + times.str()));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.exitCode == 0;
    }

    // The window run played the headless run's game: every line of its trace, emissions and
    // analytics with their times and frames, is the headless run's line at the same place.
    void ExpectTheSameGame() const {
        std::ifstream window(WindowTrace());
        std::ifstream headless(HeadlessTrace());
        int lines = 0;
        for (std::string seen, expected; std::getline(window, seen); ++lines) {
            ASSERT_TRUE(std::getline(headless, expected)) << "the window run went further";
            ASSERT_EQ(seen, expected) << "line " << lines + 1 << " of the traces differs";
        }
        EXPECT_GT(lines, 0) << "the window run traced nothing";
    }

    // Each shot is of the window's size and shows more than one colour.
    void ExpectShotsShowTheGame(glm::ivec2 size) const {
        for (std::size_t i = 0; i < _moments.size(); ++i) {
            const Moment& moment = _moments[i];
            const std::string file =
                _moments.size() == 1 ? "shot.png" : "shot-" + std::to_string(i + 1) + ".png";
            const testing_support::Png png = testing_support::ReadPng(_dir / file);
            ASSERT_EQ(glm::ivec2(png.width, png.height), size) << moment.what << ": " << file;
            const auto [share, colour] = OneColourShare(png);
            EXPECT_LE(share, kMostOfOneColour)
                << moment.what << " at " << moment.at << " s: " << static_cast<int>(share * 100.0)
                << " % of the frame is rgb(" << colour.r << ", " << colour.g << ", " << colour.b
                << "); see it with `domvale " << _player << " --screenshot shot.png --at "
                << moment.at << "`";
        }
    }

    std::filesystem::path HeadlessTrace() const { return _dir / "headless.jsonl"; }
    std::filesystem::path WindowTrace() const { return _dir / "window.jsonl"; }

private:
    std::filesystem::path _dir;
    std::string _player;
    std::vector<Moment> _moments;
};

}  // namespace window_shots
