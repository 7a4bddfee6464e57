#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace KorvexSdk::Core::Utils {

// Runs an action a fixed delay after it was dispatched, unless another action was
// dispatched meanwhile. Actions are compared by identity (the shared object), so passing
// the same action object on every change runs it after every change, while making a new
// one per change runs only the last of a burst.
class DebounceDispatcher {
public:
    using Action = std::shared_ptr<const std::function<void()>>;

    static Action MakeAction(std::function<void()> action) {
        return std::make_shared<const std::function<void()>>(std::move(action));
    }

    explicit DebounceDispatcher(int32_t debounceMs);
    ~DebounceDispatcher();
    DebounceDispatcher(const DebounceDispatcher&) = delete;
    DebounceDispatcher& operator=(const DebounceDispatcher&) = delete;

    // Returns at once; the wait runs on the installed scheduler, and a clean exit
    // (Scheduler::RunExitTimers) ends it early, so that no dispatched action is lost.
    void Dispatch(Action action);

private:
    struct State {
        Action _prevDebouncedAction;
    };

    int32_t _debounceMs;
    // Pending waits hold the state weakly, so a dispatcher may go before they fire.
    std::shared_ptr<State> _state;
};

}  // namespace KorvexSdk::Core::Utils
