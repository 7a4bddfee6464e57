#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "content/TestScene.h"

namespace app {

// `--plot N --phase NAME`: the run starts in a test scene, on a data directory of its own.
struct TestSceneOptions {
    int plot = 0;
    std::string phase;
    content::TestSceneStore store;
    // No --data-dir was given: the run makes a temporary one and removes it at its end.
    bool temporaryDataDir = false;
};

// `domvale [options]`: play.
struct PlayOptions {
    bool headless = false;
    bool realtime = false;
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> configFile;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> traceFile;
    uint64_t seed = 1;
    bool verbose = false;
    bool autoplay = false;
    // The built-in player plays with a person's hands (HumanHands.h), seeded by `seed`.
    bool autoplayHuman = false;
    // Which option the built-in player picks in popups and menus (0: the first).
    int autoplayChoice = 0;
    // The window's size in pixels (a portrait phone by default); with --headless, the size of
    // the screen the game plays on, when given.
    std::optional<glm::ivec2> windowSize;
    // Window runs: write the frame at each of `screenshotAt` game seconds (in rising order)
    // to a PNG and stop after the last; ScreenshotFile names each shot's file.
    std::optional<std::filesystem::path> screenshot;
    std::vector<double> screenshotAt;
    // JSON lines of frame times, memory and phase (FrameStats.h).
    std::optional<std::filesystem::path> frameStats;
    // The developer's tools: the debug panel's button and the house's keys.
    bool debug = false;
    std::optional<TestSceneOptions> testScene;
};

// `domvale store dump --data-dir DIR`.
// The file of shot number `shot` (from 0) of `options`: the --screenshot file itself when the
// run takes one shot; with several, that name with the shot's number from 1 before its
// extension (shot-1.png, shot-2.png, ...).
std::filesystem::path ScreenshotFile(const PlayOptions& options, std::size_t shot);

struct StoreDumpOptions {
    std::filesystem::path dataDir;
};

// `domvale remote-config --data-dir DIR`.
struct RemoteConfigOptions {
    std::filesystem::path dataDir;
};

// `domvale notifications --data-dir DIR`.
struct NotificationsOptions {
    std::filesystem::path dataDir;
};

struct HelpRequest {};

using Command = std::variant<PlayOptions, StoreDumpOptions, RemoteConfigOptions,
                             NotificationsOptions, HelpRequest>;

// Reads the command line; throws UsageError with what is wrong.
Command ParseCommandLine(const std::vector<std::string>& args);

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const char* UsageText();

}  // namespace app
