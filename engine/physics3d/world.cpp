// The physics step: components to Bullet objects, Transforms both ways, and
// contacts to the components' hooks after each fixed step.
#include "engine/physics3d/internal/world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace eng::physics3d {

namespace {

// A manifold point counts as touching up to this gap (Bullet keeps points a
// little beyond contact).
constexpr float kTouch = 0.005f;
// Floor for half extents, radii and the swept sphere, so a collider with zero size or zero scale
// still becomes a valid Bullet shape instead of a degenerate one.
constexpr float kMinSize = 1e-4f;

struct Settings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    bool hitTriggers = false;
    // Kept symmetric by Physics::IgnoreLayerCollision, which is why LayersCollide reads a single
    // row.
    unsigned ignore[32] = {};  // bit b of ignore[a]: layers a and b pass through
};
// Built on first call, so code that runs during static initialisation cannot meet it
// unconstructed. The settings live outside World: they can be set before a world exists and apply
// to whichever world steps next.
Settings& S() {
    static Settings s;
    return s;
}
const bool g_settingsReset = RegisterRunStaticReset([] { S() = Settings{}; });

btVector3 Bt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
// Bullet's constructor takes w last and glm's takes it first, so the argument order differs
// between the two directions.
btQuaternion Bt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
glm::vec3 Glm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
glm::quat Glm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

// Build stores the Entry address in the user pointer. Entries are held by unique_ptr, so that
// address stays valid when entries_ grows or RemoveEntry swaps slots.
const Entry* EntryOfObject(const btCollisionObject* o) { return o ? static_cast<const Entry*>(o->getUserPointer()) : nullptr; }

// A dynamic entry is filtered as a whole by the layer of the body's object, whatever layers its
// child colliders have. Other entries hold one collider and use its layer. A missing object counts
// as layer 0.
int LayerOf(const Entry* e) {
    if (e->dynamic) {
        Rigidbody* rb = e->body.get();
        return rb && rb->gameObject() ? rb->gameObject()->layer() : 0;
    }
    Collider* c = e->ColliderAt(0);
    return c && c->gameObject() ? c->gameObject()->layer() : 0;
}

// Which pairs Bullet may even test: the layer matrix, and the rule that
// contacts need a dynamic body and trigger overlaps need some body.
bool PairAllowed(const Entry* a, const Entry* b) {
    if (!a || !b || a == b) return false;
    // Needed because one body can own several entries: a kinematic body has one per collider, and
    // a trigger under a dynamic body stands apart from the compound.
    if (a->body && a->body == b->body) return false;  // parts of one body
    if (!World::LayersCollide(LayerOf(a), LayerOf(b))) return false;
    // A static trigger against a dynamic crate passes here, while a static trigger against a
    // static wall does not. Without a trigger, a kinematic lift against a static floor fails the
    // next test because neither side is dynamic.
    if (a->trigger || b->trigger) return static_cast<bool>(a->body) || static_cast<bool>(b->body);
    return a->dynamic || b->dynamic;
}

class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    // Replaces Bullet's own test rather than adding to it, so the answer rests on the entries
    // alone. Bullet's version turns down a pair in which both objects are inactive; here such a
    // pair is still tested.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return PairAllowed(EntryOfObject(a), EntryOfObject(b));
    }
};

class PhysicsSystem : public System {
public:
    explicit PhysicsSystem(eng::World& w) : objects_(w) {}
    // The Bullet world is made on first demand. Until a caller passes create = true this returns
    // null and the hooks below do nothing, so a scene without physics does not pay for one.
    World* world(bool create) {
        if (!world_ && create) world_ = std::make_unique<World>();
        return world_.get();
    }
    void OnFixedStep() override {
        if (world_) world_->Step(static_cast<float>(objects_.clock().fixedDeltaTime));
    }
    void OnFixedStepsBegin() override {
        if (world_) world_->ShowStepped();
    }
    void OnFixedStepsDone() override {
        const TimeState& time = objects_.clock();
        // Without a positive fixed step there is no fraction to compute, and the division below
        // would be by zero.
        if (!world_ || !(time.fixedDeltaTime > 0)) return;
        // The fraction of a step that has passed since the last fixed time: with a step of 0.02,
        // fixedTime 1.00 and time 1.015 it is 0.75. The clamp keeps the blend between the two
        // known poses, so nothing is extrapolated.
        world_->Interpolate(static_cast<float>(std::clamp((time.time - time.fixedTime) / time.fixedDeltaTime, 0.0, 1.0)));
    }
    void OnComponentDestroyed(Component* c) override {
        if (world_) world_->Forget(c);
    }

private:
    eng::World& objects_;
    std::unique_ptr<World> world_;
};

const bool g_registered =
    RegisterSystem("physics3d", [](eng::World& w) { return std::unique_ptr<System>(new PhysicsSystem(w)); });

