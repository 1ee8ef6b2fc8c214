// Object identity and the weak reference every object holds another by.
//
// An Object owns a shared LifeToken; a Ptr<T> keeps the token and reads as
// empty once the object is destroyed, so nothing ever dangles and "skip a
// missing object after a null test" needs no extra bookkeeping.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "engine/core/check.h"

namespace eng {

class Object;

struct LifeToken {
    Object* object = nullptr;
};

class Object {
public:
    Object() : life_(std::make_shared<LifeToken>(LifeToken{this})) {}
    virtual ~Object() { life_->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once destroyed (after the end-of-frame destroy step).
    bool IsAlive() const { return life_->object != nullptr; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    void MarkDead() { life_->object = nullptr; }

private:
    std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : life_(p ? p->Life() : nullptr), ptr_(p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ptr(const Ptr<U>& o) : Ptr(static_cast<T*>(o.get())) {}

    T* get() const { return (life_ && life_->object) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    // Dereferencing an empty Ptr is a programmer error: test it first. There
    // is no object to fall back on, so even a release build stops here.
    T& operator*() const {
        T* p = get();
        if (!PG_ASSERT(p, "dereferenced an empty Ptr")) std::abort();
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    friend bool operator==(const Ptr& a, const Ptr& b) { return a.get() == b.get(); }
    friend bool operator==(const Ptr& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ptr& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<LifeToken> life_;
    T* ptr_ = nullptr;
};

template <class T, class U>
Ptr<T> PtrCast(const Ptr<U>& p) {
    return Ptr<T>(dynamic_cast<T*>(p.get()));
}

}  // namespace eng
