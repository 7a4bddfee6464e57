// What a frame costs to draw at 1280 x 720, as a share of a 60 Hz frame (16.7 ms): the
// counter "of_60Hz" below 1 means the scene draws at 60 frames a second. A frame is the 3D
// world and the interface drawn into the window and presented, waited for until the GPU (or
// Mesa's software rasteriser) is done.
//
// BM_GameScene: the game as --autoplay plays it, five seconds in, with all three plots
// shown (the saved level is the last) and the foundation's props out.
// BM_InstancedBoxes/N: N boxes sharing a mesh and a material on a ground plane, all in view:
// batching keeps it to a few draw calls ("draw_calls") however many boxes there are.
//
// Needs a display; under a virtual one:
//   xvfb-run -a -s "-screen 0 1280x1280x24" build/bench/render/bench_render

#include <benchmark/benchmark.h>

#include <chrono>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>

#include "app/PlayRun.h"
#include "app/StoreLocation.h"
#include "bench/render/FrameMeasure.h"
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

void BM_InstancedBoxes(benchmark::State& state) {
    engine::Engine engine;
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
    const int count = static_cast<int>(state.range(0));
    const int side = 100;
    for (int i = 0; i < count; ++i) {
        add(box, brick,
            {static_cast<float>(i % side) * 0.45f - 22.0f,
             0.125f + static_cast<float>(i / (side * 10)) * 0.3f,
             static_cast<float>(i / side % 10) * 0.6f - 3.0f});
    }
    engine.Step(1.0f / 60.0f);
    MeasureFrames(state, engine);
}
BENCHMARK(BM_InstancedBoxes)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
