// Calls by name: delayed calls, messages, animation events and button
// bindings resolve an operation through the class's method table.
//
// A class joins with PG_COMPONENT(Class, Base) in its body and lists its
// callable operations once in its .cpp with PG_METHODS. The macro takes the
// member pointer, so a misspelt name fails to compile; a name that resolves to
// nothing at run time is logged by the caller. Tables chain to the base
// class's table, so derived classes answer their bases' names.
//
// An operation takes no parameter or one of int / float / bool / string /
// GameObject*; the argument of a call is converted to it (an operation
// without parameters ignores it). An operation returning Routine is started
// as a routine of its component.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>

namespace eng {

class Component;
class GameObject;
class Routine;

using Arg = std::variant<std::monostate, int, float, bool, std::string, GameObject*>;

// Converting an argument to a parameter type.
int ArgToInt(const Arg& a);
float ArgToFloat(const Arg& a);
bool ArgToBool(const Arg& a);
std::string ArgToString(const Arg& a);
GameObject* ArgToObject(const Arg& a);

template <class P>
auto ArgTo(const Arg& a) {
    using D = std::decay_t<P>;
    if constexpr (std::is_same_v<D, int>) return ArgToInt(a);
    else if constexpr (std::is_same_v<D, float>) return ArgToFloat(a);
    else if constexpr (std::is_same_v<D, bool>) return ArgToBool(a);
    else if constexpr (std::is_same_v<D, std::string>) return ArgToString(a);
    else if constexpr (std::is_same_v<D, GameObject*>) return ArgToObject(a);
    else static_assert(sizeof(D) == 0, "unsupported parameter type for a call by name");
}

using MethodFn = std::function<void(Component&, const Arg&)>;

// Starts a routine on its host (defined with the routines).
void StartRoutineOn(Component& host, Routine&& r);

class MethodTable {
public:
    explicit MethodTable(const MethodTable* parent = nullptr) : parent_(parent) {}
    void Add(const std::string& name, MethodFn fn) { methods_[name] = std::move(fn); }
    const MethodFn* Find(const std::string& name) const {
        for (const MethodTable* t = this; t; t = t->parent_) {
            auto it = t->methods_.find(name);
            if (it != t->methods_.end()) return &it->second;
        }
        return nullptr;
    }

private:
    const MethodTable* parent_;
    std::unordered_map<std::string, MethodFn> methods_;
};

template <class C, class R, class... P>
MethodFn MakeMethod(R (C::*m)(P...)) {
    static_assert(sizeof...(P) <= 1, "a call by name passes at most one argument");
    return [m](Component& self, const Arg& a) {
        C& obj = static_cast<C&>(self);
        if constexpr (std::is_same_v<R, Routine>) {
            if constexpr (sizeof...(P) == 0) StartRoutineOn(self, (obj.*m)());
            else StartRoutineOn(self, (obj.*m)(ArgTo<P...>(a)));
        } else {
            if constexpr (sizeof...(P) == 0) (obj.*m)();
            else (obj.*m)(ArgTo<P...>(a));
            (void)a;
        }
    };
}

}  // namespace eng

#define PG_COMPONENT(Class, BaseClass)                                           \
public:                                                                          \
    static ::eng::MethodTable& ClassMethods() {                                  \
        static ::eng::MethodTable table(&BaseClass::ClassMethods());             \
        return table;                                                            \
    }                                                                            \
    const ::eng::MethodTable* Methods() const override { return &ClassMethods(); } \
    const char* TypeName() const override { return #Class; }

#define PG_METHOD(Class, Name) \
    Class::ClassMethods().Add(#Name, ::eng::MakeMethod(&Class::Name))

#define PG_METHODS_CAT2(a, b) a##b
#define PG_METHODS_CAT(a, b) PG_METHODS_CAT2(a, b)
// PG_METHODS(Class) { PG_METHOD(Class, Foo); PG_METHOD(Class, Bar); }
#define PG_METHODS(Class)                                                             \
    static void PG_METHODS_CAT(pgRegisterMethods_, Class)();                          \
    static const bool PG_METHODS_CAT(pgMethodsRegistered_, Class) =                   \
        (PG_METHODS_CAT(pgRegisterMethods_, Class)(), true);                          \
    static void PG_METHODS_CAT(pgRegisterMethods_, Class)()
