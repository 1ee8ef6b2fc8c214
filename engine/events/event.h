// Multicast delegates.
//
// Subscriptions are kept in order, duplicates included; Remove takes away the
// last matching one; Invoke dispatches over a snapshot, so handlers may
// subscribe and unsubscribe while it runs; a subscriber whose owning object
// is dead is skipped with a warning (and dropped).
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ptr.h"

namespace eng {

void LogDeadSubscriber(const char* where);

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    // A member handler of an object: removable by the same pair.
    template <class C>
    void Add(C* owner, void (C::*m)(Args...)) {
        Sub s;
        s.fn = [owner, m](Args... a) { (owner->*m)(a...); };
        s.life = owner->Life();
        s.owned = true;
        s.key = KeyOf(owner, m);
        subs_.push_back(std::move(s));
    }
    template <class C>
    void Remove(C* owner, void (C::*m)(Args...)) {
        RemoveKey(KeyOf(owner, m));
    }
    // A free function handler (lambdas go to the callable overload below).
    template <class F>
        requires std::is_same_v<std::decay_t<F>, void (*)(Args...)>
    void Add(F f) {
        Sub s;
        s.fn = f;
        s.key = KeyOf<void, void (*)(Args...)>(nullptr, f);
        subs_.push_back(std::move(s));
    }
    template <class F>
        requires std::is_same_v<std::decay_t<F>, void (*)(Args...)>
    void Remove(F f) {
        RemoveKey(KeyOf<void, void (*)(Args...)>(nullptr, f));
    }
    // A callable handler, optionally owned by an object; removed by the returned id.
    int Add(Fn f, const Object* owner = nullptr) {
        Sub s;
        s.fn = std::move(f);
        if (owner) {
            s.life = owner->Life();
            s.owned = true;
        }
        s.id = ++nextId_;
        subs_.push_back(std::move(s));
        return s.id;
    }
    void RemoveId(int id) {
        for (auto it = subs_.rbegin(); it != subs_.rend(); ++it)
            if (it->id == id) {
                subs_.erase(std::next(it).base());
                return;
            }
    }

    void Invoke(Args... args) {
        auto snapshot = subs_;
        bool dead = false;
        for (auto& s : snapshot) {
            if (s.owned && (!s.life || !s.life->object)) {
                dead = true;
                continue;
            }
            s.fn(args...);
        }
        if (dead) {
            LogDeadSubscriber("Event");
            std::erase_if(subs_, [](const Sub& s) { return s.owned && (!s.life || !s.life->object); });
        }
    }
    void operator()(Args... args) { Invoke(args...); }

    int Count() const { return static_cast<int>(subs_.size()); }
    bool Empty() const { return subs_.empty(); }
    explicit operator bool() const { return !subs_.empty(); }
    void Clear() { subs_.clear(); }

private:
    using Key = std::array<unsigned char, 40>;
    struct Sub {
        Fn fn;
        std::shared_ptr<LifeToken> life;
        bool owned = false;
        Key key{};
        int id = 0;
    };
    template <class P, class M>
    static Key KeyOf(P* owner, M m) {
        static_assert(sizeof(void*) + sizeof(M) <= sizeof(Key), "handler key too large");
        Key k{};
        const void* o = owner;
        std::memcpy(k.data(), &o, sizeof(o));
        std::memcpy(k.data() + sizeof(o), &m, sizeof(M));
        return k;
    }
    void RemoveKey(const Key& k) {
        for (auto it = subs_.rbegin(); it != subs_.rend(); ++it)
            if (it->id == 0 && it->key == k) {
                subs_.erase(std::next(it).base());
                return;
            }
    }

    std::vector<Sub> subs_;
    int nextId_ = 0;
};

}  // namespace eng
