// Component: the unit of game code the engine creates and calls.
//
// Lifecycle (kept by engine/core/world.h; the frame order is in engine/app/engine.h):
// - A builder (scene or template) sets every setting before any hook runs.
// - On activation each component gets OnCreate once, then OnEnable if it is
//   enabled. Components of an object built inactive wait until it is activated.
// - OnStart runs once, before the component's first OnUpdate.
// - Deactivating an object (or a parent) calls OnDisable on its enabled
//   components and stops their routines; delayed calls survive.
// - Disabling a component stops its per-frame hooks only.
// - Destroy takes effect at the end of the frame: OnDisable, then OnDestroy.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/calls/method_table.h"
#include "engine/core/ptr.h"
#include "engine/routines/routine.h"

namespace eng {

class GameObject;
class Transform;
struct Collision2D;
class Collider2D;
struct Collision;
class Collider;
struct PointerEventData;

// The per-frame hooks the world keeps a list of components for.
enum class Hook : unsigned char { Update, FixedUpdate, LateUpdate, GUI };
inline constexpr int kHookCount = 4;
constexpr unsigned HookBit(Hook h) { return 1u << static_cast<unsigned>(h); }

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // --- calls by name ---------------------------------------------------
    static MethodTable& ClassMethods() {
        static MethodTable table;
        return table;
    }
    virtual const MethodTable* Methods() const { return &ClassMethods(); }
    virtual const char* TypeName() const { return "Component"; }

    // Calls an operation of this component by name; false (and a warning) when it has none.
    bool CallByName(const std::string& method, const Arg& arg = {});
    bool HasMethod(const std::string& method) const { return Methods()->Find(method) != nullptr; }

    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;
    bool IsInvoking() const;

    // --- routines ----------------------------------------------------------
    RoutineHandle StartRoutine(Routine&& r);
    // Starts the operation by name (a Routine operation), as a message would.
    void StartRoutine(const std::string& method, const Arg& arg = {}) { CallByName(method, arg); }
    void StopRoutine(const RoutineHandle& h);
    void StopAllRoutines();

    // --- hooks ---------------------------------------------------------------
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Physics contacts (delivered after the fixed step).
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    // Pointer on the object's collider or widget.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUpAsButton() {}
    // The pointer came over a world collider, stays over it (every frame,
    // pressed or not), left it.
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseExit() {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // Immediate-mode GUI pass, once per frame after rendering (headless too).
    virtual void OnGUI() {}
    // Renderer visibility.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // --- engine bookkeeping (not for game code) -------------------------------
    struct State {
        bool created = false;       // OnCreate ran
        bool enableCalled = false;  // OnEnable ran and OnDisable not yet
        bool started = false;
        bool startQueued = false;
        bool destroyQueued = false;
        bool destroyed = false;
        bool ticks = true;    // takes part in the per-frame hooks
        unsigned hooks = 0;   // HookBit of each per-frame hook its class defines
        long long serial = 0;  // order of addition: hooks run in it
    };
    State& state() { return state_; }
    const State& state() const { return state_; }
    void AttachTo(GameObject* go) { gameObject_ = go; }
    void MarkDestroyed() { MarkDead(); }

protected:
    friend class World;
    bool enabled_ = true;

private:
    GameObject* gameObject_ = nullptr;
    State state_;
};

namespace core_internal {
// Whether T (or a base between it and Component) declares the hook. A
// declaration out of reach (private) is a declaration too.
#define PG_DEFINES_HOOK(T, Hook) \
    [] { \
        if constexpr (requires { &T::Hook; }) return !std::is_same_v<decltype(&T::Hook), void (Component::*)()>; \
        else return true; \
    }()
template <class T>
constexpr unsigned HooksDefinedBy() {
    return (PG_DEFINES_HOOK(T, OnUpdate) ? HookBit(Hook::Update) : 0u) |
           (PG_DEFINES_HOOK(T, OnFixedUpdate) ? HookBit(Hook::FixedUpdate) : 0u) |
           (PG_DEFINES_HOOK(T, OnLateUpdate) ? HookBit(Hook::LateUpdate) : 0u) |
           (PG_DEFINES_HOOK(T, OnGUI) ? HookBit(Hook::GUI) : 0u);
}
#undef PG_DEFINES_HOOK
}  // namespace core_internal

}  // namespace eng
