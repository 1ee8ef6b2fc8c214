// Delayed and repeating calls by name (engine internal; game code uses
// Component::Invoke and friends). Due calls fire in due order, ties in the
// order they were made. Calls of a destroyed component are dropped.
#pragma once

#include <cstdint>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/calls/method_table.h"
#include "engine/core/ptr.h"

namespace eng {

class Component;

class Scheduler {
public:
    void Add(Component* c, const std::string& method, double due, double rate);
    void Cancel(const Component* c, const std::string& method);
    void CancelAll(const Component* c);
    bool IsPending(const Component* c, const std::string& method) const;
    bool IsPending(const Component* c) const;
    // Fires every call due at or before now.
    void RunDue(double now);
    size_t size() const { return entries_.size(); }
    void Clear();

private:
    struct Entry {
        Ptr<Component> target;
        const Component* raw = nullptr;
        std::string method;
        const MethodFn* fn = nullptr;  // resolved when made; null calls by name (and warns)
        double due = 0;
        double rate = 0;
        bool cancelled = false;
    };
    struct Slot {
        double due;
        uint64_t seq;
        uint64_t id;
        bool operator>(const Slot& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    void Forget(uint64_t id);

    std::unordered_map<uint64_t, Entry> entries_;
    std::unordered_map<const Component*, std::vector<uint64_t>> byComponent_;
    std::priority_queue<Slot, std::vector<Slot>, std::greater<Slot>> heap_;
    uint64_t nextId_ = 1;
    uint64_t nextSeq_ = 1;
};

}  // namespace eng
