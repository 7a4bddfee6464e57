// The event bus against its peers, for 1, 10 and 100 listeners: a raw loop over
// std::function, and boost::signals2. Each iteration is one emission reaching every listener.
// The game's event names are constants, whose table key the compiler works out; the bus is
// timed with a name it learns only at run time as well.
#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/EventManager.h"
#include "platform/engine/Engine.h"

namespace {

constexpr std::string_view kEventName = "CHANGE_PROGRESS_WATER";

class Counter : public engine::Component {
public:
    void OnEvent(const MyUtilites::Payload& payload) {
        total += static_cast<double>(payload.Number().value_or(0.0f));
    }
    double total = 0.0;
};

// An engine with the bus and `count` listeners of `name`.
class BusWithListeners {
public:
    BusWithListeners(std::string_view name, int64_t count) {
        _engine.CreateObject("EventManager").AddComponent<MyUtilites::EventManager>();
        for (int64_t i = 0; i < count; ++i) {
            auto& counter = _engine.CreateObject("listener").AddComponent<Counter>();
            MyUtilites::EventManager::StartListening(
                name, MyUtilites::Listen(&counter, &Counter::OnEvent));
            _first = _first != nullptr ? _first : &counter;
        }
    }
    double FirstTotal() const { return _first->total; }

private:
    engine::Engine _engine;
    Counter* _first = nullptr;
};

void EventManagerEmit(benchmark::State& state) {
    const BusWithListeners bus(kEventName, state.range(0));
    for (auto _ : state)
        MyUtilites::EventManager::EmitEvent(kEventName, 0.5f);
    benchmark::DoNotOptimize(bus.FirstTotal());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void EventManagerEmitRuntimeName(benchmark::State& state) {
    const std::string name(kEventName);
    const BusWithListeners bus(name, state.range(0));
    for (auto _ : state) {
        std::string_view emitted = name;
        benchmark::DoNotOptimize(emitted);
        MyUtilites::EventManager::EmitEvent(emitted, 0.5f);
    }
    benchmark::DoNotOptimize(bus.FirstTotal());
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
BENCHMARK(EventManagerEmitRuntimeName)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(StdFunctionLoop)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BoostSignals2)->Arg(1)->Arg(10)->Arg(100);

BENCHMARK_MAIN();
