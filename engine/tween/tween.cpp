// The shared timeline of tweens, sequences, the tween system and the handle.
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/tween/internal/tween_core.h"

namespace eng {
namespace tween_internal {
namespace {

// Frame sums of a 60 Hz step land a hair off whole seconds; ends within this
// count as reached.
constexpr double kEps = 1e-6;

std::uint64_t g_nextId = 0;  // never reset: a stale handle of an old engine matches nothing

// The initialiser runs for its side effect: it registers the factory that builds a TweenSystem for
// a World.
const bool kRegistered =
    RegisterSystem("tween", [](World& world) { return std::make_unique<TweenSystem>(world); });

}  // namespace

// --- timeline -------------------------------------------------------------------

void Core::SetTarget(Object* o) {
    // hasTarget records whether an object was given at all. For a Component its game object is
    // kept too; for any other object targetOwner is null.
    target = Ptr<Object>(o);
    hasTarget = o != nullptr;
    auto* comp = dynamic_cast<Component*>(o);
    targetOwner = comp ? comp->gameObject() : nullptr;
}

// Runs Startup once, at the first moment the tween is really needed, so start values are read then
// and not at creation. A lost target or a failed Startup kills the tween without onKill. Callers
// must stop when this returns false.
bool Core::EnsureStartup() {
    if (killed) return false;
    if (startedUp) return true;
    if (TargetGone() || !Startup()) {
        KillSilently();
        return false;
    }
    startedUp = true;
    return true;
}

// Moves the tween to absolute time t, which includes the delay; playback, Goto, Complete and
// sequences all come through here. With delay 0.5, duration 2 and three Yoyo passes, t = 3 gives p
// = 2.5, loop 1 and u = 0.25, which the backward pass turns into raw 0.75. Each callback may kill
// the tween, hence the repeated checks of killed.
void Core::SetTotal(double t, Fire fire) {
    if (killed) return;
    total = std::max(0.0, t);
    if (total < delay) {
        // Rewound into the delay: show the start.
        if (startedUp) {
            complete = false;
            completedLoops = 0;
            Apply(0, Evaluate(ease, 0), 0, Fire::None);
        }
        return;
    }
    // Must come before duration is read below, since Startup may set it, as speed-based paths and
    // sequences do.
    if (!EnsureStartup()) return;
    if (fire == Fire::All && !startFired) {
        startFired = true;
        if (onStart) onStart();
        if (killed) return;
    }

    const double p = total - delay;
    const int prevCompleted = completedLoops;
    const bool wasComplete = complete;
    int loop = 0;
    double u = 1;
    bool atEnd = false;
    // No duration to divide by, so the tween goes straight to its end, even an endless one.
    if (duration <= 0) {
        loop = Endless() ? 0 : loops - 1;
        atEnd = true;
    } else if (!Endless() && p >= duration * loops - kEps) {
        loop = loops - 1;
        atEnd = true;
    } else {
        // With duration 1, p = 1.9999999 counts as the start of pass 2, not as the last instant of
        // pass 1. The clamp then lifts the slightly negative u to 0.
        loop = static_cast<int>(std::floor((p + kEps) / duration));
        u = std::clamp((p - loop * duration) / duration, 0.0, 1.0);
    }
    completedLoops = atEnd ? std::max(loops, 1) : loop;
    complete = atEnd;

    // Odd Yoyo passes run backward, so two passes end on raw 0, the start value.
    const double raw = (loopType == LoopType::Yoyo && loop % 2 == 1) ? 1.0 - u : u;
    Apply(raw, Evaluate(ease, static_cast<float>(raw)), loop, fire);
    if (killed) return;
    if (fire == Fire::All) {
        if (onUpdate) {
            onUpdate();
            if (killed) return;
        }
        // Fires once for each pass finished since the last call, even when one long frame covers
        // several. Moving back fires nothing, and a Restart from the callback sets completedLoops
        // to 0, which ends the loop.
        for (int i = prevCompleted; i < completedLoops && onStepComplete; ++i) {
            onStepComplete();
            if (killed) return;
        }
    }
    // wasComplete keeps onComplete from firing again while the tween rests at its end.
    // Fire::CompleteOnly gets here too, without update or step callbacks.
    if (complete && !wasComplete && fire != Fire::None) {
        playing = false;
        if (onComplete) {
            onComplete();
            if (killed) return;
        }
        // complete is tested again because onComplete may have restarted the tween. A nested tween
        // is left alive, since its sequence may still rewind it.
        if (autoKill && !parent && complete) Kill(false);
    }
}

// Jumps to the end, first starting a tween that still waits in its delay. An endless tween gets a
// finite count: after 3 completed passes loops becomes 4.
void Core::Complete() {
    if (!EnsureStartup() || complete) return;
    if (Endless()) loops = completedLoops + 1;  // ends the pass it is in
    SetTotal(delay + FullSpan(), Fire::CompleteOnly);
}

void Core::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst && !TargetGone()) {
        Complete();
        // With autoKill on, completing has already killed the tween and run onKill, so going on
        // would run it twice.
        if (killed) return;
    }
    // Set before the callbacks, so a Kill from inside onKill returns at once. The core itself is
    // freed later, by Sweep.
    killed = true;
    playing = false;
    OnKilled(false);
    if (onKill) onKill();
}

