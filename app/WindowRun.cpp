#include "app/WindowRun.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>

#include "app/PlayRun.h"
#include "platform/render/Window.h"
#include "platform/render/WindowInput.h"

namespace app {
namespace {

// A stall (a breakpoint, a dragged window) steps the game by no more than this.
constexpr float kLongestFrameSeconds = 1.0f / 15.0f;

}  // namespace

int RunWindow(const PlayOptions& options) {
    // The window first: SDL turns SIGINT and SIGTERM into a request to close it.
    render::Window window;
    PlayRun run(options);
    engine::Engine& engine = run.GetEngine();

    auto last = std::chrono::steady_clock::now();
    while (!run.TimeIsUp() && render::PumpWindowEvents(window, engine.GetInput())) {
        const glm::ivec2 drawable = window.DrawableSize();
        engine.Cameras().GetScreen().SetSize(drawable.x, drawable.y);

        const auto now = std::chrono::steady_clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        engine.Step(std::min(elapsed, kLongestFrameSeconds));

        glViewport(0, 0, drawable.x, drawable.y);
        glClearColor(0.55f, 0.75f, 0.95f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.Present();
    }
    return 0;
}

}  // namespace app
