// The event bus against its peers, for 1, 10 and 100 listeners: a plain loop over
// std::function, and boost::signals2. Each iteration is one emission reaching every listener.
// Every peer delivers what the bus delivers, to the same listeners: a payload carrying a
// number, made anew for each emission, handed to the same handler of the same engine
// components, so that what differs is only what the bus adds (finding the channel, the
// snapshot, skipping destroyed owners).
// The game's event names are constants, whose table key the compiler works out; the bus is
// timed with a name it learns only at run time as well.
// BusAgainstPlainLoop times the bus and the plain loop by turns, in short batches within
// one run, so that a busy machine slows both alike, and reports their ratio (the goal: 1.5
// or less at 10 listeners).
#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/EventManager.h"
#include "platform/engine/Engine.h"

namespace {

using MyUtilites::EventManager;
using MyUtilites::Payload;

constexpr std::string_view kEventName = "CHANGE_PROGRESS_WATER";
constexpr float kProgress = 0.5f;

class Counter : public engine::Component {
public:
    void OnEvent(const Payload& payload) {
        total += static_cast<double>(payload.Number().value_or(0.0f));
    }
    double total = 0.0;
};

// An engine with the bus and `count` listeners of `name`.
class BusWithListeners {
public:
    BusWithListeners(std::string_view name, int64_t count) {
        _engine.CreateObject("EventManager").AddComponent<EventManager>();
        for (int64_t i = 0; i < count; ++i) {
            auto& counter = _engine.CreateObject("listener").AddComponent<Counter>();
            EventManager::StartListening(name, MyUtilites::Listen(&counter, &Counter::OnEvent));
            _counters.push_back(&counter);
        }
    }
    const std::vector<Counter*>& Counters() const { return _counters; }
    double FirstTotal() const { return _counters.front()->total; }

private:
    engine::Engine _engine;
    std::vector<Counter*> _counters;
};

// The same listeners as std::functions, called in a plain loop.
std::vector<std::function<void(const Payload&)>> PlainListeners(const BusWithListeners& bus) {
    std::vector<std::function<void(const Payload&)>> listeners;
    for (Counter* counter : bus.Counters()) {
        listeners.emplace_back([counter](const Payload& payload) { counter->OnEvent(payload); });
    }
    return listeners;
}

void CallPlainLoop(const std::vector<std::function<void(const Payload&)>>& listeners) {
    const Payload payload(kProgress);
    for (const auto& listener : listeners)
        listener(payload);
}

void EventManagerEmit(benchmark::State& state) {
    const BusWithListeners bus(kEventName, state.range(0));
    for (auto _ : state)
        EventManager::EmitEvent(kEventName, kProgress);
    benchmark::DoNotOptimize(bus.FirstTotal());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void EventManagerEmitRuntimeName(benchmark::State& state) {
    const std::string name(kEventName);
    const BusWithListeners bus(name, state.range(0));
    for (auto _ : state) {
        std::string_view emitted = name;
        benchmark::DoNotOptimize(emitted);
        EventManager::EmitEvent(emitted, kProgress);
    }
    benchmark::DoNotOptimize(bus.FirstTotal());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void StdFunctionLoop(benchmark::State& state) {
    const BusWithListeners bus(kEventName, state.range(0));
    const auto listeners = PlainListeners(bus);
    for (auto _ : state)
        CallPlainLoop(listeners);
    benchmark::DoNotOptimize(bus.FirstTotal());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BoostSignals2(benchmark::State& state) {
    const BusWithListeners bus(kEventName, state.range(0));
    boost::signals2::signal<void(const Payload&)> signal;
    for (Counter* counter : bus.Counters()) {
        signal.connect([counter](const Payload& payload) { counter->OnEvent(payload); });
    }
    for (auto _ : state)
        signal(Payload(kProgress));
    benchmark::DoNotOptimize(bus.FirstTotal());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Nanoseconds per call of `emit`, the mean of a batch of calls.
template <class Emit>
double NanosecondsEach(int calls, Emit&& emit) {
    const auto began = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        emit();
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - began;
    return spent.count() / calls;
}

void BusAgainstPlainLoop(benchmark::State& state) {
    constexpr int kBatch = 2000;
    const BusWithListeners bus(kEventName, state.range(0));
    const auto listeners = PlainListeners(bus);
    double busNanoseconds = 0.0;
    double loopNanoseconds = 0.0;
    for (auto _ : state) {
        const double busEach =
            NanosecondsEach(kBatch, [] { EventManager::EmitEvent(kEventName, kProgress); });
        const double loopEach = NanosecondsEach(kBatch, [&] { CallPlainLoop(listeners); });
        busNanoseconds += busEach;
        loopNanoseconds += loopEach;
        state.SetIterationTime((busEach + loopEach) * kBatch * 1e-9);
    }
    benchmark::DoNotOptimize(bus.FirstTotal());
    const auto runs = static_cast<double>(state.iterations());
    state.counters["bus_ns"] = busNanoseconds / runs;
    state.counters["plain_loop_ns"] = loopNanoseconds / runs;
    state.counters["bus_to_loop"] = busNanoseconds / loopNanoseconds;
}

}  // namespace

BENCHMARK(EventManagerEmit)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(EventManagerEmitRuntimeName)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(StdFunctionLoop)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BoostSignals2)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BusAgainstPlainLoop)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
