#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "content/InterfaceNames.h"
#include "content/Scenes.h"
#include "content/plot/DoorPaint.h"
#include "content/plot/RoofPalette.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/ScreenPlacement.h"
#include "platform/engine/ui/Text.h"
#include "platform/store/SettingsStore.h"
#include "tests/support/Png.h"
#include "tests/support/TempDir.h"
#include "tests/support/WallClockScale.h"

namespace {

// The window's default size: the layout below is computed for it.
constexpr glm::ivec2 kWindow{540, 1170};

std::filesystem::path FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(dir) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

using testing_support::Png;
using testing_support::ReadPng;

std::size_t DistinctColours(const Png& png) {
    std::unordered_set<int> colours;
    for (std::size_t i = 0; i + 2 < png.rgb.size(); i += 3)
        colours.insert(png.rgb[i] << 16 | png.rgb[i + 1] << 8 | png.rgb[i + 2]);
    return colours.size();
}

double DifferingFraction(const Png& a, const Png& b) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 2 < a.rgb.size(); i += 3) {
        if (a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2]) {
            ++differing;
        }
    }
    return static_cast<double>(differing) / static_cast<double>(a.rgb.size() / 3);
}

// Pixels within `tolerance` of a colour inside a screen rectangle (origin bottom left).
int PixelsLike(const Png& png, const engine::Rect& rect, const engine::Color& colour,
               int tolerance) {
    const glm::ivec3 wanted = glm::ivec3(glm::vec3(colour) * 255.0f + 0.5f);
    int count = 0;
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
        for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
            const glm::ivec3 d = glm::abs(png.At(x, png.height - 1 - y) - wanted);
            count += d.x <= tolerance && d.y <= tolerance && d.z <= tolerance ? 1 : 0;
        }
    }
    return count;
}

// Where the game's own layout puts an interface element after `seconds` of a run on the
// window's screen, and, for a label, in which colour: the same scenes stepped in this
// process, without a window.
struct Placed {
    engine::Rect rect;
    engine::Color colour;
};

Placed PlaceOnScreen(const std::string& name, double seconds) {
    testing_support::TempDir dir;
    platform::Application::SetPersistentDataPath(dir.Path());
    auto store = platform::SettingsStore::Open(dir.Path() / "settings.sqlite");
    platform::ScopedSettings installed(*store);
    Placed placed{};
    {
        engine::Engine engine;
        engine.Cameras().GetScreen().SetSize(kWindow.x, kWindow.y);
        content::RegisterScenes(engine, {});
        engine.LoadScene(content::kLoadingScene);
        while (engine.GetTime().TimeSinceStart() + 1e-6 < seconds)
            engine.Step(1.0f / 60.0f);
        const engine::GameObject* element = engine.FindObject(name);
        if (element != nullptr) placed.rect = engine::ScreenRectOf(*element);
        if (element != nullptr && element->GetComponent<engine::Text>() != nullptr)
            placed.colour = element->GetComponent<engine::Text>()->GetColor();
    }
    store->Flush();
    return placed;
}

// Game seconds half-way through the first plot's mixing under --autoplay, read from the
// trace of a headless run: from the first "CHANGE_PROGRESS_SOLUTION" to the first that
// reports it whole. Negative when the run never mixes.
double HalfWayThroughMixing(const std::filesystem::path& dir) {
    const std::filesystem::path trace = dir / "mixing.jsonl";
    const std::string command = std::string(DOMVALE_BINARY) +
                                " --headless --autoplay --seconds 60 --data-dir " + dir.string() +
                                " --trace " + trace.string() + " > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return -1.0;
    std::ifstream in(trace);
    double first = -1.0;
    for (std::string line; std::getline(in, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry.value("event", "") != "CHANGE_PROGRESS_SOLUTION") continue;
        const double t = entry.at("t").get<double>();
        if (first < 0.0) first = t;
        if (entry.at("payload").get<double>() >= 1.0) return (first + t) / 2.0;
    }
    return -1.0;
}