glm::mat4 LocalMatrix(const Transform* t) {
    return glm::translate(glm::mat4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
           glm::scale(glm::mat4(1.0f), t->localScale());
}

// Fields that the shape does not use keep their defaults, so two results compare equal exactly
// when the settings that matter are equal. Watch calls this for each placed collider on every
// sync, so it should stay cheap.
ShapeSettings SettingsOf(const Collider* c) {
    ShapeSettings s;
    const Collider::Shape shape = c->shape();
    s.shape = static_cast<int>(shape);
    s.center = c->center;
    s.bounciness = c->bounciness;
    s.friction = c->friction;
    // shape() names the concrete class, so no cast by type lookup is needed.
    switch (shape) {
        case Collider::Shape::Box: s.size = static_cast<const BoxCollider*>(c)->size; break;
        case Collider::Shape::Sphere: s.radius = static_cast<const SphereCollider*>(c)->radius; break;
        case Collider::Shape::Capsule: {
            auto* p = static_cast<const CapsuleCollider*>(c);
            s.radius = p->radius;
            s.height = p->height;
            s.direction = p->direction;
            break;
        }
    }
    return s;
}

// The collider's settings and, inside a dynamic body, its pose in the body's
// frame from the local chain (stable while only the body moves).
ShapeKey KeyOf(const Collider* c, const Rigidbody* dynamicBody) {
    ShapeKey k;
    k.settings = SettingsOf(c);
    // Outside a dynamic body the Bullet object stands at the collider's own Transform, so position
    // and rotation keep their defaults. Moving the collider then leaves the key unchanged and
    // costs no rebuild; a change of scale does alter it.
    if (!dynamicBody) {
        k.scale = c->transform()->lossyScale();
        return k;
    }
    glm::mat4 m(1.0f);
    // Climbs from the collider to the body, putting each parent's matrix on the left. The body's
    // own matrix is left out, so the result does not change when the body moves.
    for (const Transform* t = c->transform(); t && t != dynamicBody->transform(); t = t->parent()) m = LocalMatrix(t) * m;
    // The body's scale goes in front because Bullet poses carry no scale; the body's rotation and
    // position stay out because Bullet supplies them.
    m = glm::scale(glm::mat4(1.0f), dynamicBody->transform()->lossyScale()) * m;
    k.pos = glm::vec3(m[3]);
    glm::vec3 cols[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
    // Splits the matrix into scale and rotation: a column (0, 2, 0) gives scale 2 and axis (0, 1,
    // 0). A column of length zero is not divided, which avoids NaN. Shear from a rotated child
    // under uneven scale has no place in the key.
    for (int i = 0; i < 3; ++i) {
        k.scale[i] = glm::length(cols[i]);
        if (k.scale[i] > 0) cols[i] /= k.scale[i];
    }
    k.rot = glm::normalize(glm::quat_cast(glm::mat3(cols[0], cols[1], cols[2])));
    return k;
}

// Settings whose change makes Watch act on a built body. Anything Build reads from the Rigidbody's
// settings must be listed here, or a change to it would go unnoticed until some other rebuild.
// Velocities are left out because they change in place.
BodyKey BodyKeyOf(const Rigidbody* rb) {
    return BodyKey{rb->mass,         rb->drag,
                   rb->angularDrag,  rb->useGravity,
                   rb->constraints,  rb->centerOfMass,
                   rb->collisionDetectionMode == CollisionDetectionMode::Continuous};
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeKey& key) {
    const ShapeSettings& k = key.settings;
    glm::vec3 s = glm::abs(key.scale);
    switch (static_cast<Collider::Shape>(k.shape)) {
        case Collider::Shape::Box: {
            // Negative sizes and scales are folded to positive. Size (2, 1, 0) with scale (1, -3,
            // 1) gives half extents (1, 1.5, 0.0001), the last raised to the floor.
            glm::vec3 half = glm::max(glm::abs(k.size) * s * 0.5f, glm::vec3(kMinSize));
            auto box = std::make_unique<btBoxShape>(Bt(half));
            // Thin boxes keep their thickness: the margin never exceeds a fifth of it.
            float minHalf = std::min({half.x, half.y, half.z});
            // A half thickness of 0.05 gets a margin of 0.01; from 0.2 upwards the cap of 0.04
            // applies.
            box->setMargin(std::min(0.04f, 0.2f * minHalf));
            return box;
        }
        case Collider::Shape::Sphere:
            // A sphere cannot be stretched, so the largest axis scale wins: radius 0.5 under scale
            // (1, 2, 1) becomes 1.
            return std::make_unique<btSphereShape>(std::max(std::fabs(k.radius) * std::max({s.x, s.y, s.z}), kMinSize));
        case Collider::Shape::Capsule: {
            int d = std::clamp(k.direction, 0, 2);
            float across = 0;
            for (int i = 0; i < 3; ++i)
                if (i != d) across = std::max(across, s[i]);
            // Only the two axes across the capsule scale its radius, and the larger one counts.
            float r = std::max(std::fabs(k.radius) * across, kMinSize);
            // The height includes both round ends, while Bullet wants the length of the straight
            // part between them. Radius 0.5 and height 2 give a straight part of 1; height 0.6 is
            // raised to 1, which leaves 0 and thus a ball.
            float h = std::max(std::fabs(k.height) * s[d], 2 * r);
            float cyl = h - 2 * r;
            if (d == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
            if (d == 2) return std::make_unique<btCapsuleShapeZ>(r, cyl);
            return std::make_unique<btCapsuleShape>(r, cyl);
        }
    }
    // Reached for a shape value outside the three cases, so callers get a usable shape rather than
    // null.
    return std::make_unique<btSphereShape>(kMinSize);
}

btTransform WorldPose(const Transform* t) { return btTransform(Bt(t->rotation()), Bt(t->position())); }
// Multiplied on the right, this shifts a pose along its own axes. Pose * Offset(com) leads from
// the Transform to the centre of mass, where Bullet keeps a body's frame, and Offset(-com) leads
// back.
btTransform Offset(const glm::vec3& v) { return btTransform(btQuaternion::getIdentity(), Bt(v)); }

// Bullet scales velocity by (1 - damping)^dt, so this value makes the decay exp(-drag * dt)
// whatever the step length. Drag 1 gives about 0.632, which leaves about 37% of the speed after
// one second. Zero or negative drag means no damping.
float DampingOf(float drag) { return drag > 0 ? 1.0f - std::exp(-drag) : 0.0f; }

}  // namespace

Collider* Entry::ColliderAt(int index) const {
    // Bullet reports -1 when the shape hit is not a compound's child, as with a continuous body
    // simulated as its bare shape; that body has one part, so index 0 is right. Null comes back
    // for an index past the end or a collider that is gone.
    if (index < 0) index = 0;
    return index < static_cast<int>(parts.size()) ? parts[size_t(index)].collider.get() : nullptr;
}

World::World() {
    // Bullet's default pools hold 4096 contacts and pair algorithms up front
    // (some megabytes); the scenes touch far fewer, and a full pool falls
    // back to the heap.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<Dispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(Bt(S().gravity));
    // Only moving objects get their bounds refreshed by the step; a static
    // collider's bounds are refreshed when its Transform moves.
    world_->setForceUpdateAllAabbs(false);
}

World::~World() {
    // Must run while world_ and broadphase_ still exist: Unbuild takes the objects out of them and
    // hands the last velocities back to the Rigidbodies.
    for (auto& e : entries_) Unbuild(*e);
    entries_.clear();
}

World* World::Current(bool create) {
    eng::World* w = eng::World::Current();
    auto* s = w ? w->GetSystem<PhysicsSystem>() : nullptr;
    return s ? s->world(create) : nullptr;
}

bool World::LayersCollide(int a, int b) {
    // A layer outside 0 to 31 has no bit in the matrix, and shifting by it would be undefined, so
    // it simply collides with everything.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
    return !(S().ignore[a] & (1u << b));
}

bool World::HitsTriggers(QueryTriggerInteraction q) const {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && S().hitTriggers);
}

// --- registration ------------------------------------------------------------------
//
// Components tell the world when they are enabled, disabled or destroyed.
// A sync places again only the colliders queued since the last one and those
// whose Transform version or settings moved (one cheap look per collider).

void World::Add(Collider* c) {
    // Adding a known collider again keeps its order number and its entry and merely queues another
    // look. A removed collider that is added later gets a new, higher number.
    auto [it, added] = colliders_.try_emplace(c);
    if (added) {
        it->second.collider = c;
        it->second.id = c;
        it->second.order = ++nextOrder_;
    }
    Queue(c);
}

void World::Remove(Collider* c) {
    auto it = colliders_.find(c);
    if (it == colliders_.end()) return;
    // Detach comes before the erase because it still needs the registration. A pointer left in
    // queued_ does no harm: PlaceQueued looks the collider up again and skips it when it is not
    // found.
    Detach(it->second);
    colliders_.erase(it);
}

void World::Add(Rigidbody* b) {
    for (auto& r : bodies_)
        if (r.body.get() == b) return;
    bodies_.push_back(BodyReg{b, ++nextOrder_});
    // The body gets its Bullet object from Watch at the next sync, not here. Its colliders are
    // queued so that they are placed again under the new body.
    QueueUnder(b);
}

void World::Remove(Rigidbody* b) {
    std::erase_if(bodies_, [b](const BodyReg& r) { return !r.body || r.body.get() == b; });
    // RemoveEntry saves the body's current velocities through Unbuild, so a body that is enabled
    // again goes on with the motion it had.
    if (Entry* e = EntryOf(b)) RemoveEntry(e);
    QueueUnder(b);  // its colliders become static or join an outer body
}

void World::Add(ConfigurableJoint* j) {
    for (auto& r : joints_)
        if (r.id == j) return;
    JointReg r;
    r.joint = j;
    r.id = j;
    joints_.push_back(std::move(r));
}

void World::Remove(ConfigurableJoint* j) {
    // The constraint has to leave the Bullet world before its registration is erased, because that
    // world holds a bare pointer to it.
    for (auto& r : joints_)
        if (r.id == j) Drop(r);
    std::erase_if(joints_, [j](const JointReg& r) { return r.id == j; });
}

// Runs for each destroyed component, of whatever type, so every lookup has to cope with not
// finding it. Pointers are compared as Component addresses.
void World::Forget(Component* c) {
    if (auto* j = dynamic_cast<ConfigurableJoint*>(c)) Remove(j);
    if (auto* h = dynamic_cast<HingeJoint*>(c)) Remove(h);
    if (auto* w = dynamic_cast<WheelCollider*>(c)) Remove(w);
    // Drop its Bullet object now, so nothing of it is left for a query.
    if (auto it = colliders_.find(c); it != colliders_.end()) {
        Detach(it->second);
        colliders_.erase(it);
    }
    // Dropping the pair here means the next Contacts finds no old touch for it and sends no exit.
    // Pairs with an expired side are swept out along the way.
    if (!touching_.empty())
        std::erase_if(touching_, [c](const Touch& t) {
            return !t.a || !t.b || static_cast<const Component*>(t.a.get()) == c ||
                   static_cast<const Component*>(t.b.get()) == c;
        });
    auto body = std::find_if(bodies_.begin(), bodies_.end(),
                             [c](const BodyReg& r) { return static_cast<const Component*>(r.body.get()) == c; });
    // Fetched before the erase, since the registration holds the pointer and QueueUnder still
    // needs it at the end. The queueing comes after RemoveEntry so that the colliders find the old
    // entry gone.
    Rigidbody* rb = body != bodies_.end() ? body->body.get() : nullptr;
    if (rb) bodies_.erase(body);
    if (auto it = byBody_.find(c); it != byBody_.end()) RemoveEntry(it->second);
    if (rb) QueueUnder(rb);
}

Entry* World::EntryOf(const Rigidbody* b) const {
    auto it = byBody_.find(b);
    return it == byBody_.end() ? nullptr : it->second;
}

void World::Queue(const Collider* c) {
    auto it = colliders_.find(c);
    // The queued flag keeps a collider from being listed twice between two syncs, however many
    // changes report it.
    if (it == colliders_.end() || it->second.queued) return;
    it->second.queued = true;
    queued_.push_back(it->second.collider);
}

void World::QueueUnder(const Rigidbody* b) {
    if (GameObject* go = b->gameObject())
        for (Collider* c : go->GetComponentsInChildren<Collider>(true)) Queue(c);
}

Entry* World::NewEntry(unsigned long long order) {
    auto e = std::make_unique<Entry>();
    e->order = order;
    // The slot records the entry's index, so RemoveEntry can find it without a search. It must be
    // corrected whenever an entry changes place.
    e->slot = entries_.size();
    entries_.push_back(std::move(e));
    return entries_.back().get();
}

void World::RemoveEntry(Entry* e) {
    // The Bullet object goes first, while the entry and its parts are still whole.
    Unbuild(*e);
    // Colliders still counted in it look for a new place.
    for (auto& p : e->parts)
        if (auto it = colliders_.find(p.id); it != colliders_.end() && it->second.entry == e) {
            it->second.entry = nullptr;
            Queue(p.id);
        }
    if (e->dynamic)
        if (auto it = byBody_.find(e->bodyId); it != byBody_.end() && it->second == e) byBody_.erase(it);
    // buildQueue_ holds bare pointers, so an entry waiting there has to be taken out before it is
    // freed.
    if (e->buildQueued) std::erase(buildQueue_, e);
    const size_t slot = e->slot;
    // Fills the gap with the last entry: removing A from A, B, C leaves C, B with C's slot set to
    // 0. entries_ therefore keeps no particular order, and BuildQueued sorts by the order field
    // instead.
    if (slot + 1 != entries_.size()) {
        std::swap(entries_[slot], entries_.back());
        entries_[slot]->slot = slot;
    }
    entries_.pop_back();
}

void World::Detach(ColliderReg& reg) {
    Entry* e = reg.entry;
    if (!e) return;
    reg.entry = nullptr;
    // An entry that is not dynamic exists for its one collider and goes with it. A dynamic entry
    // belongs to its body and stays, even with no parts left, and is rebuilt without this one.
    if (!e->dynamic) {
        RemoveEntry(e);
        return;
    }
    std::erase_if(e->parts, [&](const Entry::Part& p) { return p.id == reg.id; });
    QueueBuild(*e);
}

// Puts a collider where it belongs now: a part of its dynamic body, or an
// entry of its own. Kept as it is when nothing that matters changed.
void World::Place(ColliderReg& reg) {
    Collider* c = reg.collider.get();
    if (!c) return;
    if (!c->isActiveAndEnabled()) {
        Detach(reg);
        return;
    }
    Rigidbody* rb = c->attachedRigidbody();
    const unsigned version = c->transform()->version();
    // A trigger is kept out of the compound because the no-response flag applies to a whole Bullet
    // object; inside the compound it would stop the solid parts from colliding too.
    if (Entry* body = rb && !rb->isKinematic && !c->isTrigger ? EntryOf(rb) : nullptr) {
        ShapeKey key = KeyOf(c, rb);
        if (reg.entry == body) {
            for (auto& p : body->parts)
                if (p.id == reg.id) {
                    p.version = version;
                    // Moving the whole body can raise the child's version without changing its
                    // pose in the body's frame. Comparing keys after noting the version avoids a
                    // rebuild in that case.
                    if (!(p.key == key)) {
                        p.key = key;
                        QueueBuild(*body);
                    }
                }
            return;
        }
        // Leaves the former entry before joining this one, so a collider is part of one entry at a
        // time.
        Detach(reg);
        // Parts stay in order of enabling, as compound child indexes.
        auto at = std::find_if(body->parts.begin(), body->parts.end(),
                               [&](const Entry::Part& p) { return p.order > reg.order; });
        body->parts.insert(at, Entry::Part{c, reg.id, c->transform(), key, version, reg.order});
        reg.entry = body;
        QueueBuild(*body);
        return;
    }
    // True also for a trigger under a dynamic body and for a collider whose body has no entry.
    // Both then follow their Transform as kinematic objects.
    const bool kinematic = rb != nullptr;
    ShapeKey key = KeyOf(c, nullptr);
    // The entry is reused while its kind and its body are the same; then a changed key needs a
    // rebuild, and a mere move is left to FollowTransforms. A difference in trigger, kinematic or
    // body leads to a new entry below.
    if (Entry* e = reg.entry;
        e && !e->dynamic && e->trigger == c->isTrigger && e->kinematic == kinematic && e->body.get() == rb) {
        Entry::Part& p = e->parts.front();
        p.version = version;
        if (!(p.key == key)) {
            p.key = key;
            QueueBuild(*e);
        }
        return;
    }
    Detach(reg);
    Entry* e = NewEntry(reg.order);
    e->trigger = c->isTrigger;
    e->kinematic = kinematic;
    e->body = rb;
    e->parts.push_back(Entry::Part{c, reg.id, c->transform(), key, version, reg.order});
    reg.entry = e;
    QueueBuild(*e);
}

void World::PlaceQueued() {
    while (!queued_.empty()) {
        std::vector<Ptr<Collider>> batch;
        // Working on a swapped-out batch means that anything queued during placing goes to a fresh
        // list for the next round, rather than growing the vector being walked.
        batch.swap(queued_);
        for (auto& p : batch) {
            auto it = colliders_.find(p.get());
            // Skips colliders that were destroyed or removed since they were queued, and repeats
            // whose flag an earlier item has already cleared.
            if (!p || it == colliders_.end() || !it->second.queued) continue;
            // Cleared before Place, so that a change reported while placing can queue the collider
            // again.
            it->second.queued = false;
            Place(it->second);
        }
    }
}

// Bodies that turned dynamic or kinematic or changed settings, and colliders
// whose Transform or settings changed since they were placed.
void World::Watch() {
    for (auto& r : bodies_) {
        Rigidbody* rb = r.body.get();
        if (!rb) continue;
        const bool dynamic = rb->isActiveAndEnabled() && !rb->isKinematic;
        Entry* e = EntryOf(rb);
        // The entry is made empty; the queued colliders join it in PlaceQueued, which Sync runs
        // next. byBody_ holds dynamic entries only, so EntryOf returning null also stands for a
        // kinematic or disabled body.
        if (dynamic && !e) {
            e = NewEntry(r.order);
            e->dynamic = true;
            e->body = rb;
            e->bodyId = rb;
            e->bodyKey = BodyKeyOf(rb);
            byBody_[rb] = e;
            QueueBuild(*e);
            QueueUnder(rb);
        } else if (!dynamic && e) {
            RemoveEntry(e);
            // RemoveEntry has queued the parts, but triggers under the body have entries of their
            // own and need this call to be looked at again.
            QueueUnder(rb);
        } else if (e && !(e->bodyKey == BodyKeyOf(rb))) {
            const BodyKey now = BodyKeyOf(rb);
            // The old key with the new drag values copied in equals the new key exactly when
            // nothing but drag changed. Going from drag 0.1 to 0.3 is then applied in place, while
            // a change of mass from 1 to 2 as well leads to a rebuild.
            BodyKey before = e->bodyKey;
            before.drag = now.drag;
            before.angularDrag = now.angularDrag;
            e->bodyKey = now;
            // Drag alone changes in place: a car sets it every frame by speed.
            if (before == now && e->rigid() && !e->buildQueued)
                e->rigid()->setDamping(DampingOf(now.drag), DampingOf(now.angularDrag));
            else
                QueueBuild(*e);
        }
    }
    // Reads the parts through bare pointers, so a part must be gone before its component is freed;
    // Remove and Forget see to that. The loop just queues, which leaves entries_ and the parts
    // unchanged while they are walked.
    for (auto& e : entries_)
        for (auto& p : e->parts)
            if (p.transform->version() != p.version || p.id->isTrigger != e->trigger ||
                !(SettingsOf(p.id) == p.key.settings))
                Queue(p.id);
}

void World::Unbuild(Entry& e) {
    // Constraints refer to the rigid body, so they go before it does. The Sync functions for
    // joints, hinges and vehicles run after building and can attach them to the new object.
    if (e.rigid()) {
        DropJointsOf(e.rigid());
        DropHingesAndVehiclesOf(e.rigid());
    }
    // A body rebuilt, made kinematic or disabled keeps its motion for later.
    if (Rigidbody* rb = e.body.get(); rb && e.dynamic && e.rigid()) {
        rb->velocity_ = Glm(e.rigid()->getLinearVelocity());
        rb->angularVelocity_ = Glm(e.rigid()->getAngularVelocity());
    }
    if (e.object) {
        // Has to come before the removal, because the bounds are read from the broadphase proxy
        // that the removal destroys.
        WakeNear(*e.object);  // what rested on it must not hang in the air
        if (auto* rb = e.rigid()) world_->removeRigidBody(rb);
        else world_->removeCollisionObject(e.object.get());
    }
    // The object goes first because it points at the shapes.
    e.object.reset();
    e.shapes.clear();
    e.compound.reset();
}

// Sleeping bodies do not notice a static object vanish, change or move:
// wake those whose bounds meet its bounds.
void World::WakeNear(const btCollisionObject& o) {
    const btBroadphaseProxy* proxy = o.getBroadphaseHandle();
    // An object that is not in the world has no proxy and so no bounds to search.
    if (!proxy) return;
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* p) override {
            if (auto* rb = btRigidBody::upcast(static_cast<btCollisionObject*>(p->m_clientObject));
                rb && !rb->isStaticOrKinematicObject() && !rb->isActive())
                rb->activate(true);
            return true;
        }
    } waker;
    // A resting body may hover by up to the touch gap, so the box is widened by that much to reach
    // it.
    const btVector3 margin(kTouch, kTouch, kTouch);
    broadphase_->aabbTest(proxy->m_aabbMin - margin, proxy->m_aabbMax + margin, waker);
}

