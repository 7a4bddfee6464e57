#include "sdk/core/Runtime.h"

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
};

Installed& Current() {
    static Installed installed;
    return installed;
}

const Installed& Resolved() {
    Installed& installed = Current();
    if (installed.scheduler == nullptr) {
        static ProcessRuntime process;
        installed = {&process.scheduler, &process.clock, &process.http};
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

ScopedRuntime::ScopedRuntime(Scheduler& scheduler, const Clock& clock, platform::HttpClient& http)
    : _previousScheduler(Current().scheduler),
      _previousClock(Current().clock),
      _previousHttp(Current().http) {
    Current() = {&scheduler, &clock, &http};
}

ScopedRuntime::~ScopedRuntime() {
    Current() = {_previousScheduler, _previousClock, _previousHttp};
}

}  // namespace KorvexSdk::Core
