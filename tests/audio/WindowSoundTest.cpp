#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/SettingsStore.h"
#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

// The shot is taken once the first plot's mortar is mixed, with room to spare.
constexpr int kShotAt = 15;
// Samples the mixer makes in a frame of a screenshot run (1/60 s at 44100 Hz).
constexpr std::size_t kFrameSamples = 735;
// Louder than this is heard: about -34 dB below full scale.
constexpr int kHeard = 650;

bool OnPath(const std::string& program) {
    std::stringstream dirs(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

struct WindowRun {
    std::vector<int16_t> sound;
    std::vector<nlohmann::json> trace;
};

// A window run of the first plot under the built-in player, SDL's audio written to a file by
// its disk driver, quickly (a millisecond a buffer: the run is not paced by the wall clock).
WindowRun PlayInWindow(const testing_support::TempDir& dir, bool soundOn) {
    const std::filesystem::path data = dir.Path() / (soundOn ? "on" : "off");
    std::filesystem::create_directories(data);
    {
        auto store = platform::SettingsStore::Open(data / "settings.sqlite");
        store->SetInt("SoundSetting", soundOn ? 1 : 0);
    }
    const std::filesystem::path sound = data / "sound.raw";
    const std::filesystem::path trace = data / "trace.jsonl";
    const auto run = testing_support::RunCommand(
        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=1 "
        "SDL_DISKAUDIOFILE=" +
        sound.string() + " xvfb-run -a -s '-screen 0 1280x1280x24' " + DOMVALE_BINARY +
        " --autoplay --screenshot " + (data / "shot.png").string() + " --at " +
        std::to_string(kShotAt) + " --data-dir " + data.string() + " --trace " + trace.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    WindowRun result;
    std::ifstream in(sound, std::ios::binary);
    for (int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        result.sound.push_back(sample);
    result.trace = testing_support::ReadTrace(trace);
    return result;
}

int PeakOfFrame(const std::vector<int16_t>& sound, long frame) {
    int peak = 0;
    for (std::size_t i = kFrameSamples * static_cast<std::size_t>(frame - 1);
         i < kFrameSamples * static_cast<std::size_t>(frame) && i < sound.size(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(sound[i])));
    return peak;
}

TEST(WindowSoundTest, ThePourTheShakeAndTheDrillGoToTheDeviceAndNothingWithSoundOff) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "no xvfb-run";
    testing_support::TempDir dir;
    const WindowRun on = PlayInWindow(dir, true);
    for (const char* working :
         {"CHANGE_PROGRESS_WATER", "CHANGE_PROGRESS_CEMENT", "CHANGE_PROGRESS_SOLUTION"}) {
        std::vector<long> frames;
        for (const nlohmann::json& line : on.trace) {
            if (line.value("event", "") == working) frames.push_back(line.at("frame").get<long>());
        }
        EXPECT_GT(frames.size(), 30u) << working;
        // The last frame of the work fills the trough, and its sound stops with it. On a
        // loaded machine the device's stream has been seen a frame off the trace's numbering:
        // one quiet frame is allowed, at an edge of the work only.
        std::vector<std::size_t> silent;
        for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
            if (PeakOfFrame(on.sound, frames[i]) < kHeard) silent.push_back(i);
        }
        EXPECT_LE(silent.size(), 1u) << working << " of " << frames.size() << " frames";
        for (const std::size_t i : silent)
            EXPECT_TRUE(i == 0 || i + 2 == frames.size()) << working << ": frame " << i;
    }

    const WindowRun off = PlayInWindow(dir, false);
    EXPECT_GE(off.sound.size(), kFrameSamples * 60 * (kShotAt - 1));
    EXPECT_TRUE(std::all_of(off.sound.begin(), off.sound.end(), [](int16_t s) { return s == 0; }));
}

}  // namespace