// Ends the tween without onKill, for a target that is gone or a Startup that failed; a sequence
// passes the silence on to its items.
void Core::KillSilently() {
    if (killed) return;
    killed = true;
    playing = false;
    OnKilled(true);
}

// Plays again from the start values read the first time, since startedUp stays set; for the same
// reason of kept state, onStart does not fire again. A killed tween cannot come back.
void Core::Restart(bool includeDelay) {
    if (killed) return;
    if (TargetGone()) {
        KillSilently();
        return;
    }
    complete = false;
    playing = true;
    completedLoops = 0;
    total = includeDelay ? 0 : delay;
    if (startedUp) {
        // Must precede Apply: a sequence whose lastLoop_ was still set would take the return to
        // loop 0 for a pass change and first finish the old pass.
        OnRewound();
        Apply(0, Evaluate(ease, 0), 0, Fire::None);
    }
}

// seconds count from the end of the delay and are limited to the full span: with two passes of 2
// seconds, Goto(5) lands on 4 and completes. andPlay has no effect when the tween ends up complete
// or killed.
void Core::Goto(double seconds, bool andPlay) {
    if (!EnsureStartup()) return;
    double t = delay + std::max(0.0, seconds);
    if (!Endless()) t = std::min(t, delay + FullSpan());
    SetTotal(t, Fire::CompleteOnly);
    if (!killed && !complete) playing = andPlay;
}

// --- sequence ---------------------------------------------------------------------

bool SequenceCore::Startup() {
    // The length of a sequence comes from its items, so its duration is never read as a speed.
    speedBased = false;
    duration = length;
    return true;
}

void SequenceCore::Apply(double raw, float eased, int loop, Fire fire) {
    // Linear (the default) keeps the double time, so items far along a long
    // sequence still start on their exact frame.
    const double pos = (ease == Ease::Linear ? raw : static_cast<double>(eased)) * length;
    if (loop != lastLoop_) {
        // Finish the pass it was in, then begin the new one.
        const bool wasBackward = loopType == LoopType::Yoyo && lastLoop_ % 2 == 1;
        // Items near the end of the old pass still need their last step. In a length of 4, going
        // from 3.9 to 0.1 of the next pass drives to 4, rewinds, then drives to 0.1. A Yoyo pass
        // turns around where it is and needs no rewind.
        Drive(wasBackward ? 0 : length, fire);
        if (killed) return;
        if (loopType != LoopType::Yoyo) OnRewound();
        // Stored after OnRewound, which sets it to 0.
        lastLoop_ = loop;
    }
    Drive(pos, fire);
}

