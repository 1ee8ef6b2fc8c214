/*
 * Builds the waits that routines suspend on and resumes each started routine when its wait is
 * over. A wait factory stamps the current frame and fixed-step counts, the awaiter stores the wait
 * in the coroutine's promise, and Step has Drive ask Ready whether phase and time fit. A slot owns
 * the outermost frame, with nested routines linked below it. Destruction is put off while routines
 * run: Kill only marks a running slot, and Compact waits for depth_ to reach zero.
 */
#include "engine/routines/routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/component.h"
#include "engine/log/log.h"
#include "engine/routines/runner.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"

namespace eng {

// Rethrows the current exception to find its type, then swallows it. The coroutine goes on to its
// final suspend and counts as done, so a waiting parent resumes as after a normal end.
void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an exception");
    }
}

namespace {
// Ready compares these stamps with a strict greater-than: a timed wait made in frame 10 can end in
// frame 11 at the earliest, even for zero seconds.
RoutineWait MakeWait(RoutineWait::Kind k) {
    RoutineWait w;
    w.kind = k;
    const TimeState& t = Time::State();
    w.startFrame = t.frameCount;
    w.startFixed = t.fixedStepCount;
    return w;
}
}  // namespace

WaitAwaiter WaitForSeconds(float seconds) {
    RoutineWait w = MakeWait(RoutineWait::Kind::Scaled);
    w.until = Time::State().time + seconds;
    return {std::move(w)};
}
WaitAwaiter WaitForSecondsRealtime(float seconds) {
    RoutineWait w = MakeWait(RoutineWait::Kind::Real);
    w.until = Time::State().unscaledTime + seconds;
    return {std::move(w)};
}
WaitAwaiter NextFrame() { return {MakeWait(RoutineWait::Kind::NextFrame)}; }
WaitAwaiter WaitForFixedUpdate() { return {MakeWait(RoutineWait::Kind::Fixed)}; }
WaitAwaiter WaitForEndOfFrame() { return {MakeWait(RoutineWait::Kind::EndOfFrame)}; }
WaitAwaiter WaitUntil(std::function<bool()> pred) {
    RoutineWait w = MakeWait(RoutineWait::Kind::Until);
    w.pred = std::move(pred);
    return {std::move(w)};
}
WaitAwaiter WaitWhile(std::function<bool()> pred) {
    return WaitUntil([p = std::move(pred)] { return !p(); });
}
WaitAwaiter WaitFor(RoutineHandle other) {
    auto st = other.state();
    // The lambda shares the state, so it works after the slot is gone. Kill sets done as well, so
    // a stopped routine also releases its waiter, and an empty handle counts as finished.
    return WaitUntil([st] { return !st || st->done; });
}
WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> op) {
    RoutineWait w = MakeWait(RoutineWait::Kind::Async);
    w.op = std::move(op);
    return {std::move(w)};
}

// --- runner ----------------------------------------------------------------

RoutineRunner::~RoutineRunner() { Clear(); }

void RoutineRunner::Clear() {
    for (auto& s : slots_) Kill(*s);
    slots_.clear();
}

RoutineHandle RoutineRunner::Start(Component* host, Routine&& r) {
    auto state = std::make_shared<RoutineState>();
    // A routine runs at once up to its first wait, so one that never waited is finished here and
    // needs no slot.
    if (r.Done()) {
        state->done = true;
        return RoutineHandle(state);
    }
    auto slot = std::make_unique<Slot>();
    slot->host = Ptr<Component>(host);
    slot->hostRaw = host;
    slot->top = r.Release();
    slot->state = state;
    slots_.push_back(std::move(slot));
    return RoutineHandle(state);
}

void RoutineRunner::Kill(Slot& s) {
    // A frame must not be destroyed while it executes, so a routine that stops itself leaves a
    // request that Drive carries out once control returns.
    if (s.running) {
        s.stopRequested = true;
        return;
    }
    // Destroying the outermost frame also destroys nested ones, as each waiting frame holds the
    // awaiter that owns its child.
    if (s.top) s.top.destroy();
    s.top = nullptr;
    if (s.state) {
        s.state->done = true;
        s.state->stopped = true;
    }
}

void RoutineRunner::Stop(const RoutineHandle& h) {
    for (auto& s : slots_)
        if (s->state == h.state()) Kill(*s);
    Compact();
}

void RoutineRunner::StopAll(const Component* host) {
    for (auto& s : slots_)
        if (s->hostRaw == host) Kill(*s);
    Compact();
}

bool RoutineRunner::Ready(const RoutineWait& w, Phase phase) const {
    // Absorbs rounding in summed times: with until at 2.5, a clock reading 2.4999999995 still
    // passes.
    constexpr double eps = 1e-9;
    using K = RoutineWait::Kind;
    switch (w.kind) {
        case K::None: return phase == Phase::Update;
        case K::Scaled: return phase == Phase::Update && time_.frameCount > w.startFrame && time_.time + eps >= w.until;
        case K::Real:
            return phase == Phase::Update && time_.frameCount > w.startFrame && time_.unscaledTime + eps >= w.until;
        case K::NextFrame: return phase == Phase::Update && time_.frameCount > w.startFrame;
        case K::Fixed: return phase == Phase::Fixed && time_.fixedStepCount > w.startFixed;
        case K::EndOfFrame: return phase == Phase::EndOfFrame;
        case K::Until: return phase == Phase::Update && (!w.pred || w.pred());
        case K::Async: return phase == Phase::Update && (!w.op || w.op->isDone);
        case K::Child: return false;
    }
    return false;
}

void RoutineRunner::Drive(Slot& s, Phase phase) {
    if (!s.top || s.stopRequested) return;
    if (!s.host) {  // host destroyed without a stop
        Kill(s);
        return;
    }
    // If A waits for B and B waits for C, this walks down to C, and only C's wait is tested.
    Routine::Handle inner = s.top;
    while (inner.promise().wait.kind == RoutineWait::Kind::Child && inner.promise().child &&
           !inner.promise().child.done())
        inner = inner.promise().child;
    if (!Ready(inner.promise().wait, phase)) return;

    s.running = true;
    // Cleared before resuming, because the next co_await stores its wait during resume and a later
    // reset would erase it.
    inner.promise().wait = {};
    inner.resume();
    // A finished child hands control back to the routine that waited for it.
    while (!s.stopRequested && inner.done() && inner.promise().parent) {
        Routine::Handle parent = inner.promise().parent;
        // The child's frame dies with the parent's awaiter soon after the parent resumes, so the
        // link is cut first.
        parent.promise().child = nullptr;
        parent.promise().wait = {};
        inner = parent;
        inner.resume();
    }
    s.running = false;
    if (s.stopRequested) {
        s.stopRequested = false;
        // With running already false, this call destroys the frame instead of marking the slot
        // again.
        Kill(s);
        return;
    }
    if (s.top.done()) {
        s.top.destroy();
        s.top = nullptr;
        s.state->done = true;
    }
}

void RoutineRunner::Step(Phase phase) {
    ++depth_;
    // Routines started during this step lie beyond n and are first driven by a later Step.
    size_t n = slots_.size();
    for (size_t i = 0; i < n && i < slots_.size(); ++i) Drive(*slots_[i], phase);
    --depth_;
    Compact();
}

void RoutineRunner::Compact() {
    // A Stop called from inside a routine ends up here too; erasing then would shift the indices
    // Step is using.
    if (depth_ > 0) return;
    std::erase_if(slots_, [](const std::unique_ptr<Slot>& s) { return !s->top && !s->running; });
}

}  // namespace eng
