#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/lifetime/Handle.h"

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Seconds, Frames, PhysicsStep, EndOfFrame, Condition };
    Kind kind = Kind::None;
    double until = 0.0;  // game time to resume at (Seconds)
    long frame = 0;      // frame to resume at (Frames)
    std::function<bool()> condition;
};

class RoutineRunner;

// A timed behaviour written as a coroutine, resumed by the engine on the main thread:
//
//     Routine Load() {
//         co_await WaitForSeconds{0.5f};
//         co_await WaitForEndOfFrame{};
//         co_await Fill();   // a nested routine runs to its end first
//     }
//
// A routine does nothing until it is started (Component::StartRoutine) or awaited by
// another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle finished) noexcept {
                    auto next = finished.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Done() const { return !_handle || _handle.done(); }

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        _handle.promise().continuation = awaiting;
        return _handle;
    }
    void await_resume() const noexcept {}

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle Release() { return std::exchange(_handle, {}); }
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// Awaitable waits. Each suspends the running routine until the engine's frame loop reaches
// the moment it names (see the frame order in Engine.h).
struct WaitForSeconds {
    float seconds;
};
struct WaitForFrames {
    int frames;
};
struct WaitForPhysicsStep {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

// Lets a caller stop one routine it started; safe to keep after the routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool Running() const;
    void Stop();

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::weak_ptr<bool> running) : _running(std::move(running)) {}
    std::weak_ptr<bool> _running;
};

namespace detail {
// Records what the routine being resumed now waits for; the runner resumes `leaf` (the
// innermost awaiting coroutine) when the wait is over.
void Suspend(std::coroutine_handle<> leaf, RoutineWait wait);
RoutineWait MakeWait(const WaitForSeconds& wait);
RoutineWait MakeWait(const WaitForFrames& wait);
RoutineWait MakeWait(const WaitForPhysicsStep& wait);
RoutineWait MakeWait(const WaitForEndOfFrame& wait);
RoutineWait MakeWait(WaitUntil wait);

template <class W>
struct WaitAwaiter {
    W wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> leaf) { Suspend(leaf, MakeWait(std::move(wait))); }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline auto operator co_await(WaitForSeconds w) {
    return detail::WaitAwaiter<WaitForSeconds>{w};
}
inline auto operator co_await(WaitForFrames w) {
    return detail::WaitAwaiter<WaitForFrames>{w};
}
inline auto operator co_await(WaitForPhysicsStep w) {
    return detail::WaitAwaiter<WaitForPhysicsStep>{w};
}
inline auto operator co_await(WaitForEndOfFrame w) {
    return detail::WaitAwaiter<WaitForEndOfFrame>{w};
}
inline auto operator co_await(WaitUntil w) {
    return detail::WaitAwaiter<WaitUntil>{std::move(w)};
}

}  // namespace engine
