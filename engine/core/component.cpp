/*
 * Gives components their by-name calls, delayed calls and routines, the last two by forwarding to
 * the current world. Delayed calls go to its scheduler and routines to its runner, both under this
 * component's pointer, which is how they are later cancelled or stopped together. Without a
 * current world, requests to schedule or cancel do nothing and queries answer false. The accessors
 * to object data also work on a component that has no object.
 */
#include "engine/core/component.h"

#include "engine/calls/scheduler.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/routines/runner.h"

namespace eng {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // Returned by reference, so the fallback has to outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}
const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag.str() : none;
}
bool Component::CompareTag(const std::string& t) const { return gameObject_ && gameObject_->tag == t; }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    ActivityChanged();
    if (World* e = World::Current()) e->SetComponentEnabled(this, value);
    else enabled_ = value;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !state_.destroyed;
}

bool Component::CallByName(const std::string& method, const Arg& arg) {
    const MethodFn* fn = Methods()->Find(method);
    if (!fn) {
        Log::Warning(std::string(TypeName()) + " on \"" + name() + "\" has no operation named \"" + method + "\"");
        return false;
    }
    (*fn)(*this, arg);
    return true;
}

void Component::Invoke(const std::string& method, float delay) {
    World* e = World::Current();
    if (!e) return;
    // Checked here so that an unknown name is logged at the request, not after the delay, and
    // nothing is queued.
    if (!HasMethod(method)) {
        Log::Warning(std::string("Invoke: ") + TypeName() + " has no operation named \"" + method + "\"");
        return;
    }
    // A rate of 0 makes it a single call. At time 10 with a delay of 2 it is due at 12.
    e->scheduler().Add(this, method, e->clock().time + delay, 0);
}

void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
    World* e = World::Current();
    if (!e) return;
    if (!HasMethod(method)) {
        Log::Warning(std::string("InvokeRepeating: ") + TypeName() + " has no operation named \"" + method + "\"");
        return;
    }
    // The first call comes after delay, the next ones rate apart; a rate of 0 or less fires once,
    // as in Invoke.
    e->scheduler().Add(this, method, e->clock().time + delay, rate);
}

void Component::CancelInvoke(const std::string& method) {
    if (World* e = World::Current()) e->scheduler().Cancel(this, method);
}
void Component::CancelInvoke() {
    if (World* e = World::Current()) e->scheduler().CancelAll(this);
}
bool Component::IsInvoking(const std::string& method) const {
    World* e = World::Current();
    return e && e->scheduler().IsPending(this, method);
}
bool Component::IsInvoking() const {
    World* e = World::Current();
    return e && e->scheduler().IsPending(this);
}

RoutineHandle Component::StartRoutine(Routine&& r) {
    World* e = World::Current();
    if (!e || state_.destroyed || !gameObject_ || !gameObject_->activeInHierarchy()) {
        // A routine that is already finished loses nothing by not starting, so it gets no warning.
        if (!r.Done())
            Log::Warning(std::string("routine of ") + TypeName() + " on \"" + name() +
                         "\" not started: its object is inactive or destroyed");
        r.Reset();
        // The caller gets a handle whose state is already done, like that of a finished routine.
        auto st = std::make_shared<RoutineState>();
        st->done = true;
        return RoutineHandle(st);
    }
    return e->routines().Start(this, std::move(r));
}

void Component::StopRoutine(const RoutineHandle& h) {
    if (World* e = World::Current()) e->routines().Stop(h);
}
void Component::StopAllRoutines() {
    if (World* e = World::Current()) e->routines().StopAll(this);
}

void StartRoutineOn(Component& host, Routine&& r) { host.StartRoutine(std::move(r)); }

}  // namespace eng
