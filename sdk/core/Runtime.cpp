#include "sdk/core/Runtime.h"

#include <chrono>

namespace KorvexSdk::Core {
namespace {

// The process's own runtime, made on first use. Members are destroyed in reverse order, so
// the scheduler ends its tasks while the HTTP client they may hold transfers on still lives.
struct ProcessRuntime {
    platform::HttpClient http;
    SystemClock clock;
    Scheduler scheduler;
};

struct Installed {
    Scheduler* scheduler = nullptr;
    const Clock* clock = nullptr;
    platform::HttpClient* http = nullptr;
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
        installed = {&process.scheduler, &process.clock, &process.http, false};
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
      _previousPacedByClock(Current().pacedByClock) {
    Current() = {&scheduler, &clock, &http, true};
}

ScopedRuntime::~ScopedRuntime() {
    Current() = {_previousScheduler, _previousClock, _previousHttp, _previousPacedByClock};
}

}  // namespace KorvexSdk::Core
