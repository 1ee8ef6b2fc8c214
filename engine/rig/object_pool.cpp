/*
 * Hands out instances of registered templates and takes them back for reuse. A record in
 * instances_ carries a parked flag that tells a waiting instance from one in play, and a delayed
 * return adds an entry to pending_, which OnUpdate turns into a plain Despawn once it is due.
 * Records hold weak pointers, so Spawn prunes dead ones before it looks for a parked match. The
 * constructor and destructor keep the static list that Find searches.
 */
#include "engine/rig/object_pool.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"

namespace eng {

namespace {
// Every pool alive, oldest first (the order a scene walk would meet them in).
std::vector<ObjectPool*>& LivePools() {
    // Built on first use, so it exists before the first pool's constructor adds to it.
    static std::vector<ObjectPool*> pools;
    return pools;
}
}  // namespace

ObjectPool::ObjectPool() { LivePools().push_back(this); }

ObjectPool::~ObjectPool() { std::erase(LivePools(), this); }

ObjectPool* ObjectPool::Find(const std::string& name) {
    for (ObjectPool* pool : LivePools()) {
        GameObject* go = pool->gameObject();
        // A pool queued for destruction stays listed until its destructor runs, so it is passed
        // over here. Of two pools with one name, the older wins.
        if (go && !go->destroyQueued() && !pool->state().destroyQueued && pool->PoolName() == name) return pool;
    }
    return nullptr;
}

const std::string& ObjectPool::PoolName() const { return poolName.empty() ? gameObject()->name : poolName; }

GameObject* ObjectPool::Spawn(const std::string& templatePath, const glm::vec3& position, const glm::quat& rotation,
                              Transform* parent) {
    // After this no record has a dead object, so the loop below uses the pointer unchecked.
    Prune();
    if (!parent) parent = transform();
    for (Instance& rec : instances_) {
        if (!rec.parked || rec.templatePath != templatePath) continue;
        GameObject* go = rec.object.get();
        rec.parked = false;
        // A delayed Despawn requested while the object was parked would otherwise take it from its
        // new user.
        DropPending(go);
        go->transform()->SetParent(parent, false);
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(rotation);
        go->SetActive(true);
        return go;
    }
    GameObject* go = Instantiate(templatePath, position, rotation, parent);  // logs an unknown path
    if (!go) return nullptr;
    go->SetActive(true);
    instances_.push_back({Ptr<GameObject>(go), templatePath, false});
    return go;
}

bool ObjectPool::Despawn(GameObject* instance, Transform* parent) {
    if (!instance) return false;
    DropPending(instance);
    Instance* rec = Record(instance);
    if (!rec) {
        Log::Warning("ObjectPool '" + PoolName() + "': '" + instance->name +
                     "' was not handed out by this pool; destroyed instead");
        Destroy(instance);
        return false;
    }
    // A repeated Despawn counts as success and leaves the object where it is, even if another
    // parent is passed.
    if (rec->parked) return true;
    rec->parked = true;
    instance->SetActive(false);
    instance->transform()->SetParent(parent ? parent : transform(), false);
    return true;
}

void ObjectPool::Despawn(GameObject* instance, float delay, Transform* parent) {
    if (!instance) return;
    if (delay <= 0.0f) {
        Despawn(instance, parent);
        return;
    }
    // The newest delay replaces an earlier one. At time 10 a delay of 2.5 gives due 12.5, and the
    // first OnUpdate at or after that takes the object back.
    DropPending(instance);
    pending_.push_back({Ptr<GameObject>(instance), Ptr<Transform>(parent), Time::timeAsDouble() + delay});
}

bool ObjectPool::IsSpawned(const GameObject* instance) const {
    // A dead record yields null, so the extra test on instance keeps a null argument from matching
    // it.
    for (const Instance& rec : instances_)
        if (!rec.parked && rec.object.get() == instance && instance) return true;
    return false;
}

std::vector<GameObject*> ObjectPool::Spawned() const {
    std::vector<GameObject*> out;
    for (const Instance& rec : instances_)
        if (GameObject* go = rec.object.get(); go && !rec.parked && !go->destroyQueued()) out.push_back(go);
    return out;
}

int ObjectPool::ParkedCount() const {
    int n = 0;
    for (const Instance& rec : instances_)
        if (rec.parked && rec.object) ++n;
    return n;
}

void ObjectPool::OnUpdate() {
    if (pending_.empty()) return;
    const double now = Time::timeAsDouble();
    // Despawn edits pending_, so take the due entries out first.
    std::vector<PendingDespawn> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (!it->object) {
            it = pending_.erase(it);
        } else if (it->due <= now) {
            due.push_back(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // The weak pointers are read again for each entry, since an earlier Despawn may have destroyed
    // a later object. A parent that died meanwhile reads as null, which selects the pool's own
    // object.
    for (PendingDespawn& p : due)
        if (GameObject* go = p.object.get()) Despawn(go, p.parent.get());
}

// The result points into instances_ and is valid only until that vector changes.
ObjectPool::Instance* ObjectPool::Record(const GameObject* instance) {
    for (Instance& rec : instances_)
        if (rec.object.get() == instance) return &rec;
    return nullptr;
}

void ObjectPool::Prune() {
    std::erase_if(instances_, [](const Instance& rec) { return !rec.object || rec.object->destroyQueued(); });
}

void ObjectPool::DropPending(const GameObject* instance) {
    std::erase_if(pending_, [instance](const PendingDespawn& p) { return !p.object || p.object.get() == instance; });
}

}  // namespace eng
