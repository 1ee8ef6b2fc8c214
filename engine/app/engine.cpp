#include "engine/app/engine.h"

#include <malloc.h>

#include <algorithm>
#include <map>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/internal/microphone_recorder.h"
#include "engine/render/canvas2d.h"
#include "engine/res/resources.h"

#include "engine/calls/scheduler.h"
#include "engine/log/log.h"
#include "engine/routines/runner.h"
#include "engine/render/render_system.h"
#include "engine/scenes/scenes.h"
#include "engine/services/data_folder.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"

namespace eng {

namespace {
Engine* g_current = nullptr;

// The systems of each step that runs systems, in their order, by the names
// they registered under. A name no module registered is skipped.
struct FrameOrder {
    std::vector<const char*> fixedStep, fixedStepsBegin, fixedStepsDone, pointerDispatch, animate, audio, render;
};
const FrameOrder kOrder{
    // After OnFixedUpdate: the 2D world, then the 3D world, each delivering its contacts.
    .fixedStep = {"physics2d", "physics3d"},
    // Bodies drawn between steps are put back at their stepped poses for
    // the steps, and shown at their interpolated ones after them.
    .fixedStepsBegin = {"physics3d"},
    .fixedStepsDone = {"physics3d"},
    // Widgets first; what they do not take goes to the world's colliders.
    .pointerDispatch = {"ui", "physics2d"},
    // Animation machines and clip players, then tweens, then UI tweeners,
    // then particles: a later step sees what the earlier ones set this frame.
    .animate = {"anim", "tween", "ui", "render"},
    .audio = {"audio"},
    // The GUI pass records this frame's controls, then the frame is drawn.
    .render = {"ui", "render"},
};

std::vector<System*> Resolve(const World& world, const std::vector<const char*>& names) {
    std::vector<System*> out;
    for (const char* n : names)
        if (System* s = world.FindSystem(n)) out.push_back(s);
    return out;
}

void Run(const std::vector<System*>& step, void (System::*hook)()) {
    for (System* s : step) (s->*hook)();
}
}  // namespace

Engine* Engine::Current() { return g_current; }

void Engine::Activate(Engine* engine) {
    g_current = engine;
    World::SetCurrent(engine ? engine->world_.get() : nullptr);
    InputSystem::SetCurrent(engine ? &engine->input_ : nullptr);
}

Engine::Engine(EngineConfig config) : config_(std::move(config)), world_(std::make_unique<World>()) {
    previous_ = g_current;
    Activate(this);
    store_ = config_.dataDir.empty() ? MakeMemoryStore() : OpenFileStore(config_.dataDir + "/prefs.db");
    Prefs::SetStore(store_.get());
    Random::Seed(config_.seed);
    WallClock::Set({});
    Screen::Reset(config_.width, config_.height, config_.dpi);
    RunRunStaticResets();
    DataFolder::Set(config_.dataDir);
    world_->CreateSystems();
    steps_.fixedStep = Resolve(*world_, kOrder.fixedStep);
    steps_.fixedStepsBegin = Resolve(*world_, kOrder.fixedStepsBegin);
    steps_.fixedStepsDone = Resolve(*world_, kOrder.fixedStepsDone);
    steps_.pointerDispatch = Resolve(*world_, kOrder.pointerDispatch);
    steps_.animate = Resolve(*world_, kOrder.animate);
    steps_.audio = Resolve(*world_, kOrder.audio);
    steps_.render = Resolve(*world_, kOrder.render);
    // A window shows every frame; headless runs draw on request.
    if (RenderSystem* rs = world_->GetSystem<RenderSystem>()) rs->SetDrawEveryFrame(!config_.headless);
}

Engine::~Engine() {
    Activate(this);
    world_.reset();
    if (Prefs::GetStore() == store_.get()) Prefs::SetStore(nullptr);
    Activate(previous_);
}

// --- frame --------------------------------------------------------------------

void Engine::ReleaseUnusedAssets() {
    Resources::UnloadUnusedAssets();
    AudioClips::UnloadUnused();
    if (auto* audio = GetSystem<AudioSystem>()) audio->microphone().EndUnheld();
    Animator::UnloadUnusedControllers();
    if (auto* render = GetSystem<RenderSystem>()) render->frame().DropCaches();
    // Freed pages go back to the system, not only to the allocator.
    malloc_trim(0);
}

void Engine::Step(double dt) {
    Engine* saved = g_current;
    Activate(this);
    if (dt < 0) dt = config_.frameStep;
    World& w = *world_;
    TimeState& time = w.clock();
    // 1. clocks
    const double unscaled = std::min(dt, time.maximumDeltaTime);
    Time::AdvanceFrame(time, unscaled);
    // 2. main-thread queue
    w.RunPosted();
    // 3. input snapshot
    input_.BeginFrame(static_cast<float>(unscaled));
    // 4. scene activation; what the old scene left cached and the new one
    // does not hold is let go, so a session through every scene stays near
    // the size of its largest scene
    if (w.ProcessSceneLoads()) ReleaseUnusedAssets();
    // 5. pending starts
    w.RunPendingStarts();
    // 6. fixed steps: OnFixedUpdate, physics, contacts
    RunFixedSteps();
    Run(steps_.fixedStepsDone, &System::OnFixedStepsDone);
    // 7. pointer dispatch
    Run(steps_.pointerDispatch, &System::OnPointerDispatch);
    // 8. update
    w.RunHook(Hook::Update);
    // 9. delayed calls
    w.scheduler().RunDue(time.time);
    // 10. routines
    w.routines().Step(RoutineRunner::Phase::Update);
    // 11. animation machines, tweens, UI tweeners, particles
    Run(steps_.animate, &System::OnAnimate);
    // 12. late update
    w.RunHook(Hook::LateUpdate);
    // 13. audio
    Run(steps_.audio, &System::OnAudio);
    // 14. the GUI pass, then render
    Run(steps_.render, &System::OnRender);
    // 15. end-of-frame waits
    w.routines().Step(RoutineRunner::Phase::EndOfFrame);
    // 16. deferred destroys
    w.ProcessDestroys();
    Activate(saved);
}

void Engine::RunFrames(int n) {
    for (int i = 0; i < n && !quitRequested_; ++i) Step();
}

void Engine::RunSeconds(double seconds) {
    double end = clock().unscaledTime + seconds - 1e-9;
    while (clock().unscaledTime < end && !quitRequested_) Step();
}

bool Engine::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames && !quitRequested_; ++i) {
        Step();
        if (pred()) return true;
    }
    return pred();
}

