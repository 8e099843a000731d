// Timed routines: coroutines that wait on the frame clock.
//
//     Routine Door::CloseAfter(float seconds) {
//         co_await Wait(seconds);
//         Close();
//     }
//     Start(CloseAfter(2));
//
// A routine takes its arguments by value, and is a member or free function, never a lambda with captures.
#pragma once

#include "platform/Compat.h"

#include <cstdint>
#include <exception>
#include <utility>

namespace ff {

class [[nodiscard]] Routine {
public:
    struct promise_type {
        float secondsToWait = 0;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Frame = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    ~Routine() {
        if (m_Frame)
            m_Frame.destroy();
    }

private:
    friend class RoutineRunner;
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// Resumes in the first later frame in which the time has passed; `Wait(0)` is the next frame.
class Wait {
public:
    explicit Wait(float seconds) : m_Seconds(seconds) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const noexcept { frame.promise().secondsToWait = m_Seconds; }
    void await_resume() const noexcept {}

private:
    float m_Seconds;
};

/// Names a started routine, so that it can be stopped.
enum class RoutineId : std::uint64_t { None };

} // namespace ff
