#include "engine/app/engine.h"

#include <algorithm>
#include <map>

#include "engine/calls/scheduler.h"
#include "engine/log/log.h"
#include "engine/routines/runner.h"
#include "engine/scenes/scenes.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"

namespace eng {

namespace {
Engine* g_current = nullptr;

std::vector<std::pair<int, SystemFactory>>& SystemFactories() {
    static std::vector<std::pair<int, SystemFactory>> f;
    return f;
}
std::vector<std::function<void()>>& RunStaticResets() {
    static std::vector<std::function<void()>> r;
    return r;
}
GameObject* RootOf(GameObject* g) { return g->transform()->root()->gameObject(); }
}  // namespace

bool RegisterSystem(int order, SystemFactory factory) {
    SystemFactories().emplace_back(order, std::move(factory));
    return true;
}

bool RegisterRunStaticReset(std::function<void()> reset) {
    RunStaticResets().push_back(std::move(reset));
    return true;
}

Engine* Engine::Current() { return g_current; }

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    previous_ = g_current;
    g_current = this;
    scheduler_ = std::make_unique<Scheduler>();
    routines_ = std::make_unique<RoutineRunner>(time_);
    store_ = config_.dataDir.empty() ? MakeMemoryStore() : OpenFileStore(config_.dataDir + "/prefs.db");
    Prefs::SetStore(store_.get());
    Random::Seed(config_.seed);
    WallClock::Set({});
    Screen::Reset(config_.width, config_.height, config_.dpi);
    for (auto& reset : RunStaticResets()) reset();
    auto factories = SystemFactories();
    std::stable_sort(factories.begin(), factories.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, make] : factories)
        if (auto s = make(*this)) systems_.push_back(std::move(s));
}

Engine::~Engine() {
    g_current = this;
    for (auto& s : systems_) s->OnSceneUnloading();
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform()->parent() && o->IsAlive()) roots.push_back(o.get());
    for (GameObject* r : roots) DestroyNow(r);
    ProcessDestroys();
    routines_->Clear();
    scheduler_->Clear();
    std::erase_if(behaviours_, [](Component* c) { return c->state().destroyed; });
    objects_.clear();
    systems_.clear();
    if (Prefs::GetStore() == store_.get()) Prefs::SetStore(nullptr);
    g_current = previous_;
}

// --- frame --------------------------------------------------------------------

void Engine::Step(double dt) {
    Engine* saved = g_current;
    g_current = this;
    if (dt < 0) dt = config_.frameStep;
    // 1. clocks
    double unscaled = std::min(dt, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.unscaledTime += unscaled;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
    // 2. main-thread queue
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        posted.swap(posted_);
    }
    for (auto& fn : posted) fn();
    // 3. input snapshot
    input_.BeginFrame(static_cast<float>(unscaled));
    // 4. scene activation
    ProcessSceneLoads();
    // 5. pending starts
    RunPendingStarts();
    // 6. fixed steps
    RunFixedSteps();
    // 7. pointer dispatch
    for (auto& s : systems_) s->OnPointerDispatch();
    // 8. update
    for (Component* c : Tickers())
        if (!c->state().destroyed && c->state().started && c->enabled_ && c->gameObject()->activeInHierarchy())
            c->OnUpdate();
    // 9. delayed calls
    scheduler_->RunDue(time_.time);
    // 10. routines
    routines_->Step(RoutineRunner::Phase::Update);
    // 11. animation, tweens, UI tweeners
    for (auto& s : systems_) s->OnAnimate();
    // 12. late update
    for (Component* c : Tickers())
        if (!c->state().destroyed && c->state().started && c->enabled_ && c->gameObject()->activeInHierarchy())
            c->OnLateUpdate();
    // 13. audio
    for (auto& s : systems_) s->OnAudio();
    // 14. render and the GUI pass
    for (auto& s : systems_) s->OnRender();
    // 15. end-of-frame waits
    routines_->Step(RoutineRunner::Phase::EndOfFrame);
    // 16. deferred destroys
    ProcessDestroys();
    g_current = saved;
}

void Engine::RunFrames(int n) {
    for (int i = 0; i < n && !quitRequested_; ++i) Step();
}

