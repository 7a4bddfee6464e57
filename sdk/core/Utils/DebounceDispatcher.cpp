/*
 * Remembers the latest action and lets a finished wait run its own only if the two are still the
 * same object.
 */
#include "sdk/core/Utils/DebounceDispatcher.h"

#include "sdk/core/Runtime.h"

namespace KorvexSdk::Core::Utils {

DebounceDispatcher::DebounceDispatcher(int32_t debounceMs)
    : _debounceMs(debounceMs), _state(std::make_shared<State>()) {}

DebounceDispatcher::~DebounceDispatcher() = default;

void DebounceDispatcher::Dispatch(Action action) {
    _state->_prevDebouncedAction = action;
    std::weak_ptr<State> state = _state;
    Runtime::MainScheduler().AfterOrAtExit(_debounceMs, [state, action = std::move(action)] {
        const auto live = state.lock();
        // After A then B, A's wait finds B remembered and does nothing; with the dispatcher gone,
        // lock gives null and nothing runs.
        if (live && live->_prevDebouncedAction == action) {
            (*action)();
        }
    });
}

}  // namespace KorvexSdk::Core::Utils
