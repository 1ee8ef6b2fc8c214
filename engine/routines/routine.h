// Resumable routines as C++20 coroutines.
//
// A member coroutine returns Routine; it runs at once up to its first wait.
// StartRoutine hands it to its component, which owns it from then on: the
// engine resumes it when its wait is over, and stopping it (StopRoutine,
// StopAllRoutines, deactivating or destroying the host) destroys the frame,
// running the destructors of its locals. Pass parameters by value; do not
// write capturing lambda coroutines (the captures die before the frame).
//
// Waits: co_await WaitForSeconds(s) (scaled, stalls at time scale 0),
// WaitForSecondsRealtime(s), NextFrame(), WaitForFixedUpdate(),
// WaitForEndOfFrame(), WaitUntil(pred), WaitWhile(pred), another Routine
// (runs nested, owned by the waiting one), a RoutineHandle of a routine
// started elsewhere, or an AsyncOperation. A timed wait always lasts at least
// until the next frame.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace eng {

struct AsyncOperation;

struct RoutineWait {
    enum class Kind { None, Scaled, Real, NextFrame, Fixed, EndOfFrame, Until, Child, Async };
    Kind kind = Kind::None;
    double until = 0;
    long long startFrame = 0;
    long long startFixed = 0;
    std::function<bool()> pred;
    std::shared_ptr<AsyncOperation> op;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;  // innermost-first chain when waiting on a child
        std::coroutine_handle<promise_type> parent;
        bool failed = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }
    Handle Release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }
    void Reset() {
        if (h_) h_.destroy();
        h_ = nullptr;
    }

private:
    friend struct ChildAwaiter;
    Handle h_;
};

// Awaiting a routine runs it nested; the waiting routine owns it.
struct ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.Done(); }
    void await_suspend(Routine::Handle parent) noexcept {
        parent.promise().wait = RoutineWait{};
        parent.promise().wait.kind = RoutineWait::Kind::Child;
        parent.promise().child = child.h_;
        child.h_.promise().parent = parent;
    }
    void await_resume() noexcept {}
};
inline ChildAwaiter operator co_await(Routine&& r) { return ChildAwaiter{std::move(r)}; }

// State shared between a started routine and those who wait for it.
struct RoutineState {
    bool done = false;
    bool stopped = false;
};
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const { return state_ && !state_->done; }
    explicit operator bool() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.state_ == b.state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() noexcept {}
};

WaitAwaiter WaitForSeconds(float seconds);
WaitAwaiter WaitForSecondsRealtime(float seconds);
WaitAwaiter NextFrame();
WaitAwaiter WaitForFixedUpdate();
WaitAwaiter WaitForEndOfFrame();
WaitAwaiter WaitUntil(std::function<bool()> pred);
WaitAwaiter WaitWhile(std::function<bool()> pred);
WaitAwaiter WaitFor(RoutineHandle other);
WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> op);

}  // namespace eng
