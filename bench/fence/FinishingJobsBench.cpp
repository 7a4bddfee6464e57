// The busiest frames of the fence and the paving: the tool sweeping over ghosts that pop up
// or receive their flying tiles, with the plots' real scene data. BM_FenceFrame/N and
// BM_TerraceFrame/N build N plots side by side, every one with its ghosts standing and its
// triggers on, and play the first: the time of a frame should not grow with N, since the
// ghosts far from the tool cost nothing (the physics broadphase; no per-frame loop over
// pieces). Each iteration is one frame; once the tool has done every piece, a fresh street
// is laid out, outside the timing.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "construction/fence/FenceComposite.h"
#include "construction/fence/FenceManager.h"
#include "construction/floor/FloorTile.h"
#include "construction/floor/TileArea.h"
#include "content/plot/FenceRound.h"
#include "content/plot/FloorTiles.h"
#include "content/plot/PlotBuilder.h"
#include "core/events/EventManager.h"
#include "input/BaseGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/store/SettingsStore.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Plots stand this far apart along the street, as the level lays them out.
constexpr float kPlotSpacing = 14.0f;
// The tool moves this far a frame: a brisk finger.
constexpr float kToolStep = 0.08f;

// A point `distance` along a closed loop of corners.
glm::vec3 AlongLoop(const std::vector<glm::vec3>& corners, float distance) {
    float length = 0.0f;
    for (size_t i = 0; i < corners.size(); ++i)
        length += glm::distance(corners[i], corners[(i + 1) % corners.size()]);
    distance = std::fmod(distance, length);
    for (size_t i = 0;; ++i) {
        const glm::vec3& a = corners[i % corners.size()];
        const glm::vec3& b = corners[(i + 1) % corners.size()];
        const float edge = glm::distance(a, b);
        if (distance <= edge) return glm::mix(a, b, distance / edge);
        distance -= edge;
    }
}

// Hears the played phase end.
struct Ending {
    void Completed(BuildPhase*) { ++ended; }
    int ended = 0;
};

// N plots with their job laid out; the first one's job is played.
struct Street {
    Ending ending;
    engine::Engine engine;
    std::vector<content::PlotBuilder> builders;
    engine::Transform* tool = nullptr;
    std::function<bool()> done;
};

std::unique_ptr<Street> MakeStreet(int plots) {
    auto street = std::make_unique<Street>();
    street->engine.CreateObject("EventManager").AddComponent<MyUtilites::EventManager>();
    for (int i = 0; i < plots; ++i) {
        engine::GameObject& plot = street->engine.CreateObject("Plot");
        plot.GetTransform().SetPosition({kPlotSpacing * static_cast<float>(i), 0.0f, 0.0f});
        street->builders.emplace_back(plot);
    }
    return street;
}

std::unique_ptr<Street> FenceStreet(int plots) {
    auto street = MakeStreet(plots);
    std::vector<FenceManager*> fences;
    for (content::PlotBuilder& build : street->builders)
        fences.push_back(&content::FenceRound(build, 0));
    // Every fence stands as ghosts, triggers on.
    for (FenceManager* fence : fences) {
        fence->GetGameObject().SetActive(true);
        for (FenceComposite* run :
             fence->GetGameObject().GetComponentsInChildren<FenceComposite>(true)) {
            run->GetGameObject().SetActive(true);
            run->Init();
        }
    }
    FenceManager* played = fences.front();
    played->Init(PhaseCallback::Bind(&street->ending, &Ending::Completed));
    played->_cursor->StopHandler();  // the benchmark moves the tool itself
    street->tool = &played->_cursor->GetTransform();
    street->done = [played] { return played->Complete(); };
    return street;
}

std::unique_ptr<Street> TerraceStreet(int plots) {
    auto street = MakeStreet(plots);
    std::vector<TileArea*> terraces;
    for (content::PlotBuilder& build : street->builders) {
        BuildPhase& paving = content::FloorTiles(build, 2);
        paving.GetGameObject().SetActive(true);
        terraces.push_back(static_cast<TileArea*>(paving._nodes.back()));
    }
    for (TileArea* terrace : terraces) {
        terrace->GetGameObject().SetActive(true);
        for (FloorTile* tile : terrace->GetGameObject().GetComponentsInChildren<FloorTile>())
            tile->Collider()->SetEnabled(true);
    }
    TileArea* played = terraces.front();
    played->Init(PhaseCallback::Bind(&street->ending, &Ending::Completed));
    street->engine.Step(0.4f);  // the cart grows in
    played->_cursor->StopHandler();
    street->tool = &played->_cursor->GetTransform();
    street->done = [played] {
        for (const FloorTile* tile : played->Tiles()) {
            if (tile->Collider()->Enabled()) return false;
        }
        return true;
    };
    return street;
}

// The phases read and write the settings store: a real one, in a folder of its own.
class BenchStore {
public:
    BenchStore()
        : _path(std::filesystem::temp_directory_path() /
                ("bench_fence_" + std::to_string(::getpid()))),
          _store((std::filesystem::create_directories(_path),
                  platform::SettingsStore::Open(_path / "settings.sqlite"))),
          _installed(*_store) {}
    ~BenchStore() { std::filesystem::remove_all(_path); }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

private:
    std::filesystem::path _path;
    std::unique_ptr<platform::SettingsStore> _store;
    platform::ScopedSettings _installed;
};

void PlayFrames(benchmark::State& state, std::unique_ptr<Street> (*make)(int),
                const std::vector<glm::vec3>& loop) {
    const BenchStore store;
    const int plots = static_cast<int>(state.range(0));
    std::unique_ptr<Street> street = make(plots);
    float travelled = 0.0f;
    for (auto _ : state) {
        if (street->done()) {
            state.PauseTiming();
            street.reset();  // one event bus at a time
            street = make(plots);
            travelled = 0.0f;
            state.ResumeTiming();
        }
        travelled += kToolStep;
        street->tool->SetPosition(AlongLoop(loop, travelled));
        street->engine.Step(kFrame);
    }
}

void BM_FenceFrame(benchmark::State& state) {
    // Round the plot along the fence line.
    PlayFrames(state, FenceStreet, {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}});
}
BENCHMARK(BM_FenceFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_TerraceFrame(benchmark::State& state) {
    // Along the terrace's three rows behind the house, and back.
    PlayFrames(
        state, TerraceStreet,
        {{-3, 0, 3.5f}, {3, 0, 3.5f}, {3, 0, 4.0f}, {-3, 0, 4.0f}, {-3, 0, 4.5f}, {3, 0, 4.5f}});
}
BENCHMARK(BM_TerraceFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
