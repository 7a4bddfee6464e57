// The tracker's costs as a backlog grows: tracking one event, the debounced rewrite of the
// whole queue, and the request body that carries it.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/store/SettingsStore.h"
#include "sdk/core/Korvex.h"
#include "sdk/core/Runtime.h"
#include "sdk/tarvel/Tarvel.h"
#include "sdk/tarvel/TarvelApi.h"
#include "sdk/tarvel/TarvelStorage.h"

namespace {

using KorvexSdk::Core::Json;
using KorvexSdk::Tarvel::TarvelApi;
using KorvexSdk::Tarvel::TarvelStorage;
using KorvexSdk::Tarvel::Data::EventData;

const Json& TypicalParams() {
    static const Json params = {{"level", 3}, {"phase", "walls"}, {"seconds", 12.5}};
    return params;
}

// An SDK on a real store file in a temporary folder, with a stepped scheduler that only
// moves when told to. No service is configured, so nothing goes out.
class BenchSdk {
public:
    BenchSdk()
        : _folder(std::filesystem::temp_directory_path() /
                  ("domvale-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(_folder);
        _store = platform::SettingsStore::Open(_folder / "settings.db");
        _settings = std::make_unique<platform::ScopedSettings>(*_store);
        Restart();
    }
    ~BenchSdk() {
        End();
        _settings.reset();
        _store.reset();
        std::filesystem::remove_all(_folder);
    }

    // A fresh SDK with empty queues.
    void Restart() {
        End();
        _scheduler = std::make_unique<KorvexSdk::Core::Scheduler>();
        _runtime = std::make_unique<KorvexSdk::Core::ScopedRuntime>(*_scheduler, _clock, _http);
    }

    void StartTracker() {
        auto initialize = KorvexSdk::Core::Korvex::Initialize({});
        while (!initialize.IsDone()) {
            _http.WaitUntilIdle(std::chrono::seconds(5));
            _scheduler->Update(_scheduler->NowMs() + 100);
        }
        KorvexSdk::Tarvel::Tarvel::Initialize();
    }

    void FillQueue(int64_t events) {
        for (int64_t i = 0; i < events; ++i) {
            TarvelStorage::PushEvent(std::to_string(i), {"phase_finished", TypicalParams(), i});
        }
    }

private:
    void End() {
        _runtime.reset();
        _scheduler.reset();
        KorvexSdk::Tarvel::Tarvel::ResetForTests();
        KorvexSdk::Core::Korvex::ResetForTests();
    }

    std::filesystem::path _folder;
    std::unique_ptr<platform::SettingsStore> _store;
    std::unique_ptr<platform::ScopedSettings> _settings;
    KorvexSdk::Core::SystemClock _clock;
    platform::HttpClient _http;
    std::unique_ptr<KorvexSdk::Core::Scheduler> _scheduler;
    std::unique_ptr<KorvexSdk::Core::ScopedRuntime> _runtime;
};

// One call of the game's analytics path: queue the event, count it, request both saves.
void BM_TrackEvent(benchmark::State& state) {
    BenchSdk sdk;
    sdk.StartTracker();
    int64_t tracked = 0;
    for (auto _ : state) {
        KorvexSdk::Tarvel::Tarvel::TrackEvent("phase_finished", TypicalParams());
        // Keep the backlog and the pending saves bounded across many iterations.
        if (++tracked % 20'000 == 0) {
            state.PauseTiming();
            sdk.Restart();
            sdk.StartTracker();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TrackEvent);

// What each debounced save of the events queue does: serialise all of it and store it.
void BM_EventsQueueRewrite(benchmark::State& state) {
    BenchSdk sdk;
    sdk.FillQueue(state.range(0));
    for (auto _ : state) {
        TarvelStorage::WriteEvents();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventsQueueRewrite)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The body of one delivery request for the whole backlog, as compact JSON text.
void BM_EventsRequestBody(benchmark::State& state) {
    BenchSdk sdk;
    std::vector<EventData> events;
    for (int64_t i = 0; i < state.range(0); ++i) {
        events.push_back({"phase_finished", TypicalParams(), i});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(KorvexSdk::Core::CompactText(TarvelApi::EventsBody(events)));
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventsRequestBody)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