void Engine::RunSeconds(double seconds) {
    double end = time_.unscaledTime + seconds - 1e-9;
    while (time_.unscaledTime < end && !quitRequested_) Step();
}

bool Engine::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames && !quitRequested_; ++i) {
        Step();
        if (pred()) return true;
    }
    return pred();
}

void Engine::Post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(fn));
}

std::vector<Component*> Engine::Tickers() const { return behaviours_; }

void Engine::RunPendingStarts() {
    std::vector<Component*> deferred;
    for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            if (c->state().destroyed || c->state().started) continue;
            if (!c->isActiveAndEnabled()) {
                deferred.push_back(c);
                continue;
            }
            c->state().started = true;
            c->state().startQueued = false;
            c->OnStart();
        }
    }
    pendingStart_.insert(pendingStart_.end(), deferred.begin(), deferred.end());
}

void Engine::RunFixedSteps() {
    const double fdt = time_.fixedDeltaTime;
    int steps = 0;
    while (time_.fixedTime + fdt <= time_.time + 1e-9) {
        if (++steps > 10) {  // never spiral: drop the backlog
            time_.fixedTime = time_.time;
            break;
        }
        time_.fixedTime += fdt;
        ++time_.fixedStepCount;
        time_.inFixedStep = true;
        for (Component* c : Tickers())
            if (!c->state().destroyed && c->state().started && c->enabled_ && c->gameObject()->activeInHierarchy())
                c->OnFixedUpdate();
        for (auto& s : systems_) s->OnFixedStep();
        time_.inFixedStep = false;
        routines_->Step(RoutineRunner::Phase::Fixed);
    }
}

void Engine::SetApplicationPaused(bool paused) {
    Engine* saved = g_current;
    g_current = this;
    for (Component* c : Tickers())
        if (!c->state().destroyed && c->state().created && c->gameObject()->activeInHierarchy())
            c->OnApplicationPause(paused);
    g_current = saved;
}

void Engine::SetApplicationFocus(bool focused) {
    for (Component* c : Tickers())
        if (!c->state().destroyed && c->state().created && c->gameObject()->activeInHierarchy())
            c->OnApplicationFocus(focused);
}

void Engine::Quit() {
    if (quitRequested_) return;
    for (Component* c : Tickers())
        if (!c->state().destroyed && c->state().created && c->gameObject()->activeInHierarchy())
            c->OnApplicationQuit();
    quitRequested_ = true;
}

// --- object model ---------------------------------------------------------------

GameObject* Engine::NewObject(const std::string& name, Transform* parent) {
    std::unique_ptr<GameObject> go(new GameObject());
    GameObject* raw = go.get();
    raw->name = name;
    raw->serial_ = nextSerial_++;
    auto t = std::make_unique<Transform>();
    raw->transform_ = t.get();
    t->AttachTo(raw);
    t->state().created = true;
    raw->components_.push_back(std::move(t));
    objects_.push_back(std::move(go));
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
        raw->transform_->MarkDirty();
        raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    }
    if (building()) pendingActivation_.push_back(raw);
    else raw->live_ = true;
    return raw;
}

void Engine::OnComponentAdded(GameObject* go, Component* c) {
    if (c->state().ticks) behaviours_.push_back(c);
    if (go->live_ && go->activeInHierarchy_) {
        c->state().created = true;
        c->OnCreate();
        if (c->enabled_ && !c->state().destroyed && go->activeInHierarchy_ && !c->state().enableCalled) {
            c->state().enableCalled = true;
            c->OnEnable();
            if (!c->state().started && !c->state().startQueued) {
                c->state().startQueued = true;
                pendingStart_.push_back(c);
            }
        }
    }
}

void Engine::ActivateLive(GameObject* go) {
    std::vector<Ptr<Component>> comps;
    for (auto& c : go->components_) comps.emplace_back(c.get());
    for (auto& p : comps) {
        Component* c = p.get();
        if (!c || c->state().destroyed || !go->activeInHierarchy_) continue;
        if (!c->state().created) {
            c->state().created = true;
            c->OnCreate();
        }
        if (c->enabled_ && !c->state().destroyed && go->activeInHierarchy_ && !c->state().enableCalled) {
            c->state().enableCalled = true;
            c->OnEnable();
            if (!c->state().started && !c->state().startQueued) {
                c->state().startQueued = true;
                pendingStart_.push_back(c);
            }
        }
    }
}

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    std::vector<GameObject*> batch;
    batch.swap(pendingActivation_);
    for (GameObject* g : batch) g->live_ = true;
    std::vector<Ptr<GameObject>> order(batch.begin(), batch.end());
    for (auto& p : order)
        if (GameObject* g = p.get(); g && g->activeInHierarchy_ && !g->destroyQueued_) ActivateLive(g);
}

