// The tracker's costs as a backlog grows: tracking one event, the frames of a game with a
// long backlog beside a plain serialisation of the same queue, and a request body.

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/SettingsStore.h"
#include "sdk/core/Korvex.h"
#include "sdk/core/Runtime.h"
#include "sdk/tarvel/Tarvel.h"
#include "sdk/tarvel/TarvelApi.h"
#include "sdk/tarvel/TarvelDocuments.h"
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
        // The saves the filling asked for run, and their document is stored, before timing.
        _scheduler->Update(_scheduler->NowMs() + 1000);
        KorvexSdk::Core::Korvex::SavePendingDocuments();
    }

private:
    void End() {
        _runtime.reset();
        _scheduler.reset();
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

// The peer of the frame below: what one save of the events queue costs when the whole
// document is serialised and stored on the main thread.
void BM_PlainQueueSerialisation(benchmark::State& state) {
    BenchSdk sdk;
    sdk.FillQueue(state.range(0));
    for (auto _ : state) {
        platform::Settings().SetString(
            "@KORVEX_SDK/TARVEL/ED", KorvexSdk::Core::CompactText(KorvexSdk::Tarvel::EventsDocument(
                                         TarvelStorage::Events())));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainQueueSerialisation)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The main thread's processor time: what a frame's work costs, without the time the thread
// waited for a processor (on a busy machine that can be longer than the work).
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Frames of a game with a backlog of range(0) events, paced at 60 per second: each tracks an
// event, and every fourth second a delivered batch of the oldest leaves the queue. Every
// change is followed by its debounced save, so frames run saves, hand finished documents to
// the store and remove batches, while the tracker's delivery cycles build their requests.
// The time is the main thread's processor time for the SDK's work per frame; "worst_ms" is
// the longest frame, "worst_wall_ms" the longest by the wall clock.
void BM_FrameWithBacklog(benchmark::State& state) {
    constexpr int64_t kFrameMs = 16;
    constexpr int kFramesPerCycle = 240;
    BenchSdk sdk;
    sdk.StartTracker();
    sdk.FillQueue(state.range(0));
    auto& scheduler = KorvexSdk::Core::Runtime::MainScheduler();
    int frame = 0;
    double worstMs = 0.0;
    double worstWallMs = 0.0;
    auto nextFrame = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double startCpuMs = ThreadCpuMs();
        KorvexSdk::Tarvel::Tarvel::TrackEvent("phase_finished", TypicalParams());
        if (++frame % kFramesPerCycle == 0) {
            std::vector<std::string> batch;
            for (const auto& entry : TarvelStorage::Events().Entries()) {
                if (batch.size() == KorvexSdk::Tarvel::Tarvel::MaxEntriesPerRequest) break;
                batch.push_back(entry.first);
            }
            TarvelStorage::RemoveEvents(batch);
        }
        scheduler.Update(scheduler.NowMs() + kFrameMs);
        const double ms = ThreadCpuMs() - startCpuMs;
        worstMs = std::max(worstMs, ms);
        worstWallMs = std::max(worstWallMs, std::chrono::duration<double, std::milli>(
                                                std::chrono::steady_clock::now() - start)
                                                .count());
        state.SetIterationTime(ms / 1000.0);
        nextFrame += std::chrono::milliseconds(kFrameMs);
        std::this_thread::sleep_until(nextFrame);
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["worst_wall_ms"] = worstWallMs;
}
BENCHMARK(BM_FrameWithBacklog)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The frame in which the tracker starts on a stored backlog: a long one is read on a thread
// of its own, and merged in a later frame (timed too, as "merge_ms").
void BM_LoadBacklog(benchmark::State& state) {
    BenchSdk sdk;
    sdk.FillQueue(state.range(0));
    double worstMergeMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        sdk.Restart();  // a fresh process: nothing queued in memory
        auto& scheduler = KorvexSdk::Core::Runtime::MainScheduler();
        state.ResumeTiming();
        TarvelStorage::Initialize();
        state.PauseTiming();
        while (TarvelStorage::IsLoading()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const double startCpuMs = ThreadCpuMs();
            scheduler.Update(scheduler.NowMs() + 16);
            worstMergeMs = std::max(worstMergeMs, ThreadCpuMs() - startCpuMs);
        }
        state.ResumeTiming();
    }
    state.counters["merge_ms"] = worstMergeMs;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadBacklog)->Arg(10'000)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);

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
