// The engine: one World of objects, the input, the store, and the frame.
//
// The frame is one written list, Engine::Step, the same headless and
// windowed:
//  1. clocks                      2. main-thread queue (posted from other threads)
//  3. input snapshot              4. scene activation (pending loads)
//  5. pending OnStart             6. fixed steps: OnFixedUpdate, 2D and 3D physics, contacts
//  7. pointer dispatch: widgets, then world colliders
//  8. OnUpdate                    9. due delayed calls
// 10. routines
// 11. animation machines and clip players, tweens, UI tweeners, particles
// 12. OnLateUpdate               13. audio
// 14. the GUI pass, then render  15. end-of-frame waits
// 16. deferred destroys
// Modules plug in as Systems (engine/core/system.h) registered by name; the
// frame names the systems of each step in order. Drawing order is the
// overlay passes' own (engine/render/overlay.h), not this one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/time/time.h"

namespace eng {

class Scheduler;
class RoutineRunner;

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
    World& world() { return *world_; }
    TimeState& clock() { return world_->clock(); }
    Scheduler& scheduler() { return world_->scheduler(); }
    RoutineRunner& routines() { return world_->routines(); }
    template <class T>
    T* GetSystem() const {
        return world_->GetSystem<T>();
    }
    const std::string& activeSceneName() const { return world_->activeSceneName(); }

private:
    // Makes an engine (its world and input) the one modules act on; null: none.
    static void Activate(Engine* engine);
    void RunFixedSteps();
    // After a scene change: cached textures, clips, graphs, fonts and text
    // images that no object of the new scene holds.
    void ReleaseUnusedAssets();

    EngineConfig config_;
    InputSystem input_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<World> world_;
    struct Steps {
        std::vector<System*> fixedStep, fixedStepsBegin, fixedStepsDone, pointerDispatch, animate, audio, render;
    } steps_;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace eng
