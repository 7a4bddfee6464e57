#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "sdk/core/Utils/DebounceDispatcher.h"

namespace KorvexSdk::Core::Utils {

// The save of one stored document: every request is followed by its own write, delayMs
// later. It dispatches one shared action, so no request cancels an earlier one.
class DebouncedSave {
public:
    DebouncedSave(int32_t delayMs, std::function<void()> write)
        : _dispatcher(delayMs), _write(DebounceDispatcher::MakeAction(std::move(write))) {}

    void Request() { _dispatcher.Dispatch(_write); }

private:
    DebounceDispatcher _dispatcher;
    DebounceDispatcher::Action _write;
};

}  // namespace KorvexSdk::Core::Utils
