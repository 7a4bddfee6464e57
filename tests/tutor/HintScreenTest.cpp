/*
 * Checks the first job's hint twice: in this process, by stepping an engine and reading the hint's
 * state, and in the game binary, by counting white pixels in its screenshots. FollowFirstHint runs
 * first and supplies the moment and the place that the screenshots are taken at and searched in.
 * Its pixel positions are used directly on the binary's pictures, so kWindow has to match the size
 * of those pictures.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <glm/glm.hpp>
#include <sstream>
#include <string>

#include "content/InterfaceNames.h"
#include "content/Scenes.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/ui/Button.h"
#include "platform/store/SettingsStore.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"
#include "ui/tutor/BaseTutor.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr glm::ivec2 kWindow{540, 1170};
// The moment the idle shot is taken: long after the first hint's delay.
constexpr double kIdleAt = 7.0;
// Half the side of the square round the hand where its glove is looked for, in pixels.
constexpr int kAround = 45;

bool OnPath(const std::string& program) {
    // An unset PATH becomes an empty string, which yields no directories, so the answer is false.
    std::stringstream dirs(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// The first job's first hint, followed in this process as a player who waits, then touches
// the bag it points at, then lets go too soon.
struct FirstHint {
    // Both times are engine seconds and stay at -1.0 if the event never came, which the test uses
    // to tell a missing hint.
    double armedAt = -1.0;  // its object came to be
    double shownAt = -1.0;
    glm::vec2 gloveAtIdle{0.0f};  // where the glove is seen at kIdleAt, pixels from the top
    bool hiddenByTouch = false;
    bool backAfterLetGo = false;
};

// Plays the opening of the game in a temporary data directory and returns what it saw. If the hint
// has not appeared by kIdleAt it returns early, with the times still negative.
FirstHint FollowFirstHint() {
    testing_support::TempDir dir;
    platform::Application::SetPersistentDataPath(dir.Path());
    auto store = platform::SettingsStore::Open(dir.Path() / "settings.sqlite");
    platform::ScopedSettings installed(*store);
    FirstHint seen;
    {
        // The engine lives in this inner block so that it is gone before the store is flushed
        // below.
        engine::Engine engine;
        engine.Cameras().GetScreen().SetSize(kWindow.x, kWindow.y);
        content::RegisterScenes(engine, {});
        engine.LoadScene(content::kLoadingScene);
        BaseTutor* hint = nullptr;
        // Steps one frame at a time and looks after each, so the recorded times are exact to a
        // frame. Input queued before a call is handled inside it.
        const auto step = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                engine.Step(kFrame);
                const double now = engine.GetTime().TimeSinceStart();
                // The object does not have to exist from the first frame, so it is looked up until
                // it is found and the pointer is then kept.
                if (hint == nullptr) {
                    if (engine::GameObject* object = engine.FindObject("Cement Hint"))
                        hint = object->GetComponent<BaseTutor>();
                    if (hint != nullptr && seen.armedAt < 0.0) seen.armedAt = now;
                }
                if (hint != nullptr && hint->Shown() && seen.shownAt < 0.0) seen.shownAt = now;
            }
        };
        // The small margin accepts a sum of frame times that ends a hair below 7.0, which would
        // otherwise cost one more frame.
        while (engine.GetTime().TimeSinceStart() + 1e-6 < kIdleAt)
            step(1);
        if (hint == nullptr) return seen;
        const engine::Camera& camera = *engine.Cameras().MainCamera();
        const engine::GameObject* glove = engine.FindObject("Tutorial Hand");
        // A point slightly above the hand's origin, in the hand's own space, so it follows the
        // hand's position, turn and scale.
        const glm::vec3 pixel =
            camera.WorldToScreenPoint(glove->GetTransform().TransformPoint({0.0f, 0.2f, 0.0f}));
        // Screen y counts up from the bottom and picture rows count down from the top: with a
        // height of 1170, a y of 400 becomes row 770.
        seen.gloveAtIdle = {pixel.x, static_cast<float>(kWindow.y) - pixel.y};

        // With lift false the pointer stays down on return, so the caller can look at the hint
        // during the touch and has to queue the release itself.
        const auto tap = [&](glm::vec2 at, bool lift) {
            engine.GetInput().QueuePointerDown(at);
            step(1);
            if (!lift) return;
            engine.GetInput().QueuePointerUp(at);
            step(1);
        };
        tap(engine.Interface().FindButton(content::kTapToStartButton)->ScreenRect().Center(), true);
        step(30);
        // The bag itself, under the hand's fingertip.
        const glm::vec3 bag = camera.WorldToScreenPoint(
            hint->GetTransform().Parent()->TransformPoint({0.0f, 0.25f, 0.0f}));
        // Held, not lifted: the next line reads the hint while the finger is still on the bag.
        tap({bag.x, bag.y}, false);
        seen.hiddenByTouch = !hint->Shown();
        engine.GetInput().QueuePointerUp({bag.x, bag.y});
        // Waits the hint's whole delay again plus a second to spare; a delay of 2 seconds gives
        // about 120 + 60 frames.
        step(60 + static_cast<int>(hint->_timeToShow / kFrame));
        seen.backAfterLetGo = hint->Shown();
    }
    store->Flush();
    return seen;
}

// Pixels of the white glove (near-white and neutral, as the lit paint shows) in the square
// round `centre` of a screenshot.
int GlovePixels(const std::filesystem::path& png, glm::vec2 centre) {
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* rgb = stbi_load(png.c_str(), &width, &height, &channels, 3);
    // -1 keeps an unreadable picture apart from one that has no glove in it, which gives 0.
    if (rgb == nullptr) return -1;
    int count = 0;
    for (int y = static_cast<int>(centre.y) - kAround; y < static_cast<int>(centre.y) + kAround;
         ++y) {
        for (int x = static_cast<int>(centre.x) - kAround; x < static_cast<int>(centre.x) + kAround;
             ++x) {
            // The square may reach past the picture's edge; those positions are skipped because
            // they would index outside the buffer or into a neighbouring row.
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            const unsigned char* p = rgb + static_cast<std::size_t>((y * width + x) * 3);
            // The comparison adds 1 or 0. A pixel of (240, 238, 232) counts, with red and blue 8
            // apart; (255, 240, 230) does not, being 25 apart and so too warm.
            count += p[0] >= 225 && p[1] >= 225 && p[2] >= 225 && std::abs(p[0] - p[2]) < 14;
        }
    }
    stbi_image_free(rgb);
    return count;
}

// The checks on the hint's state come before the skip, so they run even on a machine without a
// virtual display.
TEST(HintScreenTest, IdleOnTheFirstJobTheHandShowsAfterItsDelayAndATouchHidesIt) {
    const FirstHint hint = FollowFirstHint();
    ASSERT_GT(hint.armedAt, 0.0) << "the first job has no hint";
    // Measured from the hint's appearance and not from the start of the game, so loading time does
    // not count towards the delay.
    EXPECT_NEAR(hint.shownAt - hint.armedAt, 2.0, 0.1);
    EXPECT_TRUE(hint.hiddenByTouch);
    EXPECT_TRUE(hint.backAfterLetGo) << "let go before the bag has poured, it comes back";

    if (!OnPath("xvfb-run")) GTEST_SKIP() << "no xvfb-run for the window's shots";
    testing_support::TempDir dir;
    // Runs the binary once for a picture at the given second and counts glove pixels where the
    // hand is at kIdleAt. Each name gets a data directory of its own, so the second run does not
    // start from the first one's saves.
    const auto shot = [&](const char* name, double at) {
        const std::filesystem::path data = dir.Path() / name;
        std::filesystem::create_directories(data);
        const std::filesystem::path file = dir.Path() / (std::string(name) + ".png");
        // Leak detection is off because a leak report would change the exit code checked below; -a
        // lets xvfb-run choose a free display number.
        const auto run = testing_support::RunCommand(
            "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1280x24' " +
            std::string(DOMVALE_BINARY) + " --data-dir " + data.string() + " --screenshot " +
            file.string() + " --at " + std::to_string(at));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return GlovePixels(file, hint.gloveAtIdle);
    };
    const int idle = shot("idle", kIdleAt);
    EXPECT_GT(idle, 300) << "no white glove where the hand is";
    // One second after arming is halfway through the two-second delay. The limit is relative, so
    // that a few bright pixels of the scene are allowed: 400 glove pixels at idle allow fewer than
    // 40 here.
    EXPECT_LT(shot("waiting", hint.armedAt + 1.0), idle / 10) << "the hand shows before its delay";
}

}  // namespace
