// The event bus against its peers, for 1, 10 and 100 listeners: a raw loop over
// std::function, and boost::signals2. Each iteration is one emission reaching every listener.
#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>
#include <functional>
#include <memory>
#include <vector>

#include "core/events/EventManager.h"
#include "platform/engine/Engine.h"

namespace {

class Counter : public engine::Component {
public:
    void OnEvent(const MyUtilites::Payload& payload) {
        total += static_cast<double>(payload.Number().value_or(0.0f));
    }
    double total = 0.0;
};

void EventManagerEmit(benchmark::State& state) {
    engine::Engine engine;
    engine.CreateObject("EventManager").AddComponent<MyUtilites::EventManager>();
    std::vector<Counter*> counters;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto& counter = engine.CreateObject("listener").AddComponent<Counter>();
        MyUtilites::EventManager::StartListening("CHANGE_PROGRESS_WATER",
                                                 MyUtilites::Listen(&counter, &Counter::OnEvent));
        counters.push_back(&counter);
    }
    for (auto _ : state) {
        MyUtilites::EventManager::EmitEvent("CHANGE_PROGRESS_WATER", 0.5f);
    }
    benchmark::DoNotOptimize(counters.front()->total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void StdFunctionLoop(benchmark::State& state) {
    std::vector<double> totals(static_cast<size_t>(state.range(0)));
    std::vector<std::function<void(float)>> listeners;
    for (double& total : totals) {
        listeners.emplace_back([&total](float value) { total += static_cast<double>(value); });
    }
    for (auto _ : state) {
        for (const auto& listener : listeners)
            listener(0.5f);
    }
    benchmark::DoNotOptimize(totals.front());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BoostSignals2(benchmark::State& state) {
    std::vector<double> totals(static_cast<size_t>(state.range(0)));
    boost::signals2::signal<void(float)> signal;
    for (double& total : totals) {
        signal.connect([&total](float value) { total += static_cast<double>(value); });
    }
    for (auto _ : state)
        signal(0.5f);
    benchmark::DoNotOptimize(totals.front());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(EventManagerEmit)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(StdFunctionLoop)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BoostSignals2)->Arg(1)->Arg(10)->Arg(100);

BENCHMARK_MAIN();
