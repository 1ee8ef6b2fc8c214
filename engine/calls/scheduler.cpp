/*
 * Keeps delayed and repeating calls in three structures tied together by an id: the entry with the
 * call's data, a per-component list of ids for cancelling and queries, and a heap that orders
 * slots by due time and then sequence number. Adding a call fills all three. Cancelling marks the
 * entry and takes its id off the list but leaves the slot in the heap, so RunDue drops the entry
 * when that slot comes up. A called method may add, cancel or clear calls, so RunDue copies the
 * slot it works on and looks entries up again by id.
 */
#include "engine/calls/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/log/log.h"

namespace eng {

namespace {
// Slack for rounding in summed clock times: ten steps of 0.1 add up to slightly less than 1.0, and
// a call due at 1.0 still fires then.
constexpr double kEpsilon = 1e-9;
}

void Scheduler::Add(Component* c, const std::string& method, double due, double rate) {
    uint64_t id = nextId_++;
    // Method tables are filled before any call is made and their entries
    // never move, so the operation is found once here.
    const MethodFn* fn = c ? c->Methods()->Find(method) : nullptr;
    entries_[id] = Entry{Ptr<Component>(c), c, method, fn, due, rate, false};
    byComponent_[c].push_back(id);
    heap_.push(Slot{due, nextSeq_++, id});
}

void Scheduler::Cancel(const Component* c, const std::string& method) {
    auto it = byComponent_.find(c);
    if (it == byComponent_.end()) return;
    auto& ids = it->second;
    for (uint64_t id : ids) {
        auto e = entries_.find(id);
        if (e != entries_.end() && e->second.method == method) e->second.cancelled = true;
    }
    std::erase_if(ids, [&](uint64_t id) {
        auto e = entries_.find(id);
        return e == entries_.end() || e->second.cancelled;
    });
    if (ids.empty()) byComponent_.erase(it);
}

void Scheduler::CancelAll(const Component* c) {
    auto it = byComponent_.find(c);
    if (it == byComponent_.end()) return;
    for (uint64_t id : it->second) {
        auto e = entries_.find(id);
        if (e != entries_.end()) e->second.cancelled = true;
    }
    byComponent_.erase(it);
}

bool Scheduler::IsPending(const Component* c, const std::string& method) const {
    auto it = byComponent_.find(c);
    if (it == byComponent_.end()) return false;
    for (uint64_t id : it->second) {
        auto e = entries_.find(id);
        if (e != entries_.end() && !e->second.cancelled && e->second.method == method) return true;
    }
    return false;
}

bool Scheduler::IsPending(const Component* c) const {
    auto it = byComponent_.find(c);
    if (it == byComponent_.end()) return false;
    for (uint64_t id : it->second) {
        auto e = entries_.find(id);
        if (e != entries_.end() && !e->second.cancelled) return true;
    }
    return false;
}

void Scheduler::Forget(uint64_t id) {
    auto e = entries_.find(id);
    if (e == entries_.end()) return;
    // Looked up by the raw pointer, which still serves as a key when the target is gone.
    auto it = byComponent_.find(e->second.raw);
    if (it != byComponent_.end()) {
        std::erase(it->second, id);
        if (it->second.empty()) byComponent_.erase(it);
    }
    entries_.erase(e);
}

void Scheduler::RunDue(double now) {
    // Calls made while running get a later sequence number; a repeating call
    // re-armed with a due time in the past waits for the next frame.
    std::vector<Slot> rearm;
    while (!heap_.empty() && heap_.top().due <= now + kEpsilon) {
        Slot s = heap_.top();
        heap_.pop();
        auto e = entries_.find(s.id);
        if (e == entries_.end()) continue;
        if (e->second.cancelled || !e->second.target) {
            Forget(s.id);
            continue;
        }
        Component* target = e->second.target.get();
        const MethodFn* fn = e->second.fn;
        bool repeating = e->second.rate > 0;
        if (repeating) {
            // Counted from the old due time, not from now, so late frames cause no drift: due 1.0
            // with rate 0.5, run at 1.2, is next due at 1.5.
            e->second.due += e->second.rate;
            rearm.push_back(Slot{e->second.due, nextSeq_++, s.id});
        }
        if (fn) {
            (*fn)(*target, Arg{});
        } else {
            const std::string method = e->second.method;  // the call may cancel its own entry
            target->CallByName(method);
        }
        if (!repeating) {
            // The call may have added entries and rehashed the map, or cleared it, so the earlier
            // iterator must not be used.
            auto again = entries_.find(s.id);
            if (again != entries_.end()) Forget(s.id);
        }
    }
    for (auto& s : rearm) {
        auto e = entries_.find(s.id);
        if (e == entries_.end() || e->second.cancelled) {
            Forget(s.id);
            continue;
        }
        heap_.push(s);
    }
}

void Scheduler::Clear() {
    entries_.clear();
    byComponent_.clear();
    heap_ = {};
}

}  // namespace eng
