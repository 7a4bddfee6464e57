#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "sdk/core/Async/Task.h"

namespace KorvexSdk::Core {

// The SDK's main-thread timer queue. The game's frame loop calls Update once per frame with
// its monotonic time in milliseconds; tests call it with a stepped clock. Timers fire in the
// order they fall due, and while one runs NowMs is its due time, so a wait started from a
// timer is measured from when that timer was due, whatever the size of the step.
class Scheduler {
public:
    struct TimerId {
        int64_t dueMs = 0;
        uint64_t sequence = 0;
        auto operator<=>(const TimerId&) const = default;
    };

    explicit Scheduler(int64_t startMs = 0);
    // Ends every spawned task (cancelling its waits) and drops the timers left.
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs everything due at or before nowMs. A time earlier than NowMs is ignored.
    void Update(int64_t nowMs);
    int64_t NowMs() const { return _nowMs; }
    // When the earliest timer falls due; none when nothing waits.
    std::optional<int64_t> NextDueMs() const;
    std::size_t PendingTimers() const { return _timers.size(); }

    TimerId After(int64_t delayMs, std::function<void()> action);
    // A timer whose work must not be lost when the process ends cleanly (a pending save):
    // RunExitTimers runs it early.
    TimerId AfterOrAtExit(int64_t delayMs, std::function<void()> action);
    // Unknown or already fired timers are ignored.
    void Cancel(const TimerId& timer);

    // For a clean exit, before what the timers write to is closed: runs every timer made
    // with AfterOrAtExit now, in the order they fall due, and those they make in turn.
    // While they run IsExiting holds, so that work they would hand to later timers is done
    // at once. Other timers stay; nothing else runs.
    void RunExitTimers();
    bool IsExiting() const { return _exiting; }

    // Ends every spawned task (cancelling its waits) and drops every timer, as the
    // destructor does; the scheduler stays usable.
    void EndTasks();

    // Keeps a task running without anyone awaiting it. A task that ends with an error has it
    // logged.
    void Spawn(Task<void> task);
    std::size_t SpawnedTasks() const { return _spawned.size(); }

private:
    struct Timer {
        std::function<void()> action;
        bool runsAtExit = false;
    };

    TimerId Add(int64_t delayMs, Timer timer);
    void CollectFinishedTasks();

    int64_t _nowMs;
    uint64_t _nextSequence = 0;
    bool _exiting = false;
    std::map<TimerId, Timer> _timers;
    std::vector<Task<void>> _spawned;
};

}  // namespace KorvexSdk::Core
