// World: the objects of one run and their lifecycle.
//
// It owns the objects and their components, the clock, the delayed calls,
// the routines and the systems; it creates, activates, enables, starts and
// destroys, and keeps for each per-frame hook the list of components that
// run it. The engine (engine/app) owns one World and calls its steps in the
// frame's written order.
//
// Lifecycle rules kept here:
// - An object's active state follows its whole parent chain whenever it is
//   created, built, re-parented or a parent is switched.
// - On activation each component gets OnCreate (once), then OnEnable if it is
//   enabled; enabling queues its OnStart (once) before its first update.
// - A hook list holds the components whose class defines the hook and that
//   are enabled, active and started. Passes run over the list as it stood
//   when the pass began: components added during a pass wait for the next
//   one, removed ones are skipped.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/system.h"
#include "engine/time/time.h"

namespace eng {

class GameObject;
class Transform;
class Scheduler;
class RoutineRunner;
struct AsyncOperation;

namespace core_internal {

// The components that run one hook, in the order they were added.
class HookList {
public:
    void Add(Component* c);
    void Remove(Component* c);
    std::size_t size() const { return entries_.size() - holes_ + pending_.size(); }

    template <class Fn>
    void ForEach(Fn&& fn) {
        ++passes_;
        const std::size_t n = entries_.size();
        // Components lie scattered over the heap; in a big world each call
        // would wait for its object, so the ones a few calls ahead are
        // fetched meanwhile (a null pointer fetches nothing).
        constexpr std::size_t kAhead = 8;
        const std::size_t ahead = n > kAhead ? n - kAhead : 0;
        std::size_t i = 0;
        for (; i < ahead; ++i) {
            __builtin_prefetch(entries_[i + kAhead].c);
            if (Component* c = entries_[i].c) fn(c);
        }
        for (; i < n; ++i)
            if (Component* c = entries_[i].c) fn(c);
        if (--passes_ == 0) Settle();
    }

private:
    struct Entry {
        long long serial;
        Component* c;  // null: removed
    };
    void Insert(Component* c);
    void Settle();

    std::vector<Entry> entries_;      // by serial
    std::vector<Component*> pending_;  // added during a pass
    std::size_t holes_ = 0;
    int passes_ = 0;
};

std::size_t NextSystemTypeId();
template <class T>
std::size_t SystemTypeId() {
    static const std::size_t id = NextSystemTypeId();
    return id;
}

}  // namespace core_internal

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world hooks and finds act on; handed over by the engine.
    static World* Current();
    // Makes this world current (and its clock the one Time reads); returns the previous one.
    World* MakeCurrent();
    static void SetCurrent(World* world);

    TimeState& clock() { return clock_; }
    Scheduler& scheduler() { return *scheduler_; }
    RoutineRunner& routines() { return *routines_; }

    // --- systems ---------------------------------------------------------------
    // Makes one system from every registration, in registration order.
    void CreateSystems();
    System* FindSystem(const std::string& name) const;
    const std::vector<std::unique_ptr<System>>& systems() const { return systems_; }
    // The system of type T (looked up once per type, then cached).
    template <class T>
    T* GetSystem() {
        const std::size_t id = core_internal::SystemTypeId<T>();
        if (id >= systemCache_.size()) systemCache_.resize(id + 1);
        Cached& slot = systemCache_[id];
        if (!slot.known) {
            slot.known = true;
            for (auto& s : systems_)
                if (T* t = dynamic_cast<T*>(s.get())) {
                    slot.system = t;
                    break;
                }
        }
        return static_cast<T*>(slot.system);
    }

    // --- main-thread queue -----------------------------------------------------
    // Thread-safe: fn runs on the main thread at the next frame's queue step.
    void Post(std::function<void()> fn);
    void RunPosted();

    // --- object model ----------------------------------------------------------
    GameObject* NewObject(const std::string& name, Transform* parent);
    void OnComponentAdded(GameObject* go, Component* c);
    void SetObjectActive(GameObject* go, bool value);
    // Brings a subtree's active state in line with its parent chain.
    void RefreshActive(GameObject* go);
    void SetComponentEnabled(Component* c, bool value);
    void QueueDestroy(GameObject* go, double delay);
    void QueueDestroy(Component* c, double delay);
    void Keep(GameObject* go);
    // Every live object, active or not, in creation order.
    std::vector<GameObject*> Objects() const;
    std::size_t objectCount() const { return objects_.size(); }
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // --- frame steps (the engine calls them in its order) ------------------------
    void RunPendingStarts();
    // The pass of one per-frame hook over the components that define it.
    void RunHook(Hook hook);
    template <class Fn>
    void ForEachWithHook(Hook hook, Fn&& fn) {
        hooks_[static_cast<int>(hook)].ForEach(fn);
    }
    std::size_t hookCount(Hook hook) const { return hooks_[static_cast<int>(hook)].size(); }
    // The application hooks (pause, focus, quit) of every created component of an active object.
    void ForEachAwake(const std::function<void(Component*)>& fn);
    // Timed destroys that are due, then every queued destroy.
    void ProcessDestroys();
    // Destroys every root object (those kept across loads too when `kept`).
    void DestroyRoots(bool kept);
    // Frees what was destroyed: components leave their objects, dead objects the world.
    void SweepDestroyed();

    // --- scenes ----------------------------------------------------------------
    void RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op);
    const std::string& activeSceneName() const { return activeScene_; }
    // Activates the scenes whose loads are due (the frame's scene step).
    // True when a scene was built.
    bool ProcessSceneLoads();

private:
    void Enable(Component* c);
    void Disable(Component* c);
    void Started(Component* c);
    void ActivateLive(GameObject* go);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Forget(Component* c);
    void UnloadScene();

    TimeState clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<RoutineRunner> routines_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<std::string> systemNames_;
    struct Cached {
        bool known = false;
        System* system = nullptr;
    };
    std::vector<Cached> systemCache_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;  // every ticking component, for the application hooks
    core_internal::HookList hooks_[kHookCount];
    std::vector<GameObject*> pendingActivation_;
    std::vector<Component*> pendingStart_;
    struct TimedDestroy {
        Ptr<GameObject> go;
        Ptr<Component> c;
        double at;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> destroyComponentQueue_;
    int buildDepth_ = 0;
    long long nextSerial_ = 1;
    long long nextComponentSerial_ = 1;

    std::string activeScene_;
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        int framesSoFar = 0;
    };
    std::vector<PendingLoad> pendingLoads_;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace eng