void Engine::Post(std::function<void()> fn) { world_->Post(std::move(fn)); }

void Engine::RunFixedSteps() {
    TimeState& time = world_->clock();
    const double fdt = time.fixedDeltaTime;
    int steps = 0;
    while (time.fixedTime + fdt <= time.time + 1e-9) {
        if (++steps > 10) {  // never spiral: drop the backlog
            time.fixedTime = time.time;
            break;
        }
        if (steps == 1) Run(steps_.fixedStepsBegin, &System::OnFixedStepsBegin);
        time.fixedTime += fdt;
        ++time.fixedStepCount;
        time.inFixedStep = true;
        world_->RunHook(Hook::FixedUpdate);
        Run(steps_.fixedStep, &System::OnFixedStep);
        time.inFixedStep = false;
        world_->routines().Step(RoutineRunner::Phase::Fixed);
    }
}

void Engine::SetApplicationPaused(bool paused) {
    Engine* saved = g_current;
    Activate(this);
    world_->ForEachAwake([paused](Component* c) { c->OnApplicationPause(paused); });
    Activate(saved);
}

void Engine::SetApplicationFocus(bool focused) {
    world_->ForEachAwake([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (quitRequested_) return;
    world_->ForEachAwake([](Component* c) { c->OnApplicationQuit(); });
    quitRequested_ = true;
}

}  // namespace eng