void SequenceCore::OnRewound() {
    Drive(0, Fire::None);
    // Driving back to 0 clears only callbacks later than the new position, so one placed at 0
    // would stay marked as fired.
    for (Item& it : items) it.fired = false;
    lastLoop_ = 0;
}

// Brings the items to position pos. Forward runs them in the order they were added and passes fire
// on; backward runs them in reverse and fires nothing. A callback may kill the sequence, and the
// drive then stops.
void SequenceCore::Drive(double pos, Fire fire) {
    if (pos >= lastPos_) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item& it = items[i];
            if (!it.tween) {
                if (!it.fired && pos >= it.at - kEps) {
                    it.fired = true;
                    if (fire == Fire::All && it.callback) {
                        it.callback();
                        if (killed) return;
                    }
                }
                continue;
            }
            Core* c = it.tween;
            if (c->killed) continue;
            if (c->TargetGone()) {
                c->KillSilently();
                continue;
            }
            const double local = pos - it.at;
            const double span = SpanOf(c);
            // Skips tweens not yet due and those already finished. Writing a finished one again
            // every frame would fight with a later tween on the same object.
            if (local < -kEps || (c->complete && local >= span)) continue;
            c->SetTotal(std::clamp(local, 0.0, span), fire);
            if (killed) return;
        }
    } else {
        // Reverse order lets the earliest tween write last. If A moves an object from 0 to 1 and B
        // from 1 to 2, a rewind to 0 has B write 1 and then A write 0; the other order would leave
        // it at 1.
        for (std::size_t i = items.size(); i-- > 0;) {
            Item& it = items[i];
            if (!it.tween) {
                // Going back past a callback re-arms it for the next forward drive.
                if (it.fired && pos < it.at - kEps) it.fired = false;
                continue;
            }
            Core* c = it.tween;
            // A tween that has not started has changed nothing, and driving it here could read its
            // start values too early.
            if (c->killed || !c->startedUp) continue;
            if (c->TargetGone()) {
                c->KillSilently();
                continue;
            }
            c->SetTotal(std::clamp(pos - it.at, 0.0, SpanOf(c)), Fire::None);
        }
    }
    lastPos_ = pos;
}

// The items end with the sequence. They run their own onKill unless the kill is silent, and their
// values stay where they are.
void SequenceCore::OnKilled(bool silent) {
    for (Item& it : items) {
        if (!it.tween) continue;
        if (silent) it.tween->KillSilently();
        else it.tween->Kill(false);
    }
}

// --- system --------------------------------------------------------------------------

TweenSystem::TweenSystem(World& world) : world_(world) {}
TweenSystem::~TweenSystem() = default;

// Null when there is no current World or it has no tween system; callers must check.
TweenSystem* TweenSystem::Get() {
    World* w = World::Current();
    TweenSystem* s = w ? w->GetSystem<TweenSystem>() : nullptr;
    return s;
}

// Takes ownership and returns a handle by id. Ids start at 1, which leaves 0 for the empty handle.
// byId_ can hold plain pointers because growing tweens_ moves the unique_ptrs, not the cores.
Tween TweenSystem::Add(std::unique_ptr<Core> core) {
    core->id = ++g_nextId;
    core->createdFrame = world_.clock().frameCount;
    byId_[core->id] = core.get();
    Tween handle(core->id);
    tweens_.push_back(std::move(core));
    return handle;
}

// Resolves an id to a core that may be used now. A killed core that Sweep has not yet removed
// reads as missing, and one whose target is gone is killed on the spot, so even a query through a
// handle can end a tween.
Core* TweenSystem::Live(std::uint64_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end() || it->second->killed) return nullptr;
    Core* c = it->second;
    if (c->TargetGone()) {
        c->KillSilently();
        return nullptr;
    }
    return c;
}

