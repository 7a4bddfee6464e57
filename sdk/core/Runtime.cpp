#include "sdk/core/Runtime.h"

#include <chrono>

namespace KorvexSdk::Core {
namespace {

// The process's own runtime, made on first use. Members are destroyed in reverse order, so
// the scheduler ends its tasks while the SDK's state and the HTTP client they may hold
// transfers on still live.
struct ProcessRuntime {
    platform::HttpClient http;
    SystemClock clock;
    platform::TypeRegistry states;
    Scheduler scheduler;
};

struct Installed {
    Scheduler* scheduler = nullptr;
    const Clock* clock = nullptr;
    platform::HttpClient* http = nullptr;
    platform::TypeRegistry* states = nullptr;
    // Set under ScopedRuntime: the installed clock paces the SDK as well.
    bool pacedByClock = false;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

const Installed& Resolved() {
    Installed& installed = Current();
    if (installed.scheduler == nullptr) {
        static ProcessRuntime process;
        installed = {&process.scheduler, &process.clock, &process.http, &process.states, false};
    }
    return installed;
}

}  // namespace

Scheduler& Runtime::MainScheduler() {
    return *Resolved().scheduler;
}

const Clock& Runtime::WallClock() {
    return *Resolved().clock;
}

platform::HttpClient& Runtime::Http() {
    return *Resolved().http;
}

platform::TypeRegistry& Runtime::States() {
    return *Resolved().states;
}

int64_t Runtime::PacingNowMs() {
    const Installed& installed = Resolved();
    if (installed.pacedByClock) {
        return installed.clock->NowUnixMs();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

ScopedRuntime::ScopedRuntime(Scheduler& scheduler, const Clock& clock, platform::HttpClient& http)
    : _previousScheduler(Current().scheduler),
      _previousClock(Current().clock),
      _previousHttp(Current().http),
      _previousStates(Current().states),
      _previousPacedByClock(Current().pacedByClock) {
    Current() = {&scheduler, &clock, &http, &_states, true};
}

ScopedRuntime::~ScopedRuntime() {
    // The state ends on the runtime it ran on: its pending saves cancel their own timers.
    _states.Clear();
    Current() = {_previousScheduler, _previousClock, _previousHttp, _previousStates,
                 _previousPacedByClock};
}

}  // namespace KorvexSdk::Core
