// A frame of mowing on lawns of 1,000, 10,000 and 100,000 tufts. The lawn's tufts stand as
// thickly on each (so a bigger lawn is a wider one), and the mower drives a circle through
// the middle, cutting as it goes: the frame's cost should follow the tufts near the mower,
// not the size of the lawn. Each frame is a whole engine step: physics with the mower's
// trigger contacts, the mower's heading and spray, the tufts it cuts and their count.
// The tufts under the mower's circle grow back after every lap (outside the timing), so
// every lap mows fresh grass.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "content/PhysicsSettings.h"
#include "core/events/EventManager.h"
#include "garden/Grass.h"
#include "garden/LawnMower.h"
#include "garden/TileGrass.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"
#include "platform/store/SettingsStore.h"

namespace {

constexpr float kTuftsPerSquareMetre = 350.0f;
constexpr float kFrame = 1.0f / 60.0f;
// Fits inside the smallest lawn, so the mower always drives through grass.
constexpr float kLapRadius = 0.55f;
constexpr int kFramesPerLap = 240;

engine::Prefab Tuft(std::shared_ptr<engine::Mesh> mesh,
                    std::shared_ptr<engine::Material> material) {
    return {"Tuft", [mesh, material](engine::GameObject& root) {
                auto& renderer = root.AddComponent<engine::MeshRenderer>();
                renderer.SetSharedMesh(mesh);
                renderer.SetSharedMaterial(material);
                auto& trigger = root.AddComponent<engine::SphereCollider>();
                trigger.SetIsTrigger(true);
                trigger.SetRadius(0.05f);
                root.AddComponent<Grass>();
            }};
}

void BM_MowingFrame(benchmark::State& state) {
    const auto tufts = static_cast<int>(state.range(0));
    // Phases read the settings store as they start: a real one, in a folder of its own.
    const auto folder =
        std::filesystem::temp_directory_path() / ("bench_garden_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto store = platform::SettingsStore::Open(folder / "settings.sqlite");
    const platform::ScopedSettings installed(*store);
    engine::Engine engine;
    engine.Physics().SetCellSize(content::kPhysicsCellSize);
    engine.CreateObject("EventManager").AddComponent<MyUtilites::EventManager>();
    const float side = std::sqrt(static_cast<float>(tufts) / kTuftsPerSquareMetre);

    engine::GameObject& lawn = engine.CreateObject("Lawn");
    lawn.SetActive(false);
    auto& phase = lawn.AddComponent<TileGrass>();
    phase._prefGrass = Tuft(engine::ConeMesh(0.02f, 0.3f, 5), std::make_shared<engine::Material>());
    phase._countgenerate = tufts;
    phase._pointAnchorRandom = &lawn.GetTransform();
    phase._sizeGenerate = {side, 0.0f, side};
    // The lawn never counts as mowed here, however often it grows back.
    phase._normPercentCompleteGrass = 1e9f;
    engine::Random scatter(5);
    phase.GenerateGrasses(scatter);

    engine::GameObject& mowerObject = engine.CreateObject("Mower", &lawn.GetTransform());
    mowerObject.AddComponent<engine::Rigidbody>();
    auto& reach = mowerObject.AddComponent<engine::SphereCollider>();
    reach.SetIsTrigger(true);
    reach.SetRadius(0.26f);
    auto& mower = mowerObject.AddComponent<LawnMower>();
    mower._capacityStack = 8;
    mower._timeAdditional = 0.25f;
    mower._timeFading = kFrame;
    phase.Init(PhaseCallback());
    // The phase's first steps take every tuft's trigger into the physics once; the frames
    // after are the mowing.
    for (int i = 0; i < 3; ++i)
        engine.Step(kFrame);

    std::vector<engine::GameObject*> underTheLap;
    for (Grass* grass : phase.Grasses()) {
        const glm::vec3 at = grass->GetTransform().Position();
        const float fromCentre = std::sqrt(at.x * at.x + at.z * at.z);
        if (std::abs(fromCentre - kLapRadius) < 0.35f)
            underTheLap.push_back(&grass->GetGameObject());
    }

    long frame = 0;
    long cut = 0;
    for (auto _ : state) {
        if (frame > 0 && frame % kFramesPerLap == 0) {
            state.PauseTiming();
            for (engine::GameObject* tuft : underTheLap) {
                if (!tuft->ActiveSelf()) {
                    tuft->SetActive(true);
                    tuft->GetComponent<Grass>()->EnableCollider(true);
                    ++cut;
                }
            }
            state.ResumeTiming();
        }
        const float angle = 6.2831853f * static_cast<float>(frame % kFramesPerLap) /
                            static_cast<float>(kFramesPerLap);
        mowerObject.GetTransform().SetPosition(
            {kLapRadius * std::cos(angle), 0.0f, kLapRadius * std::sin(angle)});
        engine.Step(kFrame);
        ++frame;
    }
    std::filesystem::remove_all(folder);
    state.counters["tufts"] = static_cast<double>(tufts);
    state.counters["cut_per_lap"] =
        static_cast<double>(cut) / static_cast<double>(std::max(1L, frame / kFramesPerLap - 1));
}

BENCHMARK(BM_MowingFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