void Engine::RefreshActive(GameObject* go, bool parentActive) {
    // Collect the subtree's changes first, then run hooks, so hooks see a consistent tree.
    struct Change {
        Ptr<GameObject> go;
        bool nowActive;
    };
    std::vector<Change> changes;
    std::vector<std::pair<GameObject*, bool>> stack{{go, parentActive}};
    while (!stack.empty()) {
        auto [g, pa] = stack.back();
        stack.pop_back();
        bool now = pa && g->activeSelf_;
        if (now != g->activeInHierarchy_) {
            g->activeInHierarchy_ = now;
            changes.push_back({Ptr<GameObject>(g), now});
        }
        auto& kids = g->transform_->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({(*it)->gameObject(), now});
    }
    for (auto& ch : changes) {
        GameObject* g = ch.go.get();
        if (!g || !g->live_ || g->activeInHierarchy_ != ch.nowActive) continue;
        if (ch.nowActive) {
            ActivateLive(g);
        } else {
            std::vector<Ptr<Component>> comps;
            for (auto& c : g->components_) comps.emplace_back(c.get());
            for (auto& p : comps) {
                Component* c = p.get();
                if (!c) continue;
                if (c->state().enableCalled) {
                    c->state().enableCalled = false;
                    c->OnDisable();
                }
                routines_->StopAll(c);
            }
        }
    }
}

void Engine::SetObjectActive(GameObject* go, bool value) {
    go->activeSelf_ = value;
    Transform* p = go->transform_->parent();
    bool parentActive = !p || p->gameObject()->activeInHierarchy_;
    RefreshActive(go, parentActive);
}

void Engine::SetComponentEnabled(Component* c, bool value) {
    c->enabled_ = value;
    GameObject* go = c->gameObject();
    if (!go || !go->live_ || !go->activeInHierarchy_ || c->state().destroyed) return;
    if (value) {
        if (!c->state().created) {
            c->state().created = true;
            c->OnCreate();
        }
        if (c->enabled_ && !c->state().enableCalled) {
            c->state().enableCalled = true;
            c->OnEnable();
            if (!c->state().started && !c->state().startQueued) {
                c->state().startQueued = true;
                pendingStart_.push_back(c);
            }
        }
    } else if (c->state().enableCalled) {
        c->state().enableCalled = false;
        c->OnDisable();
    }
}

void Engine::QueueDestroy(GameObject* go, double delay) {
    if (!go || !go->IsAlive()) return;
    if (delay > 0) {
        timedDestroys_.push_back({Ptr<GameObject>(go), nullptr, time_.time + delay});
        return;
    }
    if (go->destroyQueued_) return;
    go->destroyQueued_ = true;
    destroyQueue_.push_back(go);
}

void Engine::QueueDestroy(Component* c, double delay) {
    if (!c || !c->IsAlive()) return;
    if (delay > 0) {
        timedDestroys_.push_back({nullptr, Ptr<Component>(c), time_.time + delay});
        return;
    }
    if (c->state().destroyQueued) return;
    c->state().destroyQueued = true;
    destroyComponentQueue_.push_back(c);
}

void Engine::Keep(GameObject* go) {
    GameObject* root = RootOf(go);
    if (root != go) Log::Warning("DontDestroyOnLoad: \"" + go->name + "\" is not a root; keeping its root");
    root->kept_ = true;
}

std::vector<GameObject*> Engine::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (o->IsAlive() && o->live_) out.push_back(o.get());
    return out;
}

