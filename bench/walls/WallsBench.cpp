// The busiest frame of the walls phase: plot 0's hand-laid stretch at its last line, every
// brick of the line in the air from the trowel to its place, the lines below laid with their
// mortar, the trowel swapping its look, the raised walls' bricks waiting. Two measures of the
// same second (60 frames):
//
// BM_WallsLogic: one game frame (physics, phases, tweens, the built-in player), headless.
// BM_WallsDrawn: the frame drawn at 1280 x 720, as a share of a 60 Hz frame ("of_60Hz"), with
// its draw calls: the bricks share one mesh and one material, so they draw instanced.
//
// Needs a display for the second; under a virtual one:
//   xvfb-run -a -s "-screen 0 1280x1280x24" build/bench/walls/bench_walls

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <string>

#include "bench/render/FrameMeasure.h"
#include "bench/support/AutoplayedGame.h"
#include "content/plot/HousePlan.h"
#include "content/plot/WallLayout.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// A brick's flight from the trowel to its place lasts a second.
constexpr int kFlightFrames = 60;

// A game played by the built-in player up to the moment the last line of plot 0's wall has
// every brick flying.
class LastLineInFlight {
public:
    LastLineInFlight() : _game("walls") {
        const int lines = static_cast<int>(
            std::round(content::HousePlanOf(0).wallHeight / content::kCourseHeight));
        int inFlight = 0;
        MyUtilites::EventManager::SetEmissionObserver(
            [&inFlight](std::string_view name, const MyUtilites::Payload&) {
                if (name == EventNames::BRICK_IN_STAGE_ALL_PUTT) ++inFlight;
            });
        engine::Engine& engine = _game.GetEngine();
        while (inFlight < lines && engine.GetTime().TimeSinceStart() < 300.0)
            engine.Step(kFrameSeconds);
        MyUtilites::EventManager::SetEmissionObserver(nullptr);
        _reachedAt = engine.GetTime().TimeSinceStart();
    }
    engine::Engine& GetEngine() { return _game.GetEngine(); }
    // Game seconds into the run when the last line took off.
    double ReachedAt() const { return _reachedAt; }

private:
    bench_support::AutoplayedGame _game;
    double _reachedAt = 0.0;
};

void BM_WallsLogic(benchmark::State& state) {
    LastLineInFlight game;
    engine::Engine& engine = game.GetEngine();
    for (auto _ : state)
        engine.Step(kFrameSeconds);
    state.counters["at_s"] = game.ReachedAt();
}
BENCHMARK(BM_WallsLogic)->Iterations(kFlightFrames)->Unit(benchmark::kMicrosecond);

void BM_WallsDrawn(benchmark::State& state) {
    LastLineInFlight game;
    bench_render::MeasureFrames(state, game.GetEngine());
}
BENCHMARK(BM_WallsDrawn)->Iterations(kFlightFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
