// The engine: one world of objects, the clocks, and the frame.
//
// Frame order, the same headless and windowed (Engine::Step):
//  1. clocks                      2. main-thread queue (posted from other threads)
//  3. input snapshot              4. scene activation (pending loads)
//  5. pending OnStart             6. fixed steps: OnFixedUpdate, physics, contacts
//  7. pointer dispatch            8. OnUpdate
//  9. due delayed calls          10. routines
// 11. animation, tweens, UI tweeners
// 12. OnLateUpdate               13. audio
// 14. render and the GUI pass    15. end-of-frame waits
// 16. deferred destroys
// Modules (physics, ui, tween, anim, audio, render) plug in as Systems at
// their steps; each registers a factory once, so every Engine gets them.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/time/time.h"

namespace eng {

class Engine;
class Scheduler;
class RoutineRunner;

// A module's hooks into the frame.
class System {
public:
    virtual ~System() = default;
    virtual void OnSceneUnloading() {}
    virtual void OnFixedStep() {}          // after OnFixedUpdate
    virtual void OnPointerDispatch() {}
    virtual void OnAnimate() {}            // animation, tweens, UI tweeners
    virtual void OnAudio() {}
    virtual void OnRender() {}             // render and the GUI pass
    virtual void OnObjectDestroyed(GameObject*) {}
    virtual void OnComponentDestroyed(Component*) {}
};

using SystemFactory = std::function<std::unique_ptr<System>(Engine&)>;
// Registers a module's system; lower order runs first within a step.
bool RegisterSystem(int order, SystemFactory factory);

// Run-wide statics: registered resets run when each Engine starts, so every
// test begins from the initial values.
bool RegisterRunStaticReset(std::function<void()> reset);

struct EngineConfig {
    bool headless = true;
    double frameStep = 1.0 / 60.0;  // fixed frame step of headless runs
    unsigned seed = 12345;
    std::string dataDir;            // empty: memory store
    int width = 540;
    int height = 960;
    float dpi = 160;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    const EngineConfig& config() const { return config_; }

    // One frame. dt < 0 uses the configured fixed frame step.
    void Step(double dt = -1);
    void RunFrames(int n);
    void RunSeconds(double seconds);
    // Runs until pred holds (checked after each frame) or maxFrames; true when it held.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 100000);

    // Thread-safe: fn runs on the main thread at the next frame's queue step.
    void Post(std::function<void()> fn);

    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    // Calls OnApplicationQuit and asks the runner to stop.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    InputSystem& input() { return input_; }
    Store& store() { return *store_; }
    TimeState& clock() { return time_; }
    Scheduler& scheduler() { return *scheduler_; }
    RoutineRunner& routines() { return *routines_; }
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // --- object model internals (used by core) ------------------------------
    GameObject* NewObject(const std::string& name, Transform* parent);
    void OnComponentAdded(GameObject* go, Component* c);
    void SetObjectActive(GameObject* go, bool value);
    void SetComponentEnabled(Component* c, bool value);
    void QueueDestroy(GameObject* go, double delay);
    void QueueDestroy(Component* c, double delay);
    void Keep(GameObject* go);
    std::vector<GameObject*> Objects() const;
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // --- scenes ----------------------------------------------------------------
    void RequestLoad(const std::string& name, std::shared_ptr<struct AsyncOperation> op);
    const std::string& activeSceneName() const { return activeScene_; }

private:
    void ActivateLive(GameObject* go);
    void RefreshActive(GameObject* go, bool parentActive);
    void RunPendingStarts();
    void RunFixedSteps();
    void ProcessSceneLoads();
    void ProcessDestroys();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void UnloadScene();
    std::vector<Component*> Tickers() const;

    EngineConfig config_;
    TimeState time_;
    InputSystem input_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<RoutineRunner> routines_;
    std::vector<std::unique_ptr<System>> systems_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;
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

    std::string activeScene_;
    struct PendingLoad {
        std::string name;
        std::shared_ptr<struct AsyncOperation> op;
        int framesSoFar = 0;
    };
    std::vector<PendingLoad> pendingLoads_;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace eng
