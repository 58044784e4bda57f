#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace plinth::engine {

/// `co_await NextFrame{}` in a routine.
using NextFrame = std::suspend_always;

/// Work spread over frames, as a coroutine. It can await NextFrame or another routine, whose exception it then gets.
/// It outlives the call that makes it, so it takes its arguments by value and is never a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Routine* awaited = nullptr;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    /// Does one frame's worth and returns whether there is more. Throws what the routine throws.
    bool Advance();

    bool await_ready() { return !Resume(); }
    void await_suspend(std::coroutine_handle<promise_type> outer) { outer.promise().awaited = this; }
    void await_resume() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    bool Resume();

    std::coroutine_handle<promise_type> _coroutine;
};

}  // namespace plinth::engine
