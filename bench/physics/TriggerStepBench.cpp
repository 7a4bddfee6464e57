// One tool moving over a field of trigger spheres: the cost of a physics step should follow
// the spheres near the tool, not the size of the field. Each run lays a square grid of
// spheres (one diameter apart, as coverage grids are) and sweeps the tool across its middle.
// BM_TriggerStep/N/R: N spheres, tool radius R tenths of a unit. With R fixed, the time
// should stay flat as N grows a hundredfold; with N fixed, it should grow with the contacts
// per step as R grows. BM_ScanEverySphere is the peer without a broadphase: the same tool
// tested against every sphere each step.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace {

using engine::Engine;
using engine::GameObject;

constexpr float kSphereRadius = 0.1f;
constexpr float kSpacing = 2.0f * kSphereRadius;
constexpr float kStep = 0.02f;

// Counts the contacts the tool hears, so the work cannot be optimised away.
class ContactCounter : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider&) override { ++contacts; }
    void OnTriggerStay(engine::Collider&) override { ++contacts; }
    long contacts = 0;
};

int SideOf(int64_t spheres) {
    return static_cast<int>(std::lround(std::sqrt(static_cast<double>(spheres))));
}

// Back and forth over a 4-unit stretch through the middle of the field.
glm::vec3 ToolPosition(int side, int frame) {
    const float middle = kSpacing * static_cast<float>(side) * 0.5f;
    const float phase = static_cast<float>(frame % 200) / 100.0f;
    const float along = phase < 1.0f ? phase : 2.0f - phase;
    return {middle - 2.0f + 4.0f * along, 0.0f, middle};
}

void BM_TriggerStep(benchmark::State& state) {
    const int side = SideOf(state.range(0));
    const float toolRadius = static_cast<float>(state.range(1)) / 10.0f;
    Engine engine;
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            GameObject& piece = engine.CreateObject("piece");
            piece.GetTransform().SetPosition(
                {kSpacing * static_cast<float>(i), 0.0f, kSpacing * static_cast<float>(j)});
            auto& sphere = piece.AddComponent<engine::SphereCollider>();
            sphere.SetRadius(kSphereRadius);
            sphere.SetIsTrigger(true);
        }
    }
    GameObject& tool = engine.CreateObject("tool");
    tool.AddComponent<engine::SphereCollider>().SetRadius(toolRadius);
    tool.AddComponent<engine::Rigidbody>();
    auto& counter = tool.AddComponent<ContactCounter>();

    int frame = 0;
    const auto moveAndStep = [&] {
        tool.GetTransform().SetPosition(ToolPosition(side, frame++));
        engine.Step(kStep);
    };
    for (int i = 0; i < 400; ++i)
        moveAndStep();  // the grid cells along the path exist from here on

    counter.contacts = 0;
    for (auto _ : state)
        moveAndStep();
    state.counters["spheres"] = static_cast<double>(side * side);
    state.counters["contacts_per_step"] =
        static_cast<double>(counter.contacts) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_TriggerStep)
    ->ArgNames({"spheres", "tool_tenths"})
    ->Args({500, 4})
    ->Args({5000, 4})
    ->Args({50000, 4})
    ->Args({50000, 8})
    ->Args({50000, 16})
    ->Unit(benchmark::kMicrosecond);

void BM_ScanEverySphere(benchmark::State& state) {
    const int side = SideOf(state.range(0));
    std::vector<glm::vec3> spheres;
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j)
            spheres.push_back(
                {kSpacing * static_cast<float>(i), 0.0f, kSpacing * static_cast<float>(j)});
    }
    const float reach = 0.4f + kSphereRadius;
    int frame = 0;
    long contacts = 0;
    for (auto _ : state) {
        const glm::vec3 tool = ToolPosition(side, frame++);
        for (const glm::vec3& sphere : spheres) {
            const glm::vec3 d = sphere - tool;
            contacts += glm::dot(d, d) <= reach * reach ? 1 : 0;
        }
        benchmark::DoNotOptimize(contacts);
    }
    state.counters["spheres"] = static_cast<double>(spheres.size());
}

BENCHMARK(BM_ScanEverySphere)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