// Game seconds of the first emission of `event` in a headless run under --autoplay with
// `args`, into `dir`; negative when it never comes.
double FirstTimeOf(const std::filesystem::path& dir, const std::string& args,
                   const std::string& event) {
    const std::filesystem::path trace = dir / "first.jsonl";
    const std::string command = std::string(DOMVALE_BINARY) + " --headless --autoplay " + args +
                                " --data-dir " + dir.string() + " --trace " + trace.string() +
                                " > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return -1.0;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry.value("event", "") == event) return entry.at("t").get<double>();
    }
    return -1.0;
}

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        xvfbRun = FindOnPath("xvfb-run");
        if (xvfbRun.empty()) {
            GTEST_SKIP() << "xvfb-run is not installed (tools/setup.sh installs it), so there "
                            "is no virtual display for the game's window";
        }
    }

    // Runs a shell command to its end: its exit status and what it printed.
    static std::pair<int, std::string> Run(const std::string& command) {
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        std::string output;
        char buffer[4096];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, n);
        const int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }

    std::string UnderVirtualDisplay(const std::string& command) const {
        // Mesa's drivers keep allocations until exit, which are not the game's.
        return "SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 " +
               xvfbRun.string() + " -a -s '-screen 0 1280x2560x24' " + command;
    }

    // A screenshot of a fresh game at `seconds`; the run must exit 0.
    Png Shot(const std::string& name, double seconds, bool autoplay) {
        const std::filesystem::path data = dir.Path() / name;
        std::filesystem::create_directories(data);
        const std::filesystem::path file = dir.Path() / (name + ".png");
        const auto [exitCode, output] = Run(UnderVirtualDisplay(
            std::string(DOMVALE_BINARY) + (autoplay ? " --autoplay" : "") + " --data-dir " +
            data.string() + " --screenshot " + file.string() + " --at " + std::to_string(seconds)));
        EXPECT_EQ(exitCode, 0) << name << ": " << output;
        Png png = ReadPng(file);
        EXPECT_EQ(png.width, kWindow.x) << name << ": " << output;
        EXPECT_EQ(png.height, kWindow.y) << name;
        return png;
    }

    Png RebuiltUpToItsFence(const std::string& name, const std::string& choice);

    testing_support::TempDir dir;
    std::filesystem::path xvfbRun;
};

TEST_F(ScreenTest, ShotsOfTheGameShowItsScenesAndPanelsWhereTheyBelong) {
    struct Scene {
        const char* name;
        double seconds;
        bool autoplay;
    };
    const std::filesystem::path traced = dir.Path() / "traced";
    std::filesystem::create_directories(traced);
    const double mixing = HalfWayThroughMixing(traced);
    ASSERT_GT(mixing, 0.0) << "an autoplayed run does not mix its foundation";
    const std::vector<Scene> scenes = {
        {"loading", 0.5, false},
        // The start panel waits for a tap: no built-in player.
        {"start", 4.0, false},
        // The mixer half-way through the mortar.
        {"foundation", mixing, true},
    };
    std::vector<Png> shots;
    for (const Scene& scene : scenes) {
        shots.push_back(Shot(scene.name, scene.seconds, scene.autoplay));
        if (HasFailure()) return;
        EXPECT_GT(DistinctColours(shots.back()), 50u) << scene.name << " looks blank";
    }
    for (std::size_t a = 0; a < shots.size(); ++a) {
        for (std::size_t b = a + 1; b < shots.size(); ++b) {
            EXPECT_GT(DifferingFraction(shots[a], shots[b]), 0.01)
                << scenes[a].name << " and " << scenes[b].name << " look the same";
        }
    }

    // The start panel's logo is drawn in its colour where the layout places it.
    const Placed logo = PlaceOnScreen("Logo", 4.0);
    ASSERT_GT(logo.rect.Size().x, 0.0f) << "the start panel has no logo label";
    const int logoPixels = PixelsLike(shots[1], logo.rect, logo.colour, 12);
    EXPECT_GT(logoPixels, 300) << "no logo where the layout puts it";
    EXPECT_LT(PixelsLike(shots[0], logo.rect, logo.colour, 12), logoPixels / 10)
        << "the loading scene shows no start panel";
}

