#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace KorvexSdk::Core {

// An asynchronous operation written as a coroutine. It starts at once, as the call is made,
// and runs until its first wait; a caller that needs its result awaits it (`co_await`) or
// checks IsDone. Waits resume on the main thread, from Scheduler::Update.
//
// The Task owns its coroutine: destroying an unfinished Task ends the operation there, and
// every wait it is suspended in (a timer, a running transfer) is cancelled with it. Keep the
// Task for as long as the work must go on, or hand it to Scheduler::Spawn.
template <typename T>
class [[nodiscard]] Task;

namespace Detail {

template <typename T>
class TaskPromiseBase {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }

    auto final_suspend() noexcept {
        struct ResumeAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept {
                return _continuation ? _continuation : std::noop_coroutine();
            }
            void await_resume() noexcept {}
            std::coroutine_handle<> _continuation;
        };
        return ResumeAwaiter{_continuation};
    }

    void unhandled_exception() noexcept { _error = std::current_exception(); }
    void SetContinuation(std::coroutine_handle<> continuation) { _continuation = continuation; }
    const std::exception_ptr& Error() const { return _error; }

protected:
    std::coroutine_handle<> _continuation;
    std::exception_ptr _error;
};

template <typename T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    Task<T> get_return_object() noexcept;
    template <typename U>
    void return_value(U&& value) {
        _value.emplace(std::forward<U>(value));
    }
    T TakeValue() {
        if (this->_error) {
            std::rethrow_exception(this->_error);
        }
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void TakeValue() {
        if (_error) {
            std::rethrow_exception(_error);
        }
    }
};

}  // namespace Detail

template <typename T = void>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return _handle && _handle.done(); }
    bool IsFailed() const { return IsDone() && _handle.promise().Error() != nullptr; }
    // The error a finished, failed task ended with.
    std::exception_ptr Error() const { return IsDone() ? _handle.promise().Error() : nullptr; }
    // The result of a finished task; rethrows its error. Call once.
    T Result() { return _handle.promise().TakeValue(); }

    // Awaiting leaves the task with its owner; the awaiter only refers to it.
    struct Awaiter {
        Handle _handle;
        bool await_ready() const noexcept { return _handle.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) noexcept {
            _handle.promise().SetContinuation(awaiting);
        }
        T await_resume() { return _handle.promise().TakeValue(); }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{_handle}; }

private:
    void Reset() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }

    Handle _handle;
};

namespace Detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(Task<T>::Handle::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(Task<void>::Handle::from_promise(*this));
}

}  // namespace Detail

}  // namespace KorvexSdk::Core