// Collects nested tweens as well. Killing only marks a core, so tweens_ keeps its size during the
// loop; the returned pointers hold until Sweep frees their cores.
std::vector<Core*> TweenSystem::LiveTweens() {
    std::vector<Core*> out;
    out.reserve(tweens_.size());
    for (auto& t : tweens_) {
        if (t->killed) continue;
        if (t->TargetGone()) {
            t->KillSilently();
            continue;
        }
        out.push_back(t.get());
    }
    return out;
}

void TweenSystem::OnAnimate() {
    const TimeState& clock = world_.clock();
    const std::size_t n = tweens_.size();  // tweens made by callbacks wait for the next frame
    // Goes by index because a callback may add a tween and make tweens_ reallocate, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < n; ++i) {
        Core* c = tweens_[i].get();
        // Nested tweens are left to their sequence. The frame test holds back tweens made earlier
        // in this same frame.
        if (c->killed || c->parent || !c->playing || c->complete || c->createdFrame == clock.frameCount) continue;
        if (c->TargetGone()) {
            c->KillSilently();
            continue;
        }
        const double dt = (c->ignoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime) * c->timeScale;
        // At time scale 0 nothing advances, so onUpdate stays quiet too.
        if (dt <= 0) continue;
        c->SetTotal(c->total + dt, Fire::All);
    }
    // Cores are freed only after the loop, so a tween killed inside its own callback still exists
    // when that callback returns.
    Sweep();
}

void TweenSystem::Sweep() {
    // A killed tween inside a live sequence stays until the sequence goes,
    // since the sequence still points at it.
    std::vector<char> drop(tweens_.size(), 0);
    bool any = false;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        bool all = true;
        // Dropped only when the tween and its whole chain of parents are killed.
        for (Core* p = tweens_[i].get(); p && all; p = p->parent) all = p->killed;
        drop[i] = all;
        any = any || all;
    }
    if (!any) return;
    // The marks are complete before anything is moved, because moving and resizing destroy cores
    // that the walk over parent would still have to read. Survivors keep their order.
    std::size_t w = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (drop[i]) {
            byId_.erase(tweens_[i]->id);
            continue;
        }
        if (w != i) tweens_[w] = std::move(tweens_[i]);
        ++w;
    }
    tweens_.resize(w);
}

}  // namespace tween_internal

// --- handle ------------------------------------------------------------------------------

using tween_internal::Core;
using tween_internal::SequenceCore;
using tween_internal::TweenSystem;

