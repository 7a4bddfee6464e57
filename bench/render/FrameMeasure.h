#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/interface/InterfaceRenderer.h"

// What the drawing benchmarks share: one window for the whole run, as the game has, and the
// measure of a frame drawn into it, the 3D world and the interface, presented and waited for
// until the GPU (or Mesa's software rasteriser) is done.
namespace bench_render {

inline constexpr glm::ivec2 kFrame{1280, 720};
inline constexpr double kSixtyHertzMs = 1000.0 / 60.0;

// One window for the whole run, as the game has.
struct Display {
    render::Window window{render::WindowSettings{.width = kFrame.x, .height = kFrame.y}};
    render::Renderer world;
    render::InterfaceRenderer interface;
};

inline Display& GetDisplay() {
    static Display display;
    return display;
}

// Draws one frame of the engine into the window and waits until it is done.
inline void DrawFrame(engine::Engine& engine) {
    Display& display = GetDisplay();
    const glm::ivec2 drawable = display.window.DrawableSize();
    display.world.Render(engine, drawable);
    display.interface.Draw(engine.Interface(), drawable);
    display.window.Present();
    glFinish();
}

namespace detail {

// Each iteration measures beforeFrame() and the frame drawn after it.
template <typename BeforeFrame>
void Measure(benchmark::State& state, engine::Engine& engine, BeforeFrame beforeFrame) {
    Display& display = GetDisplay();
    const glm::ivec2 drawable = display.window.DrawableSize();
    engine.Cameras().GetScreen().SetSize(drawable.x, drawable.y);
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        beforeFrame();
        DrawFrame(engine);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        state.SetIterationTime(ms / 1000.0);
        totalMs += ms;
    }
    const render::FrameStats& stats = display.world.Stats();
    state.counters["frame_ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
    state.counters["of_60Hz"] =
        benchmark::Counter(totalMs / kSixtyHertzMs, benchmark::Counter::kAvgIterations);
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["drawn"] = stats.renderersDrawn;
}

}  // namespace detail

// The same frame drawn again and again: what drawing it costs.
inline void MeasureFrames(benchmark::State& state, engine::Engine& engine) {
    detail::Measure(state, engine, [] {});
}

// Frames of play: each the game's step of stepSeconds and its drawing, measured together.
inline void MeasurePlayedFrames(benchmark::State& state, engine::Engine& engine,
                                float stepSeconds) {
    detail::Measure(state, engine, [&engine, stepSeconds] { engine.Step(stepSeconds); });
}

}  // namespace bench_render