// Drops the Bullet object at once (so it never disagrees with the parts) and
// builds it again at the end of the sync.
void World::QueueBuild(Entry& e) {
    // An entry already waiting has no Bullet object, so there is nothing more to drop, and a
    // second listing would build it twice.
    if (e.buildQueued) return;
    Unbuild(e);
    e.buildQueued = true;
    buildQueue_.push_back(&e);
}

void World::BuildQueued() {
    if (buildQueue_.empty()) return;
    // Bodies first, then colliders, each in order of enabling.
    std::sort(buildQueue_.begin(), buildQueue_.end(), [](const Entry* a, const Entry* b) {
        return a->dynamic != b->dynamic ? a->dynamic : a->order < b->order;
    });
    for (Entry* e : buildQueue_) {
        e->buildQueued = false;
        Build(*e);
    }
    buildQueue_.clear();
}

void World::Build(Entry& e) {
    // Even a single collider goes into a compound, because its centre may be off the object's
    // origin. Children are added in the order of the parts, so a child index from Bullet is also
    // the index for ColliderAt.
    e.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(e.parts.size()));
    for (const Entry::Part& part : e.parts) {
        const ShapeKey& k = part.key;
        const glm::vec3 center = k.settings.center;
        auto shape = MakeShape(k);
        btTransform local;
        // Bullet's frame sits at the centre of mass, so that offset is taken off. A part at (0, 1,
        // 0) with no centre offset, in a body whose centre of mass is (0, 0.25, 0), ends up at (0,
        // 0.75, 0).
        if (e.dynamic) local = btTransform(Bt(k.rot), Bt(k.pos + k.rot * (k.scale * center) - e.com()));
        else local = btTransform(btQuaternion::getIdentity(), Bt(k.scale * center));
        e.compound->addChildShape(local, shape.get());
        e.shapes.push_back(std::move(shape));
    }
    const short group = btBroadphaseProxy::DefaultFilter;
    const short mask = btBroadphaseProxy::AllFilter;
    if (e.dynamic) {
        Rigidbody* rb = e.body.get();
        e.followed = rb->transform();
        // Bullet reads mass 0 as a static object, so a zero or negative mass is raised to a tiny
        // positive one.
        float mass = std::max(rb->mass, 1e-4f);
        // Bullet sweeps only convex bodies: a continuous body of one collider
        // centred on its body frame is simulated as that shape itself.
        btCollisionShape* shape = e.compound.get();
        if (e.bodyKey.continuous && e.parts.size() == 1) {
            const btTransform& local = e.compound->getChildTransform(0);
            if (local.getOrigin().length2() < 1e-12f && local.getRotation().getAngle() < 1e-6f) shape = e.shapes[0].get();
            else
                Log::Warning("Rigidbody \"" + rb->gameObject()->name +
                             "\": continuous detection needs one collider centred on the body; it stays discrete");
        }
        // Stands in when there are no colliders to compute inertia from: a bare body of mass 2
        // gets (2, 2, 2) and can still be turned by torque.
        btVector3 inertia(mass, mass, mass);
        if (!e.parts.empty()) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = WorldPose(rb->transform()) * Offset(e.com());
        info.m_linearDamping = DampingOf(rb->drag);
        info.m_angularDamping = DampingOf(rb->angularDrag);
        auto body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(&e);
        // Has to be set before addRigidBody, which otherwise gives the body the world's gravity;
        // the flag also keeps later gravity changes away from it.
        if (!rb->useGravity) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        int c = rb->constraints;
        using namespace RigidbodyConstraints;
        // A factor of 0 cancels the solver's effect along a frozen axis: with just FreezePositionY
        // set the linear factor is (1, 0, 1).
        body->setLinearFactor(btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1, c & FreezePositionZ ? 0 : 1));
        body->setAngularFactor(btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1, c & FreezeRotationZ ? 0 : 1));
        if (e.parts.empty()) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (e.bodyKey.continuous && !e.parts.empty()) {
            // Sweep a sphere a little smaller than the body's thinnest side.
            btVector3 lo, hi;
            // Measured in the body's own frame. With a thinnest half extent of 0.1, sweeping
            // starts once a step moves the body more than 0.05 and uses a sphere of radius 0.08.
            e.compound->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 extent = (hi - lo) * 0.5f;
            const float r = std::max(kMinSize, extent[extent.minAxis()]);
            body->setCcdMotionThreshold(r * 0.5f);
            body->setCcdSweptSphereRadius(r * 0.8f);
        }
        world_->addRigidBody(body.get(), group, mask);
        if (!rb->useGravity) body->setGravity(btVector3(0, 0, 0));
        // Restores the motion that Unbuild saved or that was set while the body had no Bullet
        // object.
        body->setLinearVelocity(Bt(rb->velocity_));
        body->setAngularVelocity(Bt(rb->angularVelocity_));
        body->activate(true);
        e.object = std::move(body);
    } else {
        // An entry that is not dynamic has exactly one part, put there by Place, so front() is
        // valid.
        Collider* col = e.parts.front().collider.get();
        e.followed = col->transform();
        btTransform pose = WorldPose(col->transform());
        if (e.kinematic) {
            // Mass 0 together with the kinematic flag makes a body that forces do not move but
            // that pushes dynamic ones, with a velocity taken from its change of pose.
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, e.compound.get());
            info.m_startWorldTransform = pose;
            auto body = std::make_unique<btRigidBody>(info);
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // A kinematic body must not fall asleep, or its later moves would not be carried over
            // to what it touches.
            body->setActivationState(DISABLE_DEACTIVATION);
            e.object = std::move(body);
        } else {
            e.object = std::make_unique<btCollisionObject>();
            e.object->setCollisionShape(e.compound.get());
            e.object->setWorldTransform(pose);
            e.object->setCollisionFlags(e.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
            // Never simulated: kept out of the step's bounds refresh (contacts and queries still see it).
            e.object->forceActivationState(ISLAND_SLEEPING);
        }
        if (e.trigger)
            e.object->setCollisionFlags(e.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        e.object->setInterpolationWorldTransform(pose);
        e.object->setUserPointer(&e);
        if (auto* rb = e.rigid()) world_->addRigidBody(rb, group, mask);
        else world_->addCollisionObject(e.object.get(), group, mask);
    }
    if (!e.parts.empty()) {
        // Bullet keeps one friction and one bounciness per object, so in a compound the collider
        // enabled first decides for all parts.
        const ShapeSettings& surface = e.parts.front().key.settings;
        e.object->setRestitution(surface.bounciness);
        e.object->setFriction(surface.friction);
    }
    // Records the Transform state this object was built from, so FollowTransforms does not treat
    // it as a fresh move.
    e.version = e.followed ? e.followed->version() : 0;
}

