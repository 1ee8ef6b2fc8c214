/*
 * Owns the game objects and takes their components from creation through enabling, starting and
 * per-frame hooks to destruction. Objects made during a build wait in a list until the outermost
 * build ends; others are live at once. A component passes through OnCreate, OnEnable and OnStart,
 * and joins the hook lists only after its start. Destroy requests are queued, then torn down with
 * hooks, and the memory is released last in a sweep, because the lists and queues hold raw
 * pointers. A scene load chains these steps: unload the old roots, build the new scene, activate
 * it.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <atomic>

#include "engine/calls/scheduler.h"
#include "engine/core/check.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/routines/runner.h"
#include "engine/scenes/scenes.h"

namespace eng {

namespace {
World* g_current = nullptr;

// A start may enable more components, whose starts run in the same step; a
// chain longer than this waits for the next frame.
constexpr int kStartRounds = 16;

GameObject* RootOf(GameObject* g) { return g->transform()->root()->gameObject(); }

// Hooks may add components, which can reallocate the object's vector, or destroy them, so callers
// walk this copy of weak references and test each one.
std::vector<Ptr<Component>> SnapshotOf(const GameObject* go) {
    std::vector<Ptr<Component>> comps;
    comps.reserve(go->components().size());
    for (auto& c : go->components()) comps.emplace_back(c.get());
    return comps;
}
}  // namespace

// --- hook lists ----------------------------------------------------------------------

namespace core_internal {

std::size_t NextSystemTypeId() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void HookList::Add(Component* c) {
    // While passes_ is above zero the component is parked, so entries_ neither grows nor shifts;
    // Settle inserts it later.
    if (passes_ > 0) {
        if (std::find(pending_.begin(), pending_.end(), c) == pending_.end()) pending_.push_back(c);
        return;
    }
    Insert(c);
}

// Entries stay sorted by serial, which is handed out in the order components are added. With
// serials 3, 7 and 9, adding 12 takes the append path, while adding 5 finds 7 and goes in before
// it.
void HookList::Insert(Component* c) {
    const long long serial = c->state().serial;
    if (entries_.empty() || entries_.back().serial < serial) {
        entries_.push_back({serial, c});
        return;
    }
    auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                               [](const Entry& e, long long s) { return e.serial < s; });
    // An equal serial means the component was here before: a hole is refilled, and a second Add of
    // a present component changes nothing.
    if (it != entries_.end() && it->serial == serial) {
        if (!it->c) {
            it->c = c;  // back into the place it left
            --holes_;
        }
        return;
    }
    entries_.insert(it, {serial, c});
}

void HookList::Remove(Component* c) {
    std::erase(pending_, c);
    const long long serial = c->state().serial;
    auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                               [](const Entry& e, long long s) { return e.serial < s; });
    if (it == entries_.end() || it->serial != serial || it->c != c) return;
    // Only the pointer is cleared. The serial stays, so the order holds for later binary searches
    // and the component can return to its place. The check above makes a repeated Remove a no-op,
    // so a hole is counted once.
    it->c = nullptr;
    ++holes_;
    if (passes_ == 0) Settle();
}

void HookList::Settle() {
    if (!pending_.empty()) {
        std::vector<Component*> added;
        added.swap(pending_);
        for (Component* c : added) Insert(c);
    }
    // Holes are kept for components that come back; drop them once they dominate.
    if (holes_ > 64 && holes_ * 2 > entries_.size()) {
        std::erase_if(entries_, [](const Entry& e) { return e.c == nullptr; });
        holes_ = 0;
    }
}

}  // namespace core_internal

// --- world ---------------------------------------------------------------------------

World::World()
    : scheduler_(std::make_unique<Scheduler>()), routines_(std::make_unique<RoutineRunner>(clock_)) {}

World::~World() {
    // Hooks run during teardown, so this world must be the current one. Routines, scheduler and
    // systems have to outlive DestroyRoots, because Forget calls into all three for each
    // component.
    World* saved = MakeCurrent();
    for (auto& s : systems_) s->OnSceneUnloading();
    DestroyRoots(true);
    routines_->Clear();
    scheduler_->Clear();
    objects_.clear();
    systems_.clear();
    // If this world was already current, the pointer is cleared rather than restored, or it would
    // dangle.
    SetCurrent(saved == this ? nullptr : saved);
}

World* World::Current() { return g_current; }

World* World::MakeCurrent() {
    World* previous = g_current;
    SetCurrent(this);
    return previous;
}

void World::SetCurrent(World* world) {
    g_current = world;
    Time::SetState(world ? &world->clock_ : nullptr);
}

void World::CreateSystems() {
    // Systems and names are pushed in pairs, since FindSystem matches them by index; a factory
    // that returns null adds to neither.
    for (const SystemRegistration& r : RegisteredSystems())
        if (auto s = r.make(*this)) {
            systems_.push_back(std::move(s));
            systemNames_.push_back(r.name);
        }
    systemCache_.clear();
}

System* World::FindSystem(const std::string& name) const {
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (systemNames_[i] == name) return systems_[i].get();
    return nullptr;
}

void World::Post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void World::RunPosted() {
    // The functions run outside the lock, so one that calls Post does not block on the mutex; what
    // it posts waits for the next RunPosted.
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        posted.swap(posted_);
    }
    for (auto& fn : posted) fn();
}

// --- lifecycle -------------------------------------------------------------------------

// OnEnable, then the start is queued (once) or, for a started component, its hooks resume.
void World::Enable(Component* c) {
    // Set before the hook, so code reached from OnEnable does not enable the component twice. If
    // OnEnable disables it again, the flag is cleared and the test below keeps its hooks out of
    // the lists.
    c->state().enableCalled = true;
    c->OnEnable();
    if (c->state().started) {
        if (c->state().enableCalled && !c->state().destroyed)
            for (int h = 0; h < kHookCount; ++h)
                if (c->state().hooks & (1u << h)) hooks_[h].Add(c);
    } else if (!c->state().startQueued) {
        // Stays set while the component is disabled, so enabling it again before its start does
        // not queue a second one.
        c->state().startQueued = true;
        pendingStart_.push_back(c);
    }
}

void World::Disable(Component* c) {
    c->state().enableCalled = false;
    for (int h = 0; h < kHookCount; ++h)
        if (c->state().hooks & (1u << h)) hooks_[h].Remove(c);
    c->OnDisable();
}

// OnStart may have disabled or destroyed the component, hence the test. If it was disabled and
// enabled again inside OnStart, Enable has already added the hooks, and the list ignores the
// second Add.
void World::Started(Component* c) {
    if (!c->state().enableCalled || c->state().destroyed) return;
    for (int h = 0; h < kHookCount; ++h)
        if (c->state().hooks & (1u << h)) hooks_[h].Add(c);
}

GameObject* World::NewObject(const std::string& name, Transform* parent) {
    std::unique_ptr<GameObject> go(new GameObject());
    GameObject* raw = go.get();
    raw->name = name;
    raw->serial_ = nextSerial_++;
    // The transform is attached by hand as the first component and marked created, so OnCreate is
    // not called on it.
    auto t = std::make_unique<Transform>();
    raw->transform_ = t.get();
    t->AttachTo(raw);
    t->state().created = true;
    t->state().serial = nextComponentSerial_++;
    raw->components_.push_back(std::move(t));
    objects_.push_back(std::move(go));
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
        raw->transform_->MarkDirty();
        // activeSelf_ starts out true, so the parent's state alone decides.
        raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    }
    if (building()) pendingActivation_.push_back(raw);
    else raw->live_ = true;
    return raw;
}

void World::OnComponentAdded(GameObject* go, Component* c) {
    c->state().serial = nextComponentSerial_++;
    if (c->state().ticks) behaviours_.push_back(c);
    // On an object that is not live or is inactive, OnCreate waits until ActivateLive runs.
    if (!go->live_ || !go->activeInHierarchy_) return;
    c->state().created = true;
    c->OnCreate();
    // OnCreate runs even on a disabled component, and may itself disable, destroy, deactivate or
    // enable, so every condition is read again after it.
    if (c->enabled_ && !c->state().destroyed && go->activeInHierarchy_ && !c->state().enableCalled) Enable(c);
}

void World::EndBuild() {
    // Builds nest: at depth 2 the inner call leaves 1 and returns, and only the outermost one
    // activates the batch.
    if (--buildDepth_ > 0) return;
    std::vector<GameObject*> batch;
    batch.swap(pendingActivation_);
    // The whole batch goes live before any hook runs. Objects() skips objects that are not live,
    // so otherwise the first OnCreate could not find the later ones.
    for (GameObject* g : batch) g->live_ = true;
    std::vector<Ptr<GameObject>> order(batch.begin(), batch.end());
    for (auto& p : order)
        if (GameObject* g = p.get(); g && g->activeInHierarchy_ && !g->destroyQueued_) ActivateLive(g);
}

void World::ActivateLive(GameObject* go) {
    // Each component gets OnCreate and then OnEnable before the next one is touched. When an
    // object is activated again, created is already set and only Enable runs.
    for (auto& p : SnapshotOf(go)) {
        Component* c = p.get();
        if (!c || c->state().destroyed || !go->activeInHierarchy_) continue;
        if (!c->state().created) {
            c->state().created = true;
            c->OnCreate();
        }
        if (c->enabled_ && !c->state().destroyed && go->activeInHierarchy_ && !c->state().enableCalled) Enable(c);
    }
}

void World::RefreshActive(GameObject* go) {
    Transform* p = go->transform_->parent();
    const bool parentActive = !p || p->gameObject()->activeInHierarchy_;
    // Collect the subtree's changes first, then run hooks, so hooks see a
    // consistent tree. Objects still being built only take the flag: their
    // hooks run when the build ends.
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
            ActivityChanged();
            changes.push_back({Ptr<GameObject>(g), now});
        }
        auto& kids = g->transform_->children();
        // Pushed in reverse so that siblings come off the stack in order: for A, B, C the pushes
        // are C, B, A and A is handled first. Parents are recorded before their children.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({(*it)->gameObject(), now});
    }
    for (auto& ch : changes) {
        GameObject* g = ch.go.get();
        // An earlier hook in this loop may have destroyed the object or switched it back; a change
        // that no longer matches the flag is dropped.
        if (!g || !g->live_ || g->activeInHierarchy_ != ch.nowActive) continue;
        if (ch.nowActive) {
            ActivateLive(g);
            continue;
        }
        for (auto& pc : SnapshotOf(g)) {
            Component* c = pc.get();
            if (!c) continue;
            if (c->state().enableCalled) Disable(c);
            // Deactivating the object stops its components' routines, including those of disabled
            // components; Disable alone does not stop them.
            routines_->StopAll(c);
        }
    }
}

void World::SetObjectActive(GameObject* go, bool value) {
    go->activeSelf_ = value;
    RefreshActive(go);
}

void World::SetComponentEnabled(Component* c, bool value) {
    // The flag is stored even when nothing else can happen yet; ActivateLive reads it once the
    // object becomes active.
    c->enabled_ = value;
    GameObject* go = c->gameObject();
    if (!go || !go->live_ || !go->activeInHierarchy_ || c->state().destroyed) return;
    if (value) {
        // A hook may enable a component that ActivateLive has not reached yet. It is created here
        // first, and the created flag keeps OnCreate from running again there.
        if (!c->state().created) {
            c->state().created = true;
            c->OnCreate();
        }
        if (c->enabled_ && !c->state().enableCalled) Enable(c);
    } else if (c->state().enableCalled) {
        Disable(c);
    }
}

void World::RunPendingStarts() {
    std::vector<Component*> deferred;
    // Swapping the list out lets a start queue others: if A's OnStart enables B, B starts in the
    // next round of this same call.
    for (int round = 0; !pendingStart_.empty(); ++round) {
        if (round == kStartRounds) {
            BadData("starts still enabling more starts after " + std::to_string(kStartRounds) + " rounds; " +
                    std::to_string(pendingStart_.size()) + " wait for the next frame");
            break;
        }
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            if (c->state().destroyed || c->state().started) continue;
            if (!c->isActiveAndEnabled()) {
                // startQueued stays set, so enabling the component later adds no second entry.
                deferred.push_back(c);
                continue;
            }
            // Set before OnStart, so disabling and enabling inside it resumes the hooks instead of
            // queueing another start.
            c->state().started = true;
            c->state().startQueued = false;
            c->OnStart();
            Started(c);
        }
    }
    // Put back only after the loop; inside it, inactive components would keep the list from
    // emptying and use up the rounds.
    pendingStart_.insert(pendingStart_.end(), deferred.begin(), deferred.end());
}

void World::RunHook(Hook hook) {
    switch (hook) {
        case Hook::Update: ForEachWithHook(hook, [](Component* c) { c->OnUpdate(); }); break;
        case Hook::FixedUpdate: ForEachWithHook(hook, [](Component* c) { c->OnFixedUpdate(); }); break;
        case Hook::LateUpdate: ForEachWithHook(hook, [](Component* c) { c->OnLateUpdate(); }); break;
        case Hook::GUI: ForEachWithHook(hook, [](Component* c) { c->OnGUI(); }); break;
    }
}

void World::ForEachAwake(const std::function<void(Component*)>& fn) {
    // Works on a copy because fn may add components. Disabled components are visited too, as only
    // destruction, creation and the object's activity are tested.
    const std::vector<Component*> all = behaviours_;
    for (Component* c : all)
        if (!c->state().destroyed && c->state().created && c->gameObject()->activeInHierarchy()) fn(c);
}

// --- destroy -----------------------------------------------------------------------------

void World::QueueDestroy(GameObject* go, double delay) {
    if (!go || !go->IsAlive()) return;
    // A delayed request leaves destroyQueued_ unset, so the object can still be found, or
    // destroyed sooner, until it falls due. At time 10 with a delay of 2.5 it is due at 12.5 on
    // this world's clock.
    if (delay > 0) {
        timedDestroys_.push_back({Ptr<GameObject>(go), nullptr, clock_.time + delay});
        return;
    }
    if (go->destroyQueued_) return;
    go->destroyQueued_ = true;
    ActivityChanged();
    destroyQueue_.push_back(go);
}

void World::QueueDestroy(Component* c, double delay) {
    if (!c || !c->IsAlive()) return;
    if (delay > 0) {
        timedDestroys_.push_back({nullptr, Ptr<Component>(c), clock_.time + delay});
        return;
    }
    if (c->state().destroyQueued) return;
    c->state().destroyQueued = true;
    destroyComponentQueue_.push_back(c);
}

void World::Keep(GameObject* go) {
    GameObject* root = RootOf(go);
    if (root != go) Log::Warning("DontDestroyOnLoad: \"" + go->name + "\" is not a root; keeping its root");
    // DestroyRoots reads this flag on roots only, and children go down with their root, so marking
    // a child would have no effect.
    root->kept_ = true;
}

std::vector<GameObject*> World::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (o->IsAlive() && o->live_) out.push_back(o.get());
    return out;
}

// Stops everything that could still call into a component about to go.
void World::Forget(Component* c) {
    // A component that never got OnCreate is first marked destroyed here, and gets no OnDestroy.
    c->state().destroyed = true;
    StructureChanged();
    for (int h = 0; h < kHookCount; ++h)
        if (c->state().hooks & (1u << h)) hooks_[h].Remove(c);
    routines_->StopAll(c);
    scheduler_->CancelAll(c);
    for (auto& s : systems_) s->OnComponentDestroyed(c);
}

void World::DestroyNow(GameObject* go) {
    if (!go->IsAlive()) return;
    // A copy, because each child erases itself from this list as it goes. Children are destroyed
    // before their parent, last sibling first.
    auto kids = go->transform_->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) DestroyNow((*it)->gameObject());
    std::vector<Component*> comps;
    for (auto& c : go->components_) comps.push_back(c.get());
    // Every enabled component gets OnDisable before any gets OnDestroy, so none is disabled after
    // a sibling has already been torn down.
    for (Component* c : comps)
        if (c->state().enableCalled && !c->state().destroyed) Disable(c);
    for (Component* c : comps)
        if (c->state().created && !c->state().destroyed) {
            // Set before the hook, so GetComponent no longer returns this component and a nested
            // destroy of it does nothing.
            c->state().destroyed = true;
            StructureChanged();
            c->OnDestroy();
        }
    for (Component* c : comps) Forget(c);
    for (auto& s : systems_) s->OnObjectDestroyed(go);
    for (Component* c : comps) c->MarkDestroyed();
    if (Transform* p = go->transform_->parent_) std::erase(p->children_, go->transform_);
    go->transform_->parent_ = nullptr;
    StructureChanged();
    go->destroyQueued_ = true;
    // Comes last, so Ptrs to the object still resolve in the hooks and system callbacks above and
    // read as empty from here on.
    go->MarkDead();
}

void World::DestroyComponentNow(Component* c) {
    if (!c->IsAlive() || c->state().destroyed) return;
    if (c->state().enableCalled) Disable(c);
    if (c->state().created) {
        c->state().destroyed = true;
        StructureChanged();
        c->OnDestroy();
    }
    Forget(c);
    c->MarkDestroyed();
}

void World::ProcessDestroys() {
    for (size_t i = 0; i < timedDestroys_.size();) {
        auto& td = timedDestroys_[i];
        // The small tolerance lets rounding in the summed clock not cost an extra frame. Entries
        // whose target is already gone are dropped too; i advances only when nothing was erased.
        if (td.at <= clock_.time + 1e-9 || (!td.go && !td.c)) {
            if (GameObject* g = td.go.get()) QueueDestroy(g, 0);
            if (Component* c = td.c.get()) QueueDestroy(c, 0);
            timedDestroys_.erase(timedDestroys_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    bool any = false;
    // OnDisable and OnDestroy may queue more destroys, which the next round picks up. An object
    // can be queued and also go down as a child of another, so memory is kept until after the loop
    // for the IsAlive tests to read.
    for (int round = 0; round < 64 && (!destroyQueue_.empty() || !destroyComponentQueue_.empty()); ++round) {
        any = true;
        std::vector<Component*> cq;
        cq.swap(destroyComponentQueue_);
        for (Component* c : cq) DestroyComponentNow(c);
        std::vector<GameObject*> q;
        q.swap(destroyQueue_);
        for (GameObject* g : q) DestroyNow(g);
    }
    if (any) SweepDestroyed();
}

// Destroyed components leave their objects and the lists, dead objects the world.
void World::SweepDestroyed() {
    // These lists go first: their predicates read the component's state, which is freed with the
    // component further down.
    std::erase_if(behaviours_, [](Component* c) { return c->state().destroyed; });
    std::erase_if(pendingStart_, [](Component* c) { return c->state().destroyed; });
    for (auto& o : objects_)
        if (o->IsAlive())
            std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->state().destroyed; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->IsAlive(); });
}

void World::DestroyRoots(bool kept) {
    // Gathered before any teardown, since hooks may create objects and grow objects_ during the
    // walk.
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o->IsAlive() && !o->transform_->parent() && (kept || !o->kept_)) roots.push_back(o.get());
    for (GameObject* r : roots) DestroyNow(r);
    pendingActivation_.clear();
    ProcessDestroys();
    // The roots went down at once, not through the queue: sweep them too, or
    // a scene change would keep the old scene's objects (and all they hold).
    SweepDestroyed();
}

// --- scenes ------------------------------------------------------------------------------

void World::RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op) {
    pendingLoads_.push_back({name, std::move(op), 0});
}

void World::UnloadScene() {
    for (auto& s : systems_) s->OnSceneUnloading();
    DestroyRoots(false);
}

bool World::ProcessSceneLoads() {
    if (pendingLoads_.empty()) return false;
    bool built = false;
    // The queue is emptied first, so a load requested while a scene is being built lands in
    // pendingLoads_ and not in the list being walked.
    std::vector<PendingLoad> loads;
    loads.swap(pendingLoads_);
    // Loads that are not ready go back in front of newer requests, which keeps the order they were
    // made in.
    std::vector<PendingLoad> keep;
    for (auto& load : loads) {
        bool activate = true;
        if (load.op) {
            ++load.framesSoFar;
            // At least one frame, which also avoids dividing by zero. With 3 frames, progress
            // reads 0.3, 0.6 and 0.9, and the third call activates. While allowSceneActivation is
            // false it stays at 0.9. A load without an operation activates on its first call.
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
        // Objects made by BuildScene get their hooks only in EndBuild, when the whole scene
        // exists.
        BeginBuild();
        SceneManager::BuildScene(load.name);
        EndBuild();
        built = true;
        // Reported only after EndBuild, so whoever sees isDone finds the scene's active objects
        // already created and enabled.
        if (load.op) {
            load.op->progress = 1.0f;
            load.op->isDone = true;
        }
    }
    // Loads requested during activation wait for the next frame.
    pendingLoads_.insert(pendingLoads_.begin(), std::make_move_iterator(keep.begin()),
                         std::make_move_iterator(keep.end()));
    return built;
}

}  // namespace eng
