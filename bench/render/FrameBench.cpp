// What a frame costs to draw at 1280 x 720, as a share of a 60 Hz frame (16.7 ms): the
// counter "of_60Hz" below 1 means the scene draws at 60 frames a second. A frame is the 3D
// world and the interface drawn into the window and presented, waited for until the GPU (or
// Mesa's software rasteriser) is done.
//
// BM_GameScene: the game as --autoplay plays it, five seconds in, with all three plots
// shown (the saved level is the last) and the foundation's props out.
// BM_InstancedBoxes/N: N boxes sharing a mesh and a material on a ground plane, all in view:
// batching keeps it to a few draw calls ("draw_calls") however many boxes there are.
// BM_StreetPhase/PHASE: the whole street played by the built-in player, every half second
// of game time a frame drawn a few times over (the quickest counts); per plot and phase the
// one of those frames with the most triangles ("frame_ms", with its "triangles" and
// "draw_calls"), and "of_boxes", its share of the frame of 1,000 instanced boxes drawn in
// the same run (at most 1 is the goal).
//
// Needs a display; under a virtual one:
//   xvfb-run -a -s "-screen 0 1280x1280x24" build/bench/render/bench_render

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayRun.h"
#include "app/StoreLocation.h"
#include "bench/render/FrameMeasure.h"
#include "bench/street/StreetWalk.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"
#include "platform/engine/render/Shaders.h"
#include "platform/store/SettingsStore.h"

namespace {

using bench_render::kFrame;
using bench_render::MeasureFrames;

void BM_GameScene(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("domvale-bench-render-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    {
        // The last plot is the saved level, so every plot stands in the level.
        auto store = platform::SettingsStore::Open(app::StoreFileIn(data));
        store->SetInt("CurrentLevel", 2);
    }
    {
        app::PlayOptions options;
        options.dataDir = data;
        options.autoplay = true;
        app::PlayRun run(options);
        engine::Engine& engine = run.GetEngine();
        engine.Cameras().GetScreen().SetSize(kFrame.x, kFrame.y);
        while (engine.GetTime().TimeSinceStart() < 5.0)
            engine.Step(1.0f / 60.0f);
        MeasureFrames(state, engine);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameScene)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The instanced boxes' scene: a camera over a ground plane and `count` boxes in view.
void BuildBoxes(engine::Engine& engine, int count) {
    engine::GameObject& camera = engine.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0.0f, 14.0f, -26.0f});
    camera.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(30.0f, 0.0f, 0.0f))));
    camera.AddComponent<engine::Camera>();

    const auto add = [&engine](std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material, glm::vec3 at) {
        engine::GameObject& object = engine.CreateObject("Shape");
        object.GetTransform().SetPosition(at);
        auto& shape = object.AddComponent<engine::MeshRenderer>();
        shape.SetSharedMesh(std::move(mesh));
        shape.SetSharedMaterial(std::move(material));
    };
    auto ground = std::make_shared<engine::Material>(std::string(engine::shaders::kStandard));
    ground->SetMainColor({0.45f, 0.75f, 0.35f, 1.0f});
    add(engine::PlaneMesh({80.0f, 80.0f}), ground, {0.0f, 0.0f, 0.0f});

    auto brick = std::make_shared<engine::Material>(std::string(engine::shaders::kStandard));
    brick->SetMainColor({0.85f, 0.45f, 0.3f, 1.0f});
    const auto box = engine::BoxMesh({0.4f, 0.25f, 0.2f});
    const int side = 100;
    for (int i = 0; i < count; ++i) {
        add(box, brick,
            {static_cast<float>(i % side) * 0.45f - 22.0f,
             0.125f + static_cast<float>(i / (side * 10)) * 0.3f,
             static_cast<float>(i / side % 10) * 0.6f - 3.0f});
    }
    engine.Step(1.0f / 60.0f);
}

void BM_InstancedBoxes(benchmark::State& state) {
    engine::Engine engine;
    BuildBoxes(engine, static_cast<int>(state.range(0)));
    MeasureFrames(state, engine);
}
BENCHMARK(BM_InstancedBoxes)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The quickest of `times` drawings of the engine's frame as it stands, in milliseconds: on a
// shared machine the quickest is the one least held up by others.
double DrawnMs(engine::Engine& engine, int times) {
    const glm::ivec2 drawable = bench_render::GetDisplay().window.DrawableSize();
    engine.Cameras().GetScreen().SetSize(drawable.x, drawable.y);
    double quickest = 0.0;
    for (int i = 0; i < times; ++i) {
        const auto start = std::chrono::steady_clock::now();
        bench_render::DrawFrame(engine);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        quickest = i == 0 ? ms : std::min(quickest, ms);
    }
    return quickest;
}

constexpr int kDrawsPerSample = 3;

struct PhaseFrame {
    double ms = 0.0;
    render::FrameStats stats;
};

// Per phase in the order the street reaches them, the sampled frame with the most triangles.
std::vector<std::pair<std::string, PhaseFrame>> WalkTheStreet() {
    std::vector<std::pair<std::string, PhaseFrame>> phases;
    bench_street::StreetWalk walk(bench_render::kFrame);
    constexpr long kEvery = 30;  // frames: twice a game second
    while (walk.Step()) {
        if (walk.Frame() % kEvery != 0) continue;
        const double ms = DrawnMs(walk.GetEngine(), kDrawsPerSample);
        const render::FrameStats& stats = bench_render::GetDisplay().world.Stats();
        const std::string phase = walk.Phase();
        auto found = std::find_if(phases.begin(), phases.end(),
                                  [&phase](const auto& entry) { return entry.first == phase; });
        if (found == phases.end()) {
            phases.push_back({phase, {ms, stats}});
        } else if (stats.triangles > found->second.stats.triangles) {
            found->second = {ms, stats};
        }
    }
    return phases;
}

void ReportPhase(benchmark::State& state, const PhaseFrame& frame, double boxesMs) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame.ms);
    }
    state.counters["frame_ms"] = frame.ms;
    state.counters["of_boxes"] = frame.ms / boxesMs;
    state.counters["triangles"] = static_cast<double>(frame.stats.triangles);
    state.counters["draw_calls"] = frame.stats.drawCalls;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The boxes' frame in this run is what every phase's frame is held against.
    double boxesMs = 0.0;
    {
        engine::Engine boxes;
        BuildBoxes(boxes, 1000);
        DrawnMs(boxes, kDrawsPerSample);  // the first drawing uploads the meshes
        boxesMs = DrawnMs(boxes, 20);
    }
    for (const auto& [phase, frame] : WalkTheStreet()) {
        benchmark::RegisterBenchmark(
            ("BM_StreetPhase/" + phase).c_str(),
            [frame, boxesMs](benchmark::State& state) { ReportPhase(state, frame, boxesMs); })
            ->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