namespace {

// Every call on a handle goes through here, so an empty or stale handle, or a missing system,
// turns the call into a no-op.
Core* Find(std::uint64_t id) {
    if (id == 0) return nullptr;
    TweenSystem* s = TweenSystem::Get();
    return s ? s->Live(id) : nullptr;
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (Core* c = Find(id_)) c->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (Core* c = Find(id_)) c->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    if (Core* c = Find(id_)) {
        // Any negative count means endless and 0 becomes 1: -5 is stored as -1.
        c->loops = count < 0 ? -1 : std::max(count, 1);
        c->loopType = type;
    }
    return *this;
}
Tween& Tween::SetSpeedBased(bool on) {
    if (Core* c = Find(id_)) {
        // Refused once started because Startup has by then turned the speed into seconds, and in a
        // sequence because the item's span had to be known when it was added.
        if (c->parent) Log::Warning("Tween: a tween inside a sequence cannot be speed-based");
        else if (!c->startedUp) c->speedBased = on;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (Core* c = Find(id_)) c->ignoreTimeScale = ignoreTimeScale;
    return *this;
}
Tween& Tween::SetRelative(bool on) {
    if (Core* c = Find(id_); c && !c->startedUp) c->relative = on;
    return *this;
}
Tween& Tween::SetSnapping(bool on) {
    if (Core* c = Find(id_)) c->snapping = on;
    return *this;
}
Tween& Tween::SetAutoKill(bool on) {
    if (Core* c = Find(id_)) c->autoKill = on;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (Core* c = Find(id_)) c->stringId = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    if (Core* c = Find(id_)) {
        c->SetTarget(target);
    }
    return *this;
}
Tween& Tween::SetTimeScale(float scale) {
    if (Core* c = Find(id_)) c->timeScale = std::max(0.0f, scale);
    return *this;
}
Tween& Tween::SetLookAhead(float fraction) {
    if (Core* c = Find(id_); c && !c->startedUp) c->lookAhead = std::clamp(fraction, 0.0f, 1.0f);
    return *this;
}
Tween& Tween::SetLockRotation(Axis axes) {
    if (Core* c = Find(id_); c && !c->startedUp) c->lockRotation = axes;
    return *this;
}
Tween& Tween::SetLockPosition(Axis axes) {
    if (Core* c = Find(id_); c && !c->startedUp) c->lockPosition = axes;
    return *this;
}

Tween& Tween::OnStart(Callback fn) {
    if (Core* c = Find(id_)) c->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(Callback fn) {
    if (Core* c = Find(id_)) c->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(Callback fn) {
    if (Core* c = Find(id_)) c->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(Callback fn) {
    if (Core* c = Find(id_)) c->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(Callback fn) {
    if (Core* c = Find(id_)) c->onKill = std::move(fn);
    return *this;
}
Tween& Tween::OnWaypointChange(std::function<void(int)> fn) {
    if (Core* c = Find(id_)) c->onWaypoint = std::move(fn);
    return *this;
}

void Tween::Pause() {
    if (Core* c = Find(id_)) c->playing = false;
}
void Tween::Play() {
    // A complete tween has no time left to play; Restart or a Goto to an earlier time makes it
    // playable again.
    if (Core* c = Find(id_); c && !c->complete) c->playing = true;
}
void Tween::TogglePause() {
    if (Core* c = Find(id_); c && !c->complete) c->playing = !c->playing;
}
void Tween::Restart(bool includeDelay) {
    if (Core* c = Find(id_)) c->Restart(includeDelay);
}
void Tween::Complete() {
    if (Core* c = Find(id_)) c->Complete();
}
void Tween::Kill(bool complete) {
    if (Core* c = Find(id_)) c->Kill(complete);
}
void Tween::Goto(float seconds, bool andPlay) {
    if (Core* c = Find(id_)) c->Goto(seconds, andPlay);
}

bool Tween::IsActive() const { return Find(id_) != nullptr; }
bool Tween::IsPlaying() const {
    Core* c = Find(id_);
    return c && c->playing && !c->complete;
}
bool Tween::IsComplete() const {
    Core* c = Find(id_);
    return c && c->complete;
}
float Tween::Duration(bool includeLoops) const {
    Core* c = Find(id_);
    // Before it starts, a speed-based tween holds a speed in duration, not seconds.
    if (!c || (c->speedBased && !c->startedUp)) return 0;
    return static_cast<float>(includeLoops ? c->FullSpan() : c->duration);
}
// total includes the delay and may overshoot the end, so both are taken off. With delay 0.5,
// duration 2 and total 5.5, all passes give 5 and the current one gives 5 - 2 * 2 = 1.
float Tween::Elapsed(bool includeLoops) const {
    Core* c = Find(id_);
    if (!c) return 0;
    double p = std::max(0.0, c->total - c->delay);
    if (!c->Endless()) p = std::min(p, c->FullSpan());
    if (includeLoops) return static_cast<float>(p);
    // At the end every pass is counted as completed, so the subtraction below would give 0 instead
    // of a full pass.
    if (c->complete) return static_cast<float>(c->duration);
    return static_cast<float>(std::max(0.0, p - c->completedLoops * c->duration));
}
int Tween::CompletedLoops() const {
    Core* c = Find(id_);
    return c ? c->completedLoops : 0;
}
float Tween::timeScale() const {
    Core* c = Find(id_);
    return c ? static_cast<float>(c->timeScale) : 0.0f;
}

// --- sequence handle ------------------------------------------------------------------------

namespace {

// Finds a sequence that still accepts items. After Startup has copied length into duration, new
// items are refused with a warning.
SequenceCore* FindSequence(std::uint64_t id) {
    Core* found = Find(id);
    if (!found || !found->isSequence) return nullptr;
    auto* s = static_cast<SequenceCore*>(found);
    if (s->startedUp) {
        Log::Warning("Sequence: items cannot be added once it has started");
        return nullptr;
    }
    return s;
}

// The tween to nest, when it may be nested in s.
Core* Nestable(SequenceCore* s, const Tween& t) {
    Core* c = Find(t.handle());
    if (!c) {
        Log::Warning("Sequence: the tween to add is not active");
        return nullptr;
    }
    // Walks from s up through its parents, so both adding a sequence to itself and adding one of
    // its ancestors are caught. A cycle would make the walks over parent endless.
    for (Core* p = s; p; p = p->parent)
        if (p == c) {
            Log::Warning("Sequence: a sequence cannot contain itself");
            return nullptr;
        }
    if (c->parent || c->startedUp) {
        Log::Warning("Sequence: the tween to add has started or is in another sequence");
        return nullptr;
    }
    if (c->speedBased) {
        Log::Warning("Sequence: a speed-based tween cannot be added");
        return nullptr;
    }
    if (c->Endless()) {
        Log::Warning("Sequence: an endless tween plays one pass in a sequence");
        // An endless span would make the sequence's length infinite and leave no place to append
        // after it.
        c->loops = 1;
    }
    return c;
}

// Makes s the only driver of c and grows the sequence when needed: at 2 with a span of 3, a length
// of 4 becomes 5. The span is read here once, so a delay or loop count set on c later does not
// change the length.
void AddItem(SequenceCore* s, double at, Core* c) {
    c->parent = s;
    c->playing = true;
    s->items.push_back({at, c, {}, false});
    s->lastAt = at;
    s->length = std::max(s->length, at + SequenceCore::SpanOf(c));
    s->duration = s->length;
}

}  // namespace

Sequence& Sequence::Append(Tween t) {
    if (SequenceCore* s = FindSequence(id_))
        if (Core* c = Nestable(s, t)) AddItem(s, s->length, c);
    return *this;
}
// Starts with the most recent item, not at the end. After A at 0 to 2 and B at 2 to 3, a joined C
// starts at 2.
Sequence& Sequence::Join(Tween t) {
    if (SequenceCore* s = FindSequence(id_))
        if (Core* c = Nestable(s, t)) AddItem(s, s->lastAt, c);
    return *this;
}
Sequence& Sequence::Insert(float at, Tween t) {
    if (SequenceCore* s = FindSequence(id_))
        if (Core* c = Nestable(s, t)) AddItem(s, std::max(0.0f, at), c);
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = FindSequence(id_)) {
        // The gap counts as the last item, so a Join after it starts together with the gap, while
        // an Append starts behind it.
        s->lastAt = s->length;
        s->length += std::max(0.0f, seconds);
        s->duration = s->length;
    }
    return *this;
}
// Sits at the current end without making the sequence longer; a following Append starts at the
// same time.
Sequence& Sequence::AppendCallback(Callback fn) {
    if (SequenceCore* s = FindSequence(id_)) {
        s->items.push_back({s->length, nullptr, std::move(fn), false});
        s->lastAt = s->length;
    }
    return *this;
}
Sequence& Sequence::InsertCallback(float at, Callback fn) {
    if (SequenceCore* s = FindSequence(id_)) {
        const double a = std::max(0.0f, at);
        s->items.push_back({a, nullptr, std::move(fn), false});
        s->lastAt = a;
        // A callback beyond the end extends the sequence so that playback can reach it: at 5 in a
        // length of 3, the length becomes 5.
        s->length = std::max(s->length, a);
        s->duration = s->length;
    }
    return *this;
}

}  // namespace eng
