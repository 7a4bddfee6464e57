// What the roof costs a frame, in the real game as --autoplay plays the first plot, drawn at
// 1280 x 720 into a window and waited for until the GPU (or Mesa's software rasteriser) is
// done. "of_60Hz" below 1 means 60 frames a second.
//
// BM_PaintingFrame: a frame while the tool rubs the paint on: the game's step (the tool's
// ray, the brush's disc of the largest radius the roofs use, the coverage grid's triggers
// under the sweep) and the drawing, which uploads the texture's changed rectangle only.
// "upload_px" is the pixels sent a frame, against "texture_px" for the whole texture.
// BM_RoofPhaseFrame: a frame of the roof being assembled, ghosts and pieces in view.
//
// Needs a display; under a virtual one:
//   xvfb-run -a -s "-screen 0 1280x1280x24" build/bench/roof/bench_roof

#include <benchmark/benchmark.h>

#include "bench/render/FrameMeasure.h"
#include "bench/support/AutoplayedGame.h"
#include "construction/roof/PaintingCollision.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"

namespace {

using bench_render::GetDisplay;

constexpr float kStep = 1.0f / 60.0f;

// Hears the event the run waits for.
class Waiter : public engine::Component {
public:
    void Listen(std::string_view name) {
        MyUtilites::EventManager::StartListening(name, MyUtilites::Listen(this, &Waiter::Heard));
    }
    void Heard(const MyUtilites::Payload&) { heard = true; }
    bool heard = false;
};

// The first plot of a fresh game under --autoplay, stepped until `event` goes out.
class RoofRun {
public:
    explicit RoofRun(std::string_view event) : _game("roof") {
        engine::Engine& engine = _game.GetEngine();
        engine.Cameras().GetScreen().SetSize(bench_render::kFrame.x, bench_render::kFrame.y);
        Waiter* waiter = nullptr;
        while ((waiter == nullptr || !waiter->heard) && engine.GetTime().TimeSinceStart() < 120.0) {
            engine.Step(kStep);
            if (waiter == nullptr && engine.FindObject("EventManager") != nullptr) {
                engine::GameObject& object = engine.CreateObject("Bench Waiter");
                engine.DontDestroyOnLoad(object);
                waiter = &object.AddComponent<Waiter>();
                waiter->Listen(event);
            }
        }
    }
    engine::Engine& GetEngine() { return _game.GetEngine(); }

private:
    bench_support::AutoplayedGame _game;
};

void BM_PaintingFrame(benchmark::State& state) {
    RoofRun run(EventNames::SELECTED_COLOR);
    engine::Engine& engine = run.GetEngine();
    const PaintingCollision* paint = engine.FindObjectOfType<PaintingCollision>();
    // The menu's report comes a moment before the finger is back on the roof.
    for (int i = 0; i < 30; ++i)
        engine.Step(kStep);
    bench_render::DrawFrame(engine);  // the whole texture goes up once, before the measure
    const long uploadedBefore = GetDisplay().world.Textures().UploadedPixels();
    bench_render::MeasurePlayedFrames(state, engine, kStep);
    state.counters["upload_px"] = benchmark::Counter(
        static_cast<double>(GetDisplay().world.Textures().UploadedPixels() - uploadedBefore),
        benchmark::Counter::kAvgIterations);
    if (paint != nullptr && paint->Texture() != nullptr) {
        state.counters["texture_px"] = paint->Texture()->Width() * paint->Texture()->Height();
    }
}
// The painting lasts a few seconds of play: measure frames within it.
BENCHMARK(BM_PaintingFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);

void BM_RoofPhaseFrame(benchmark::State& state) {
    RoofRun run(EventNames::ROOF_PIECE_COMPLETE);
    bench_render::MeasureFrames(state, run.GetEngine());
}
BENCHMARK(BM_RoofPhaseFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