void World::ApplyPending() {
    for (auto& r : bodies_) {
        Rigidbody* rb = r.body.get();
        if (!rb) continue;
        Rigidbody::Pending& q = rb->pending_;
        // Requested moves go to the Transform, and FollowTransforms, which Sync runs next, carries
        // them to Bullet. A dynamic body is thus teleported and a kinematic one gets a velocity
        // from the move.
        if (q.move) rb->transform()->SetPosition(q.movePosition);
        if (q.rotate) rb->transform()->SetRotation(q.moveRotation);
        Entry* e = EntryOf(rb);
        btRigidBody* body = e ? e->rigid() : nullptr;
        bool push = q.force != glm::vec3(0.0f) || q.torque != glm::vec3(0.0f) || q.velocityChange != glm::vec3(0.0f) ||
                    q.angularVelocityChange != glm::vec3(0.0f);
        if (body) {
            if (q.force != glm::vec3(0.0f)) body->applyCentralForce(Bt(q.force));
            if (q.torque != glm::vec3(0.0f)) body->applyTorque(Bt(q.torque));
            for (const auto& at : q.atPoints) {
                // Bullet expects the point as an offset from the centre of mass in world axes, not
                // as a world position.
                const btVector3 arm = Bt(at.position) - body->getCenterOfMassPosition();
                if (at.impulse) body->applyImpulse(Bt(at.force), arm);
                else body->applyForce(Bt(at.force), arm);
            }
            push = push || !q.atPoints.empty();
            // A velocity change acts without regard to mass, and the linear factor keeps it off
            // frozen axes.
            body->setLinearVelocity(body->getLinearVelocity() + Bt(q.velocityChange) * body->getLinearFactor());
            body->setAngularVelocity(body->getAngularVelocity() + Bt(q.angularVelocityChange));
            // A sleeping body would not respond to the forces, so a push wakes it.
            if (push || q.wake) body->activate(true);
        }
        // Emptied even when there was no Bullet body to receive it, so a request acts for one step
        // at most and does not pile up on a kinematic or disabled body.
        q = Rigidbody::Pending{};
    }
}

