#include "sdk/core/Async/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace KorvexSdk::Core {

Scheduler::Scheduler(int64_t startMs) : _nowMs(startMs) {}

Scheduler::~Scheduler() {
    EndTasks();
}

void Scheduler::EndTasks() {
    // Tasks first: their waits cancel timers of this scheduler as they are destroyed.
    std::vector<Task<void>> ending = std::exchange(_spawned, {});
    ending.clear();
    _timers.clear();
}

void Scheduler::Update(int64_t nowMs) {
    while (!_timers.empty() && _timers.begin()->first.dueMs <= nowMs) {
        auto first = _timers.begin();
        // Time steps to each timer's due moment, not straight to nowMs. With a timer due at 150
        // and Update(1000), an After(100) made in its action is due at 250 and still runs in this
        // call.
        _nowMs = std::max(_nowMs, first->first.dueMs);
        // Moved out and erased before it runs, so the action can add or cancel timers freely.
        std::function<void()> action = std::move(first->second.action);
        _timers.erase(first);
        action();
    }
    _nowMs = std::max(_nowMs, nowMs);
    CollectFinishedTasks();
}

std::optional<int64_t> Scheduler::NextDueMs() const {
    if (_timers.empty()) {
        return std::nullopt;
    }
    return _timers.begin()->first.dueMs;
}

Scheduler::TimerId Scheduler::After(int64_t delayMs, std::function<void()> action) {
    return Add(delayMs, {std::move(action), false});
}

Scheduler::TimerId Scheduler::AfterOrAtExit(int64_t delayMs, std::function<void()> action) {
    return Add(delayMs, {std::move(action), true});
}

Scheduler::TimerId Scheduler::Add(int64_t delayMs, Timer timer) {
    // A negative delay counts as 0. The sequence number keeps timers with the same due time apart.
    const TimerId id{_nowMs + std::max<int64_t>(delayMs, 0), ++_nextSequence};
    _timers.emplace(id, std::move(timer));
    return id;
}

void Scheduler::RunExitTimers() {
    _exiting = true;
    for (;;) {
        // Searched from the start each round, because an action may have changed the map. Due
        // times are ignored, and timers not marked for exit stay where they are.
        const auto next = std::find_if(_timers.begin(), _timers.end(),
                                       [](const auto& timer) { return timer.second.runsAtExit; });
        if (next == _timers.end()) {
            break;
        }
        std::function<void()> action = std::move(next->second.action);
        _timers.erase(next);
        action();
    }
    _exiting = false;
    CollectFinishedTasks();
}

void Scheduler::Cancel(const TimerId& timer) {
    // Does nothing for a timer that has already run, as its entry is gone.
    _timers.erase(timer);
}

void Scheduler::Spawn(Task<void> task) {
    // A task that is already done is collected now, so its error is logged without waiting for the
    // next Update.
    if (task.IsDone()) {
        _spawned.push_back(std::move(task));
        CollectFinishedTasks();
        return;
    }
    _spawned.push_back(std::move(task));
}

void Scheduler::CollectFinishedTasks() {
    std::erase_if(_spawned, [](Task<void>& task) {
        if (!task.IsDone()) {
            return false;
        }
        if (task.IsFailed()) {
            try {
                // Rethrown here just to read its message; the failure goes no further than the
                // log.
                std::rethrow_exception(task.Error());
            } catch (const std::exception& error) {
                platform::Log::Error(std::string("Background task failed: ") + error.what());
            } catch (...) {
                platform::Log::Error("Background task failed");
            }
        }
        return true;
    });
}

}  // namespace KorvexSdk::Core
