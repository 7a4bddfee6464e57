#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "app/FrameStats.h"
#include "app/PlayRun.h"
#include "platform/render/AudioDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "platform/render/WindowInput.h"
#include "platform/render/interface/InterfaceRenderer.h"

namespace app {
namespace {

// A stall (a breakpoint, a dragged window) steps the game by no more than this.
constexpr float kLongestFrameSeconds = 1.0f / 15.0f;
// Screenshot runs step like headless ones, so the same shot comes out every time.
constexpr float kFixedFrameSeconds = 1.0f / 60.0f;

// Wall-clock time since the last call, clamped.
class FrameClock {
public:
    float Tick() {
        const auto now = std::chrono::steady_clock::now();
        const float elapsed = std::chrono::duration<float>(now - _last).count();
        _last = now;
        return std::min(elapsed, kLongestFrameSeconds);
    }

private:
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

}  // namespace

int RunWindow(const PlayOptions& options) {
    // The window first: SDL turns SIGINT and SIGTERM into a request to close it.
    render::WindowSettings shape;
    if (options.windowSize) {
        shape.width = options.windowSize->x;
        shape.height = options.windowSize->y;
    }
    render::Window window(shape);
    // Made anew with each game the run starts: what they keep on the GPU is the game's.
    std::optional<render::Renderer> world(std::in_place);
    std::optional<render::InterfaceRenderer> interface(std::in_place);
    // A screenshot run steps faster than the wall clock: its sound is played out at its end.
    const std::vector<double>& shots = options.screenshotAt;
    render::AudioDevice speaker(options.screenshot ? render::AudioDevice::Pacing::WholeRun
                                                   : render::AudioDevice::Pacing::Live,
                                shots.empty() ? 0.0 : shots.back() + 1.0);
    PlayRun run(options);
    run.SetAudioOutput(&speaker);

    std::optional<FrameStats> stats;
    if (options.frameStats) stats.emplace(*options.frameStats);
    FrameClock clock;
    std::size_t nextShot = 0;
    while (!run.TimeIsUp() && render::PumpWindowEvents(window, run.GetEngine().GetInput())) {
        if (run.StoreClearRequested()) {
            world.reset();
            interface.reset();
            run.RestartOnEmptyStore();
            world.emplace();
            interface.emplace();
        }
        engine::Engine& engine = run.GetEngine();
        const glm::ivec2 drawable = window.DrawableSize();
        engine.Cameras().GetScreen().SetSize(drawable.x, drawable.y);
        const auto began = std::chrono::steady_clock::now();
        engine.Step(options.screenshot ? kFixedFrameSeconds : clock.Tick());
        const auto stepped = std::chrono::steady_clock::now();
        run.CheckOutputs();
        const double time = engine.GetTime().TimeSinceStart();
        const bool shotDue = options.screenshot && time + 1e-6 >= shots[nextShot];
        // Drawing changes nothing in the game, so a screenshot run draws only the frames it
        // writes: under a software renderer each costs a great deal, and one drawn before
        // gives the same pixels (the GPU's caches and the sun's map are filled in the frame).
        const bool drawn = !options.screenshot || shotDue;
        if (drawn) {
            world->Render(engine, drawable);
            interface->Draw(engine.Interface(), drawable);
        }
        if (shotDue) {
            render::WriteScreenshot(ScreenshotFile(options, nextShot++), drawable);
        } else if (drawn) {
            window.Present();
        }
        if (stats) {
            stats->Frame({stepped - began, std::chrono::steady_clock::now() - stepped,
                          drawn ? &world->Stats() : nullptr},
                         engine);
        }
        if (shotDue && nextShot == shots.size()) break;
    }
    if (stats) stats->Finish();
    speaker.Finish();
    run.Close();
    return 0;
}

}  // namespace app