void World::FollowTransforms() {
    for (auto& e : entries_) {
        Transform* t = e->followed;
        // WriteBack and Interpolate store the version after their own writes, so a difference here
        // means that something else moved the Transform.
        if (!t || !e->object || t->version() == e->version) continue;
        btTransform pose = WorldPose(t) * Offset(e->com());
        if (e->dynamic) {  // moved by code: a teleport that keeps the motion
            e->object->setWorldTransform(pose);
            e->object->setInterpolationWorldTransform(pose);
            e->object->activate(true);
        } else if (e->kinematic) {
            e->object->setWorldTransform(pose);  // the step derives its velocity from the move
        } else {
            // Called twice around the move: here for bodies resting at the old place, and after
            // updateSingleAabb for those at the new one, whose bounds are known only then.
            WakeNear(*e->object);
            e->object->setWorldTransform(pose);
            e->object->setInterpolationWorldTransform(pose);
        }
        // Bounds are not refreshed for objects at rest during the step, so a moved static collider
        // would otherwise still be found at its old place.
        world_->updateSingleAabb(e->object.get());
        if (!e->dynamic && !e->kinematic) WakeNear(*e->object);
        e->version = t->version();
    }
}

// The order matters: Watch fills the queue that PlaceQueued empties, placing fills the one
// BuildQueued empties, and forces and joints need the built bodies. Pending moves come before
// FollowTransforms so that they take effect in this sync. With applyPending false the requests
// stay for a later step.
void World::Sync(bool applyPending) {
    Watch();
    PlaceQueued();
    BuildQueued();
    if (applyPending) ApplyPending();
    FollowTransforms();
    SyncJoints();
    SyncHinges();
    SyncVehicles();
}