TEST_F(ScreenTest, TheWindowTakesTheSizeAskedForAndTheDefaultStaysAPortraitPhone) {
    struct Case {
        const char* option;
        glm::ivec2 size;
    };
    for (const Case& c : {Case{"", kWindow}, Case{"--window-size 1080x2400", {1080, 2400}},
                          Case{"--window-size 700x500", {700, 500}}}) {
        const std::filesystem::path file = dir.Path() / "sized.png";
        const auto [exitCode, output] = Run(UnderVirtualDisplay(
            std::string(DOMVALE_BINARY) + " " + c.option + " --data-dir " +
            (dir.Path() / "sized").string() + " --screenshot " + file.string() + " --at 4"));
        ASSERT_EQ(exitCode, 0) << c.option << ": " << output;
        const Png png = ReadPng(file);
        EXPECT_EQ(png.width, c.size.x) << c.option;
        EXPECT_EQ(png.height, c.size.y) << c.option;
        // The start panel fills the shape it is given, not a corner of it.
        EXPECT_GT(DistinctColours(png), 50u) << c.option;
    }
}

TEST_F(ScreenTest, ClosingTheWindowEndsTheRunCleanlyWithTheStoreFlushed) {
    // SDL turns SIGTERM into the window's quit event; without that path the signal would
    // end the game before its store is closed. The game is closed once its game scene has
    // loaded, however fast this machine draws: it is given a minute for that, scaled.
    const std::filesystem::path data = dir.Path() / "closed";
    std::filesystem::create_directories(data);
    const std::string trace = (dir.Path() / "closed.jsonl").string();
    const std::string polls = std::to_string(600 * testing_support::WallClockScale());
    const auto [exitCode, output] = Run(UnderVirtualDisplay(
        "sh -c '" + std::string(DOMVALE_BINARY) + " --data-dir " + data.string() + " --trace " +
        trace + " & game=$!; for i in $(seq " + polls + "); do grep -q LEVEL_DID_LOAD " + trace +
        " 2>/dev/null && break; sleep 0.1; done; kill -TERM $game; wait $game'"));
    ASSERT_EQ(exitCode, 0) << output;

    const auto [dumpCode, dump] =
        Run(std::string(DOMVALE_BINARY) + " store dump --data-dir " + data.string());
    ASSERT_EQ(dumpCode, 0) << dump;
    const auto stored = nlohmann::json::parse(dump);
    EXPECT_TRUE(stored.contains("CurrentApplicationVersion")) << dump;
    // The SDK's documents are written a moment after they change: closing writes them.
    EXPECT_TRUE(stored.contains("@KORVEX_SDK/USER_PROPERTIES")) << dump;
}

// A plot built by the built-in player with `choice` up to its fence, then relaunched: the
// plot resumes with its paving, seen from the street, the house before it with its windows,
// door and roof as they were chosen.
Png ScreenTest::RebuiltUpToItsFence(const std::string& name, const std::string& choice) {
    const std::filesystem::path traced = dir.Path() / (name + "-traced");
    std::filesystem::create_directories(traced);
    const std::string options = "--autoplay-choice " + choice;
    const double fenced = FirstTimeOf(traced, options + " --seconds 130", "FENCE_FULL_COMPLETE");
    EXPECT_GT(fenced, 0.0) << "an autoplayed run does not build its fence";
    const std::filesystem::path data = dir.Path() / name;
    EXPECT_GT(FirstTimeOf(data, options + " --seconds " + std::to_string(fenced + 0.1),
                          "SELECTED_EXTERIOR"),
              0.0);
    return Shot(name, 4.5, false);
}

// That view looks down the path to the door: the top of it is the roof's eave, in the
// roof's colour; the walls with the door and the windows beside it stand below.
constexpr int kRoofRowsFromTop = 60;
constexpr int kWallsFromTop = 110;

