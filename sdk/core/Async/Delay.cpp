#include "sdk/core/Async/Delay.h"

#include <utility>

#include "sdk/core/Runtime.h"

namespace KorvexSdk::Core {

Delay::Delay(int64_t delayMs, bool endsAtExit)
    : _scheduler(Runtime::MainScheduler()), _delayMs(delayMs), _endsAtExit(endsAtExit) {}

Delay::~Delay() {
    if (_timer) {
        _scheduler.Cancel(*_timer);
    }
}

void Delay::await_suspend(std::coroutine_handle<> awaiting) {
    auto resume = [this, awaiting] {
        _timer.reset();
        awaiting.resume();
    };
    _timer = _endsAtExit ? _scheduler.AfterOrAtExit(_delayMs, std::move(resume))
                         : _scheduler.After(_delayMs, std::move(resume));
}

}  // namespace KorvexSdk::Core