// --- joints ------------------------------------------------------------------------

btRigidBody* World::RigidOf(const Rigidbody* b) const {
    if (!b) return nullptr;
    if (Entry* e = EntryOf(b)) return e->rigid();
    // A kinematic body has no entry in byBody_. Its colliders each have an object, and the first
    // one found represents the body.
    for (auto& e : entries_)
        if (e->kinematic && e->body.get() == b && e->rigid()) return e->rigid();
    return nullptr;
}

glm::vec3 World::ComOf(const Rigidbody* b) const {
    const Entry* e = b ? EntryOf(b) : nullptr;
    return e ? e->com() : glm::vec3(0.0f);
}

void World::Drop(JointReg& r) {
    // The world keeps a bare pointer to the constraint, so it is taken out before it is freed.
    if (r.c) world_->removeConstraint(r.c.get());
    r.c.reset();
    r.a = r.b = nullptr;
}

void World::DropJointsOf(const btRigidBody* body) {
    for (auto& r : joints_)
        if (r.c && (r.a == body || r.b == body)) Drop(r);
}

void World::SyncJoints() {
    std::erase_if(joints_, [&](JointReg& r) {
        if (r.joint) return false;
        Drop(r);
        return true;
    });
    for (auto& r : joints_) {
        ConfigurableJoint* j = r.joint.get();
        Rigidbody* connected = j->connectedBody.get();
        // Null when the joint is disabled or broken or its connected body is missing or disabled;
        // the loop then drops the old constraint and makes no new one.
        btRigidBody* b = j->isActiveAndEnabled() && !j->broken_ && connected && connected->isActiveAndEnabled()
                             ? RigidOf(connected)
                             : nullptr;
        Rigidbody* own = j->GetComponent<Rigidbody>();
        btRigidBody* a = own && own->isActiveAndEnabled() ? RigidOf(own) : nullptr;
        // The connected anchor is compared just when it is set by hand, because in automatic mode
        // it is not used. A rebuilt body also fails this test, since Unbuild has dropped the
        // constraint.
        const bool same = r.c && r.a == a && r.b == b && r.connected == connected && r.anchor == j->anchor &&
                          r.autoAnchor == j->autoConfigureConnectedAnchor &&
                          (r.autoAnchor || r.connectedAnchor == j->connectedAnchor) && r.breakForce == j->breakForce &&
                          r.iterations == j->solverIterations;
        if (r.c && !same) Drop(r);
        if (!b) continue;
        const Transform* t = j->transform();
        // The anchor is rotated and moved but not scaled by the Transform.
        const glm::vec3 at = t->position() + t->rotation() * j->anchor;  // the anchor in the world
        if (!r.c) {
            // In automatic mode the joint's anchor point is expressed in the connected body's
            // frame, so both pivots coincide at the start and nothing snaps. A manual anchor is
            // given from the Transform's origin and has to be shifted to the centre of mass.
            btVector3 pivotB = j->autoConfigureConnectedAnchor
                                   ? b->getWorldTransform().inverse() * Bt(at)
                                   : Bt(j->connectedAnchor - ComOf(connected));
            r.c = a ? std::make_unique<btPoint2PointConstraint>(*a, *b, Bt(j->anchor - ComOf(own)), pivotB)
                    : std::make_unique<btPoint2PointConstraint>(*b, pivotB);
            if (j->solverIterations > 0) r.c->setOverrideNumSolverIterations(j->solverIterations);
            // An infinite force leaves Bullet's default, which does not break. The value set here
            // is provisional: Step replaces it with force times the real step length before
            // simulating.
            if (std::isfinite(j->breakForce))
                r.c->setBreakingImpulseThreshold(std::max(j->breakForce, 0.0f) * 0.02f);
            world_->addConstraint(r.c.get(), true);
            r.a = a;
            r.b = b;
            r.connected = connected;
            r.anchor = j->anchor;
            r.autoAnchor = j->autoConfigureConnectedAnchor;
            r.connectedAnchor = j->connectedAnchor;
            r.breakForce = j->breakForce;
            r.iterations = j->solverIterations;
            b->activate(true);
        }
        // Held to a world point: the point follows the object.
        if (!a && r.c->getPivotInB() != Bt(at)) {
            r.c->setPivotB(Bt(at));
            b->activate(true);
        }
    }
}

