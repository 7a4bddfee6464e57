#pragma once

#include <coroutine>
#include <cstdint>
#include <optional>

#include "sdk/core/Async/Scheduler.h"

namespace KorvexSdk::Core {

// Waits the given milliseconds on the installed scheduler (Runtime) without blocking. A wait
// that endsAtExit is ended early by a clean exit (Scheduler::RunExitTimers), for work whose
// outcome must be known before the SDK's documents are saved.
class Delay {
public:
    explicit Delay(int64_t delayMs, bool endsAtExit = false);
    ~Delay();
    Delay(const Delay&) = delete;
    Delay& operator=(const Delay&) = delete;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() noexcept {}

private:
    Scheduler& _scheduler;
    int64_t _delayMs;
    bool _endsAtExit;
    std::optional<Scheduler::TimerId> _timer;
};

}  // namespace KorvexSdk::Core