// The first plot built by the built-in player up to its fence, once with each of two
// choice numbers, then relaunched in the window: the rebuilt house shows the windows and
// door of the style chosen. The two runs differ in nothing else, so the pixels that differ
// between their shots are the windows and the door, bright white in one and dark in the
// other.
TEST_F(ScreenTest, ARebuiltHouseShowsTheWindowStyleChosenBefore) {
    struct Built {
        const char* name;
        const char* choice;  // the menu's first style is white, its third dark
    };
    std::vector<Png> shots;
    for (const Built& built : {Built{"classic", "0"}, Built{"modern", "2"}}) {
        shots.push_back(RebuiltUpToItsFence(built.name, built.choice));
        if (HasFailure()) return;
    }
    const Png& classic = shots[0];
    const Png& modern = shots[1];
    // The same choice picked the front door's paint, which covers the door's leaf: its pixels
    // do not count.
    const std::vector<engine::Color> doorPaint = content::DoorColoursOffered(0);
    const auto painted = [](const glm::ivec3& pixel, const engine::Color& paint) {
        const glm::vec3 seen = glm::vec3(pixel) + 1.0f;
        return glm::distance(glm::normalize(seen), glm::normalize(glm::vec3(paint))) < 0.15f;
    };
    double classicLight = 0.0;
    double modernLight = 0.0;
    int differing = 0;
    // The same choice picked the roof's colour too: only the walls below it count.
    for (int y = kWallsFromTop; y < classic.height; ++y) {
        for (int x = 0; x < classic.width; ++x) {
            const glm::ivec3 a = classic.At(x, y);
            const glm::ivec3 b = modern.At(x, y);
            if (a == b || painted(a, doorPaint[0]) || painted(b, doorPaint[2])) continue;
            ++differing;
            classicLight += (a.x + a.y + a.z) / 3.0;
            modernLight += (b.x + b.y + b.z) / 3.0;
        }
    }
    ASSERT_GT(differing, 2000) << "the two houses look the same";
    EXPECT_GT(classicLight / differing, modernLight / differing + 40.0)
        << "the white style is not lighter than the dark one where they differ";
}

// How far a pixel's hue is from a colour's: both as unit vectors of their channels, so that
// the sun's light and shade, which scale a colour, do not count.
float HueDistance(const glm::ivec3& pixel, const engine::Color& colour) {
    const glm::vec3 seen = glm::vec3(pixel) + 1.0f;
    return glm::distance(glm::normalize(seen), glm::normalize(glm::vec3(colour)));
}