void World::Breaks(float dt) {
    // Messages go out after the loop, because a hook may add or remove joints and so change
    // joints_ while it is walked.
    std::vector<std::pair<Ptr<GameObject>, float>> told;
    for (auto& r : joints_) {
        // Bullet disables a constraint whose impulse passed the threshold, and that is how a break
        // is recognised.
        if (!r.c || r.c->isEnabled()) continue;
        // Turns the impulse of one step back into a force: 2 over a step of 0.02 is 100.
        float force = dt > 0 ? std::fabs(r.c->getAppliedImpulse()) / dt : 0;
        ConfigurableJoint* j = r.joint.get();
        Drop(r);
        if (!j) continue;
        // Keeps SyncJoints from making the constraint again at the next sync.
        j->broken_ = true;
        told.emplace_back(j->gameObject(), force);
        if (Rigidbody* rb = j->connectedBody.get()) told.emplace_back(rb->gameObject(), force);
    }
    for (auto& [go, force] : told)
        if (go) go->SendMessage("OnJointBreak", force);
}

void World::WriteBack() {
    for (auto& r : bodies_) {
        Entry* e = EntryOf(r.body.get());
        if (!e) continue;
        Rigidbody* rb = e->body.get();
        Transform* t = e->followed;
        // A sleeping body has not moved, and leaving its Transform alone keeps the version steady,
        // which spares work in the next sync.
        if (!rb || !t || !e->object || !e->object->isActive()) continue;
        const btTransform pose = e->object->getWorldTransform() * Offset(-e->com());
        t->SetPosition(Glm(pose.getOrigin()));
        t->SetRotation(Glm(pose.getRotation()));
        // Without this, the write above would look like a move by code and FollowTransforms would
        // teleport the body to where it already is.
        e->version = t->version();
        rb->stepPosed_ = true;
        rb->stepPosition_ = Glm(pose.getOrigin());
        rb->stepRotation_ = Glm(pose.getRotation());
        rb->shownVersion_ = t->version();
    }
}

// A fraction of 1 puts the plain simulated pose back in the Transform, undoing the blend left by
// Interpolate.
void World::ShowStepped() { Interpolate(1.0f); }

void World::Interpolate(float alpha) {
    for (auto& r : bodies_) {
        Rigidbody* rb = r.body.get();
        if (!rb || rb->interpolation != RigidbodyInterpolation::Interpolate) continue;
        Entry* e = EntryOf(rb);
        Transform* t = e ? e->followed : nullptr;
        btRigidBody* body = e ? e->rigid() : nullptr;
        // Moved by code since the step: that pose stands until the next one.
        if (!t || !body || !e->stepped || t->version() != e->version) continue;
        const btTransform& after = body->getWorldTransform();
        btTransform pose = after;
        // Blends from the pose before the last step to the pose after it: between x = 1 and x = 2,
        // alpha 0.25 shows 1.25. The Transform alone receives this; Bullet keeps its own pose.
        if (alpha < 1.0f)
            pose = btTransform(e->beforeStep.getRotation().slerp(after.getRotation(), alpha),
                               e->beforeStep.getOrigin().lerp(after.getOrigin(), alpha));
        pose = pose * Offset(-e->com());
        const glm::vec3 p = Glm(pose.getOrigin());
        const glm::quat q = Glm(pose.getRotation());
        // Writing an equal pose would still count as a change of the Transform, so it is skipped.
        if (p == t->position() && q == t->rotation()) continue;
        t->SetPosition(p);
        t->SetRotation(q);
        e->version = t->version();
        rb->shownVersion_ = t->version();
    }
}

namespace {

// The collider's object, then its body's object when that is another one.
std::vector<Ptr<GameObject>> ReceiversOf(Collider* c) {
    std::vector<Ptr<GameObject>> out;
    if (!c || !c->gameObject()) return out;
    out.emplace_back(c->gameObject());
    if (Rigidbody* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject()) out.emplace_back(rb->gameObject());
    return out;
}

template <class F>
void ForComponents(GameObject* go, F&& f) {
    if (!go || !go->activeInHierarchy() || go->destroyQueued()) return;
    // A hook may add or destroy components, so the walk uses its own list of checked pointers, and
    // a component destroyed by an earlier hook is passed over.
    std::vector<Ptr<Component>> snapshot;
    for (auto& c : go->components()) snapshot.emplace_back(c.get());
    for (auto& p : snapshot)
        if (Component* c = p.get(); c && !c->state().destroyed) f(*c);
}

enum class Phase { Enter, Stay, Exit };

void SendTrigger(Collider* self, Collider* other, Phase phase) {
    for (auto& r : ReceiversOf(self))
        ForComponents(r.get(), [&](Component& c) {
            if (phase == Phase::Enter) c.OnTriggerEnter(other);
            else if (phase == Phase::Stay) c.OnTriggerStay(other);
            else c.OnTriggerExit(other);
        });
}

// Contacts are stored with normals towards side A. With flip set they are turned for side B, so
// each receiver sees normals pointing towards itself. An exit carries no points.
void SendCollision(Collider* self, Collider* other, const std::vector<ContactPoint>& contacts, bool flip,
                   const glm::vec3& relativeVelocity, Phase phase) {
    Collision col;
    col.collider = other;
    col.gameObject = other->gameObject();
    col.rigidbody = other->attachedRigidbody();
    col.transform = other->transform();
    col.relativeVelocity = relativeVelocity;
    if (phase != Phase::Exit)
        for (ContactPoint cp : contacts) {
            if (flip) cp.normal = -cp.normal;
            cp.thisCollider = self;
            cp.otherCollider = other;
            col.contacts.push_back(cp);
        }
    if (!col.contacts.empty()) {
        col.point = col.contacts.front().point;
        col.normal = col.contacts.front().normal;
    }
    for (auto& r : ReceiversOf(self))
        ForComponents(r.get(), [&](Component& c) {
            if (phase == Phase::Enter) c.OnCollisionEnter(col);
            else if (phase == Phase::Stay) c.OnCollisionStay(col);
            else c.OnCollisionExit(col);
        });
}

}  // namespace

