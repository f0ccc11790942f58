#pragma once
// Routines: functions that run over several frames, written as C++20 coroutines.
//
//   Routine Blink(...) { for (;;) { ...; co_await NextFrame{}; } }
//   world.routines().Start(*this, Blink(...));
//
// A routine runs at once up to its first co_await, then resumes once a frame (after Update) or at
// the end of the frame. NextFrame, and a wait for seconds, never resume in the frame that began
// the wait. It stops for good when its owner component is destroyed.
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/coroutine.hpp"

namespace engine {

enum class RoutineWait { NextFrame, EndOfFrame, Seconds };

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::NextFrame;
        double wakeAt = 0.0;
        float seconds = 0.0f;
        std::uint64_t waitedFrom = 0;  // the frame the wait began in
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Routines;
    explicit Routine(coro::coroutine_handle<promise_type> h) : handle_(h) {}
    coro::coroutine_handle<promise_type> release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }
    coro::coroutine_handle<promise_type> handle_;
};

namespace detail {
template <RoutineWait kWait>
struct WaitAwaiter {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = kWait;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame : detail::WaitAwaiter<RoutineWait::NextFrame> {};
struct EndOfFrame : detail::WaitAwaiter<RoutineWait::EndOfFrame> {};
struct WaitForSeconds : detail::WaitAwaiter<RoutineWait::Seconds> {
    explicit WaitForSeconds(float s) { seconds = s; }
};

class Routines {
public:
    ~Routines();
    void Start(Component& owner, Routine routine);
    void StopAll(Component& owner);

    // Called by the world.
    void ResumeFrame(const Time& clock);
    void ResumeEndOfFrame(const Time& clock);
    std::size_t count() const { return running_.size(); }

private:
    struct Running {
        Ref<Component> owner;
        coro::coroutine_handle<Routine::promise_type> handle;
    };
    static void Resume(Running& r, const Time& clock);
    void ResumeWhere(RoutineWait kind, const Time& clock);

    std::vector<Running> running_;
};

}  // namespace engine