TEST_F(ScreenTest, ARelaunchedRoofIsDrawnInTheColourChosenForIt) {
    const std::vector<content::RoofColour> offered = content::RoofColoursOffered(0);
    struct Painted {
        const char* name;
        int choice;
    };
    const Painted runs[] = {{"red-roof", 0}, {"yellow-roof", 3}};
    std::vector<Png> shots;
    for (const Painted& run : runs) {
        shots.push_back(RebuiltUpToItsFence(run.name, std::to_string(run.choice)));
        if (HasFailure()) return;
    }
    // The settings button stands over the roof's corner: its pixels, a little round it for
    // the blend of its edge, do not count.
    const engine::Rect gear = PlaceOnScreen(std::string(content::kSettingsButton), 4.5).rect;
    const auto overGear = [&gear](int x, int yFromBottom) {
        constexpr float kEdge = 3.0f;
        const glm::vec2 at(static_cast<float>(x), static_cast<float>(yFromBottom));
        return glm::all(glm::greaterThanEqual(at, gear.min - kEdge)) &&
               glm::all(glm::lessThanEqual(at, gear.max + kEdge));
    };
    int differing = 0;
    int total = 0;
    for (int y = 0; y < kRoofRowsFromTop; ++y) {
        for (int x = 0; x < shots[0].width; ++x) {
            if (overGear(x, shots[0].height - 1 - y)) continue;
            ++total;
            differing += shots[0].At(x, y) != shots[1].At(x, y) ? 1 : 0;
            for (size_t run = 0; run < shots.size(); ++run) {
                const glm::ivec3 pixel = shots[run].At(x, y);
                const engine::Color& own = offered[static_cast<size_t>(runs[run].choice)].color;
                const engine::Color& other =
                    offered[static_cast<size_t>(runs[1 - run].choice)].color;
                ASSERT_LT(HueDistance(pixel, own), HueDistance(pixel, other))
                    << runs[run].name << " at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(gear.max.x, gear.min.x) << "no settings button in the layout";
    EXPECT_GT(differing, total * 9 / 10) << "the two roofs look alike";
}

// The share of the shot's pixels that are brick: a warm red, much redder than green or blue.
double BrickShare(const Png& shot) {
    int bricks = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const glm::ivec3 c = shot.At(x, y);
            bricks += c.x > 120 && c.x - c.y > 70 && c.x - c.z > 80 ? 1 : 0;
        }
    }
    return static_cast<double>(bricks) / (shot.width * shot.height);
}

TEST_F(ScreenTest, TheFirstPlotsWallRisesUnderTheTrowelAndTheOtherWallsCloseTheHouse) {
    const std::filesystem::path traced = dir.Path() / "walls-traced";
    std::filesystem::create_directories(traced);
    const double firstLine = FirstTimeOf(traced, "--seconds 30", "COMPLETE_UI_ALL_BRICK");
    ASSERT_GT(firstLine, 0.0) << "an autoplayed run lays no wall";
    const std::filesystem::path whole = dir.Path() / "walls-whole";
    std::filesystem::create_directories(whole);
    const double raised = FirstTimeOf(whole, "--seconds 120", "ON_COMPLETE_WALLS_FULL_ANIMATION");
    ASSERT_GT(raised, firstLine);

    // Half-way up the wall: courses laid and the next line being worked; then the whole
    // house standing, a moment after its last course has landed.
    const Png laying = Shot("walls-laying", firstLine + 20.0, true);
    const Png finished = Shot("walls-finished", raised + 1.0, true);
    if (HasFailure()) return;
    EXPECT_GT(BrickShare(laying), 0.04) << "no wall in the middle of being laid";
    EXPECT_GT(BrickShare(finished), BrickShare(laying)) << "no brick house once its walls are up";
}

}  // namespace

namespace {

// The phases' summaries of a --frame-stats file, by phase.
std::vector<nlohmann::json> PhaseSummaries(const std::filesystem::path& file) {
    std::vector<nlohmann::json> summaries;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry.contains("summary")) summaries.push_back(entry);
    }
    return summaries;
}

TEST_F(ScreenTest, FrameFiguresOfAWindowRunGiveTheMostTrianglesAndDrawCallsOfThePhasesDrawn) {
    // A screenshot run draws only its last frames: the walls' phase then.
    const std::filesystem::path stats = dir.Path() / "frames.jsonl";
    const auto [exitCode, output] = Run(
        UnderVirtualDisplay(std::string(DOMVALE_BINARY) + " --autoplay --data-dir " +
                            (dir.Path() / "data").string() + " --frame-stats " + stats.string() +
                            " --screenshot " + (dir.Path() / "shot.png").string() + " --at 30"));
    ASSERT_EQ(exitCode, 0) << output;
    int drawnPhases = 0;
    for (const nlohmann::json& summary : PhaseSummaries(stats)) {
        const std::string phase = summary.at("summary").get<std::string>();
        if (!summary.contains("most_triangles")) continue;
        ++drawnPhases;
        EXPECT_EQ(phase, "House") << "only the phase of the shot is drawn";
        // The walls being laid: hundreds of bricks, the ground, the sky.
        EXPECT_GT(summary.at("most_triangles").get<long>(), 10'000) << phase;
        EXPECT_GE(summary.at("most_draw_calls").get<int>(), 3) << phase;
    }
    EXPECT_EQ(drawnPhases, 1);
}

}  // namespace