void World::Contacts() {
    auto velocityOf = [&](Collider* c) {
        Rigidbody* rb = c->attachedRigidbody();
        Entry* e = rb ? EntryOf(rb) : nullptr;
        // Taken from before the step, because the solver has already changed the velocities by the
        // time contacts are read. Anything without a dynamic entry counts as standing still.
        return e ? e->preStepVelocity : glm::vec3(0.0f);
    };
    auto same = [](const Touch& t, const Collider* a, const Collider* b) {
        return (t.a.get() == a && t.b.get() == b) || (t.a.get() == b && t.b.get() == a);
    };
    std::vector<Touch> now;
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const Entry* ea = EntryOfObject(m->getBody0());
        const Entry* eb = EntryOfObject(m->getBody1());
        if (!ea || !eb) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Bullet also keeps points of pairs that are merely close; a gap of 0.004 still counts
            // as touching and 0.006 does not.
            if (pt.getDistance() > kTouch) continue;
            Collider* ca = ea->ColliderAt(pt.m_index0);
            Collider* cb = eb->ColliderAt(pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            // One pair may appear in several points and in more than one manifold, in either
            // order, so points are gathered under the first touch found.
            auto it = std::find_if(now.begin(), now.end(), [&](const Touch& t) { return same(t, ca, cb); });
            if (it == now.end()) {
                Touch t;
                t.a = ca;
                t.b = cb;
                t.trigger = ca->isTrigger || cb->isTrigger;
                t.relativeVelocity = velocityOf(ca) - velocityOf(cb);
                now.push_back(std::move(t));
                it = now.end() - 1;
            }
            ContactPoint cp;
            cp.point = Glm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            cp.normal = Glm(pt.m_normalWorldOnB);  // towards A
            cp.separation = pt.getDistance();
            // The pair was first stored the other way round, so the normal is turned to point
            // towards the stored side A.
            if (it->a.get() != ca) cp.normal = -cp.normal;
            it->contacts.push_back(cp);
        }
    }
    // Pairs that touched before keep their place (and orientation); new ones follow.
    std::vector<Touch> ordered;
    std::vector<std::pair<Touch, Phase>> events;
    for (auto& old : touching_) {
        auto it = std::find_if(now.begin(), now.end(), [&](const Touch& t) { return same(t, old.a.get(), old.b.get()); });
        if (it == now.end()) {
            // A collider that was disabled or destroyed says nothing on its way out.
            if (old.a && old.b && old.a->isActiveAndEnabled() && old.b->isActiveAndEnabled())
                events.emplace_back(old, Phase::Exit);
            continue;
        }
        if (it->a.get() != old.a.get()) {  // keep the old orientation
            std::swap(it->a, it->b);
            for (auto& cp : it->contacts) cp.normal = -cp.normal;
            it->relativeVelocity = -it->relativeVelocity;
        }
        // If isTrigger changed while the two kept touching, the pair starts anew with an enter of
        // the other kind instead of a stay.
        events.emplace_back(*it, it->trigger == old.trigger ? Phase::Stay : Phase::Enter);
        ordered.push_back(std::move(*it));
        now.erase(it);
    }
    for (auto& t : now) {
        events.emplace_back(t, Phase::Enter);
        ordered.push_back(std::move(t));
    }
    // Stored before the hooks run, so a Forget caused by a hook edits the current list. The events
    // are separate copies and are not disturbed.
    touching_ = std::move(ordered);

    // Exits first, then enters and stays, each pair to both sides.
    std::stable_partition(events.begin(), events.end(), [](const auto& e) { return e.second == Phase::Exit; });
    for (auto& [t, phase] : events) {
        Collider* a = t.a.get();
        Collider* b = t.b.get();
        if (!a || !b) continue;
        if (t.trigger) {
            SendTrigger(a, b, phase);
            // The first side's hooks may have destroyed either collider, so both are checked again
            // before the second side is told.
            if (t.b && t.a) SendTrigger(b, a, phase);
        } else {
            SendCollision(a, b, t.contacts, false, t.relativeVelocity, phase);
            if (t.b && t.a) SendCollision(b, a, t.contacts, true, -t.relativeVelocity, phase);
        }
    }
}

// Results are read back and written to the Transforms before Breaks and Contacts call into game
// code, so the hooks see the poses of this step.
void World::Step(float dt) {
    Sync(true);
    if (Glm(world_->getGravity()) != S().gravity) world_->setGravity(Bt(S().gravity));
    for (auto& r : bodies_)
        if (Entry* e = EntryOf(r.body.get()); btRigidBody* body = e ? e->rigid() : nullptr) {
            // Frozen axes hold even against a velocity set directly.
            body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
            body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
            e->preStepVelocity = Glm(body->getLinearVelocity());
            // Saved for Interpolate, which needs the poses on both sides of the step.
            e->beforeStep = body->getWorldTransform();
            e->stepped = true;
        }
    // Bullet compares impulses, so the force is multiplied by the step length: 100 at 0.02 gives a
    // threshold of 2.
    for (auto& r : joints_)
        if (r.c && std::isfinite(r.breakForce)) r.c->setBreakingImpulseThreshold(std::max(r.breakForce, 0.0f) * dt);
    PrepareHingesAndWheels(dt);
    // Zero substeps makes Bullet advance by exactly dt, without its own accumulator and pose
    // interpolation, which the engine's fixed clock and Interpolate take care of.
    if (dt > 0) world_->stepSimulation(dt, 0, dt);
    ReadHingesAndWheels(dt);
    WriteBack();
    Breaks(dt);
    Contacts();
}

// Bullet's value counts while the body is built; otherwise the stored one is returned, which
// Unbuild and SetVelocity keep for the next Build.
glm::vec3 World::Velocity(const Rigidbody* b) const {
    Entry* e = EntryOf(b);
    return e && e->rigid() ? Glm(e->rigid()->getLinearVelocity()) : b->velocity_;
}
void World::SetVelocity(Rigidbody* b, const glm::vec3& v) {
    b->velocity_ = v;
    if (Entry* e = EntryOf(b); e && e->rigid()) {
        e->rigid()->setLinearVelocity(Bt(v));
        // Setting zero does not wake a sleeping body, so code that stops a body every frame lets
        // it rest.
        if (v != glm::vec3(0.0f)) e->rigid()->activate(true);
    }
}
glm::vec3 World::AngularVelocity(const Rigidbody* b) const {
    Entry* e = EntryOf(b);
    return e && e->rigid() ? Glm(e->rigid()->getAngularVelocity()) : b->angularVelocity_;
}
void World::SetAngularVelocity(Rigidbody* b, const glm::vec3& w) {
    b->angularVelocity_ = w;
    if (Entry* e = EntryOf(b); e && e->rigid()) {
        e->rigid()->setAngularVelocity(Bt(w));
        if (w != glm::vec3(0.0f)) e->rigid()->activate(true);
    }
}
// A body without a dynamic entry, or one waiting to be rebuilt, is reported as awake.
bool World::IsSleeping(const Rigidbody* b) const {
    Entry* e = EntryOf(b);
    return e && e->object && !e->object->isActive();
}

// --- settings --------------------------------------------------------------------

}  // namespace eng::physics3d

namespace eng {

glm::vec3 Physics::gravity() { return physics3d::S().gravity; }
// Just stored here; Step compares it with the Bullet world's gravity and passes a difference on.
void Physics::SetGravity(const glm::vec3& g) { physics3d::S().gravity = g; }
bool Physics::queriesHitTriggers() { return physics3d::S().hitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { physics3d::S().hitTriggers = hit; }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Shifting by 32 or more, or by a negative count, is undefined, so such layers are turned away
    // before the masks are touched.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Log::Warning("Physics.IgnoreLayerCollision: layers must be 0 to 31");
        return;
    }
    auto& m = physics3d::S().ignore;
    if (ignore) {
        // Both rows are written to keep the matrix symmetric: ignoring layers 3 and 5 sets bit 5
        // in row 3 and bit 3 in row 5.
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    } else {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    }
}

// A layer outside the range gives false, because LayersCollide lets such layers collide.
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !physics3d::World::LayersCollide(a, b); }

}  // namespace eng