void Engine::DestroyNow(GameObject* go) {
    if (!go->IsAlive()) return;
    auto kids = go->transform_->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) DestroyNow((*it)->gameObject());
    std::vector<Component*> comps;
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps)
        if (c->state().enableCalled && !c->state().destroyed) {
            c->state().enableCalled = false;
            c->OnDisable();
        }
    for (Component* c : comps)
        if (c->state().created && !c->state().destroyed) {
            c->state().destroyed = true;
            c->OnDestroy();
        }
    for (Component* c : comps) {
        c->state().destroyed = true;
        routines_->StopAll(c);
        scheduler_->CancelAll(c);
        for (auto& s : systems_) s->OnComponentDestroyed(c);
    }
    for (auto& s : systems_) s->OnObjectDestroyed(go);
    for (Component* c : comps) c->MarkDestroyed();
    if (Transform* p = go->transform_->parent_) std::erase(p->children_, go->transform_);
    go->transform_->parent_ = nullptr;
    go->destroyQueued_ = true;
    go->MarkDead();
}

void Engine::DestroyComponentNow(Component* c) {
    if (!c->IsAlive() || c->state().destroyed) return;
    if (c->state().enableCalled) {
        c->state().enableCalled = false;
        c->OnDisable();
    }
    if (c->state().created) {
        c->state().destroyed = true;
        c->OnDestroy();
    }
    c->state().destroyed = true;
    routines_->StopAll(c);
    scheduler_->CancelAll(c);
    for (auto& s : systems_) s->OnComponentDestroyed(c);
    c->MarkDestroyed();
}

void Engine::ProcessDestroys() {
    for (size_t i = 0; i < timedDestroys_.size();) {
        auto& td = timedDestroys_[i];
        if (td.at <= time_.time + 1e-9 || (!td.go && !td.c)) {
            if (GameObject* g = td.go.get()) QueueDestroy(g, 0);
            if (Component* c = td.c.get()) QueueDestroy(c, 0);
            timedDestroys_.erase(timedDestroys_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    bool any = false;
    for (int round = 0; round < 64 && (!destroyQueue_.empty() || !destroyComponentQueue_.empty()); ++round) {
        any = true;
        std::vector<Component*> cq;
        cq.swap(destroyComponentQueue_);
        for (Component* c : cq) DestroyComponentNow(c);
        std::vector<GameObject*> q;
        q.swap(destroyQueue_);
        for (GameObject* g : q) DestroyNow(g);
    }
    if (!any) return;
    // Sweep: destroyed components leave their objects and the tick list, dead objects the world.
    std::erase_if(behaviours_, [](Component* c) { return c->state().destroyed; });
    std::erase_if(pendingStart_, [](Component* c) { return c->state().destroyed; });
    for (auto& o : objects_)
        if (o->IsAlive())
            std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->state().destroyed; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->IsAlive(); });
}

// --- scenes ----------------------------------------------------------------------

void Engine::RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op) {
    pendingLoads_.push_back({name, std::move(op), 0});
}

void Engine::UnloadScene() {
    for (auto& s : systems_) s->OnSceneUnloading();
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o->IsAlive() && !o->transform_->parent() && !o->kept_) roots.push_back(o.get());
    for (GameObject* r : roots) DestroyNow(r);
    pendingActivation_.clear();
    ProcessDestroys();
}

void Engine::ProcessSceneLoads() {
    if (pendingLoads_.empty()) return;
    std::vector<PendingLoad> loads;
    loads.swap(pendingLoads_);
    std::vector<PendingLoad> keep;
    for (auto& load : loads) {
        bool activate = true;
        if (load.op) {
            ++load.framesSoFar;
            int frames = std::max(1, SceneManager::AsyncLoadFrames());
            load.op->progress = std::min(0.9f, 0.9f * static_cast<float>(load.framesSoFar) / frames);
            activate = load.framesSoFar >= frames && load.op->allowSceneActivation;
        }
        if (!activate) {
            keep.push_back(std::move(load));
            continue;
        }
        UnloadScene();
        activeScene_ = load.name;
        Log::Info("Loaded scene \"" + load.name + "\"");
        BeginBuild();
        SceneManager::BuildScene(load.name);
        EndBuild();
        if (load.op) {
            load.op->progress = 1.0f;
            load.op->isDone = true;
        }
    }
    // Loads requested during activation wait for the next frame.
    pendingLoads_.insert(pendingLoads_.begin(), std::make_move_iterator(keep.begin()),
                         std::make_move_iterator(keep.end()));
}

}  // namespace eng
