// What each phase of the street asks of the GPU: the whole street played headless by the
// built-in player, every frame planned as the window would draw it at 1280 x 720 (no GPU is
// needed), and for each plot's phases the most triangles and draw calls of any of its
// frames, the sun's shadow map included ("triangles", "draw_calls", with the shadow map's
// share in "shadow_triangles" and "shadow_draw_calls"; "frame" is the frame with the most
// triangles). A mid-range phone draws a casual game's frame with at most 150,000 triangles
// and 120 draw calls: "within_budget" is 1 when a phase stays within both.
//
//   build/bench/street/bench_street

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench/street/StreetWalk.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/render/RenderWorld.h"
#include "platform/render/plan/DrawPlan.h"

namespace {

constexpr glm::ivec2 kScreen{1280, 720};
constexpr long kTriangleBudget = 150'000;
constexpr int kDrawCallBudget = 120;

struct PhasePeak {
    render::FrameStats mostTriangles;
    int mostDrawCalls = 0;
    long frame = 0;
};

// The phases in the order the street reaches them, with their peaks.
struct StreetPeaks {
    std::vector<std::string> order;
    std::map<std::string, PhasePeak> peaks;
};

StreetPeaks WalkTheStreet() {
    StreetPeaks street;
    bench_street::StreetWalk walk(kScreen);
    render::DrawPlan plan;
    const render::Lighting lighting;
    engine::Engine& engine = walk.GetEngine();
    while (walk.Step()) {
        const engine::Camera* camera = engine.Cameras().MainCamera();
        if (camera == nullptr) continue;
        const engine::RenderWorld& world = engine::RenderWorld::Of(engine);
        plan.Make(world, *camera, lighting);
        render::FrameStats stats = plan.Stats();
        render::CountParticles(world.Emitters(), stats);
        const std::string phase = walk.Phase();
        auto [found, added] = street.peaks.try_emplace(phase);
        if (added) street.order.push_back(phase);
        PhasePeak& peak = found->second;
        if (added || stats.triangles > peak.mostTriangles.triangles) {
            peak.mostTriangles = stats;
            peak.frame = walk.Frame();
        }
        peak.mostDrawCalls = std::max(peak.mostDrawCalls, stats.drawCalls);
    }
    return street;
}

void ReportPeak(benchmark::State& state, const PhasePeak& peak) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(peak.frame);
    }
    state.counters["triangles"] = static_cast<double>(peak.mostTriangles.triangles);
    state.counters["shadow_triangles"] = static_cast<double>(peak.mostTriangles.shadowTriangles);
    state.counters["draw_calls"] = peak.mostDrawCalls;
    state.counters["shadow_draw_calls"] = peak.mostTriangles.shadowDrawCalls;
    state.counters["frame"] = static_cast<double>(peak.frame);
    state.counters["within_budget"] =
        peak.mostTriangles.triangles <= kTriangleBudget && peak.mostDrawCalls <= kDrawCallBudget;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const StreetPeaks street = WalkTheStreet();
    for (const std::string& phase : street.order) {
        const PhasePeak peak = street.peaks.at(phase);
        benchmark::RegisterBenchmark(("BM_StreetPhase/" + phase).c_str(),
                                     [peak](benchmark::State& state) { ReportPeak(state, peak); })
            ->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
