#pragma once

#include "platform/http/HttpClient.h"
#include "platform/registry/TypeRegistry.h"
#include "sdk/core/Async/Clock.h"
#include "sdk/core/Async/Scheduler.h"

namespace KorvexSdk::Core {

// What the SDK's static facades run on: the main-thread scheduler, the wall clock, the
// pacing clock, the HTTP client and the SDK's own state (initialised or not, its queues).
// By default the process has a scheduler starting at 0, the system clock, the monotonic
// clock for pacing and an HTTP client with its default time-outs; the game ticks the scheduler from
// its frame loop on the pacing clock, so that the SDK's waits (polls, back-off, debounce) take real
// time however fast the game runs:
//
//     KorvexSdk::Core::Runtime::MainScheduler().Update(elapsedPacingMs);
//
// Tests install their own with ScopedRuntime; their stepped clock paces the SDK too, and
// the SDK's state starts afresh in each, as in a new process.
class Runtime {
public:
    static Scheduler& MainScheduler();
    static const Clock& WallClock();
    static platform::HttpClient& Http();
    static int64_t NowUnixMs() { return WallClock().NowUnixMs(); }
    // Milliseconds on a clock that never goes back: the monotonic clock in a process, the
    // installed clock under ScopedRuntime. Only differences of it mean anything.
    static int64_t PacingNowMs();

    // The SDK's state of kind T (made on first use), kept by the runtime in use: the
    // process's, or a ScopedRuntime's, which ends it with itself.
    template <class T>
    static T& State() {
        return States().Get<T>();
    }

private:
    static platform::TypeRegistry& States();
};

// Installs a scheduler, clock and HTTP client for its lifetime, with a fresh SDK state that
// ends with it (while they are still installed). Destroy whatever still runs on them (the
// scheduler's own destructor does) before they go.
class ScopedRuntime {
public:
    ScopedRuntime(Scheduler& scheduler, const Clock& clock, platform::HttpClient& http);
    ~ScopedRuntime();
    ScopedRuntime(const ScopedRuntime&) = delete;
    ScopedRuntime& operator=(const ScopedRuntime&) = delete;

private:
    Scheduler* _previousScheduler;
    const Clock* _previousClock;
    platform::HttpClient* _previousHttp;
    platform::TypeRegistry* _previousStates;
    bool _previousPacedByClock;
    platform::TypeRegistry _states;
};

}  // namespace KorvexSdk::Core
