/*
 * Runs a Box2D world behind the engine's 2D components and turns its contacts into component
 * callbacks. Components are tied to Box2D objects by records, which Sync brings up to date by
 * comparing revisions, transform versions and epochs. A fixed step runs Sync, PreStep, the Box2D
 * step, PostStep and WriteBack, then gathers the contacts and delivers them; shape queries and
 * impulses also run Sync first. Box2D's contact callbacks only queue events, so handlers run when
 * the world is no longer locked. Lengths are divided by upm on the way in and multiplied by it on
 * the way out.
 */
#include "engine/physics2d/internal/world2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace eng::physics2d_internal {

// --- layer matrix ------------------------------------------------------------------

namespace {

// Row a holds one bit for each layer that layer a collides with; all ones means nothing is
// filtered out.
std::array<std::uint32_t, 32> AllCollide() {
    std::array<std::uint32_t, 32> m{};
    m.fill(~0u);
    return m;
}
std::array<std::uint32_t, 32> g_layerCollides = AllCollide();

// The constant exists for its initializer, which registers the refill. It stands after
// g_layerCollides because statics in one source file are built from top to bottom.
const bool kMatrixReset = RegisterRunStaticReset([] { g_layerCollides = AllCollide(); });

bool ValidLayer(int l) { return l >= 0 && l < 32; }

}  // namespace

// A layer outside 0 to 31 has no row, and shifting by it would be undefined, so it counts as
// colliding with everything.
bool LayersCollide(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return true;
    return (g_layerCollides[static_cast<size_t>(a)] >> b) & 1u;
}

// Writes both rows so the matrix stays symmetric: (3, 5, false) clears bit 5 of row 3 and bit 3 of
// row 5. Standing contacts do not notice until LayerMatrixChanged raises the filter epoch and Sync
// refilters the fixtures.
void SetLayersCollide(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto set = [&](int x, int y) {
        if (collide) g_layerCollides[static_cast<size_t>(x)] |= 1u << y;
        else g_layerCollides[static_cast<size_t>(x)] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
}

// --- records ---------------------------------------------------------------------

struct ColliderRec;

// Ties a Rigidbody2D to its b2Body. The record lives from Add to Remove, while body comes and
// goes: it is null until the first Sync and again after DestroyBody.
struct BodyRec {
    Rigidbody2D* comp = nullptr;
    b2Body* body = nullptr;
    unsigned applied = 0;      // component revision the body reflects
    unsigned seenVersion = 0;  // transform version the body pose reflects
    b2Vec2 lastPos{0, 0};      // pose last taken from or written to the transform
    float lastAngle = 0;
    // Raised when fixtures come or go or body settings change, because Box2D then works out the
    // mass from density again. ApplyMass lowers it once the colliders are in place.
    bool massDirty = true;
    std::vector<ColliderRec*> colliders;
    // One-step moves (MovePosition / MoveRotation) and position freezes.
    bool restoreVelocity = false;
    b2Vec2 savedVelocity{0, 0};
    bool restoreAngular = false;
    float savedAngular = 0;
    // Position before the step, which PostStep puts back on frozen axes.
    b2Vec2 prePosition{0, 0};
};

// Shape in its body's frame, in metres. Circle: cx, cy, r. Box: cx, cy, hx, hy, cos, sin.
// Polygon: its points, counter-clockwise.
struct Geometry {
    bool circle = true;
    bool polygon = false;
    std::array<float, 6> v{};
    std::vector<b2Vec2> points;
    // The tolerance of 1e-4 absorbs the rounding that comes from working out the same shape again
    // after its body has moved. An exact comparison would rebuild fixtures, and so drop their
    // contacts, for nothing.
    bool Near(const Geometry& o) const {
        if (circle != o.circle || polygon != o.polygon || points.size() != o.points.size()) return false;
        for (size_t i = 0; i < v.size(); ++i)
            if (std::abs(v[i] - o.v[i]) > 1e-4f) return false;
        for (size_t i = 0; i < points.size(); ++i)
            if (std::abs(points[i].x - o.points[i].x) > 1e-4f || std::abs(points[i].y - o.points[i].y) > 1e-4f)
                return false;
        return true;
    }
};

// Puts the points in counter-clockwise order; false unless they make a
// convex polygon Box2D takes as it is: 3 to 8 points, no two closer than
// half a linear slop, every turn to the left, some area.
static bool ConvexPolygon(std::vector<b2Vec2>& p) {
    const size_t n = p.size();
    if (n < 3 || n > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    float area2 = 0;
    // The shoelace sum gives twice the signed area, positive for counter-clockwise order. A unit
    // square listed clockwise gives -2 and is reversed below.
    for (size_t i = 0; i < n; ++i) area2 += b2Cross(p[i], p[(i + 1) % n]);
    if (std::abs(area2) < 1e-6f || !std::isfinite(area2)) return false;
    if (area2 < 0) std::reverse(p.begin(), p.end());
    // Half a slop, squared, to compare with squared lengths: (0.5 * slop)² is 0.25 * slop * slop.
    // Box2D would merge points closer than this.
    const float weld = 0.25f * b2_linearSlop * b2_linearSlop;
    for (size_t i = 0; i < n; ++i) {
        const b2Vec2 e1 = p[(i + 1) % n] - p[i], e2 = p[(i + 2) % n] - p[(i + 1) % n];
        if (e1.LengthSquared() < weld) return false;
        // Zero means three points in a line and a negative value a dent. Box2D would replace such
        // input with its hull, a different outline from the one asked for.
        if (b2Cross(e1, e2) <= 1e-7f) return false;
    }
    return true;
}

// Ties a Collider2D to its fixture, which sits on the owner's body or, without an owner, on
// ownBody. applied, seenVersion, epoch and upm remember the inputs of the last rebuild, so
// SyncCollider can skip a collider whose inputs are unchanged.
struct ColliderRec {
    Collider2D* comp = nullptr;
    // Handed out in the order of adding and not reused, so a collider that is removed and added
    // again forms new pairs, and ties are broken the same way on each run.
    std::uint64_t serial = 0;
    BodyRec* owner = nullptr;
    b2Body* ownBody = nullptr;  // static body of a collider without a Rigidbody2D
    b2Fixture* fixture = nullptr;
    unsigned applied = 0;
    unsigned seenVersion = 0;
    unsigned epoch = 0;
    unsigned filterEpoch = 0;
    float upm = 0;
    int layer = 0;
    Geometry geom;
    bool badShapeLogged = false;
    // FindOwner's last answer and what it depended on.
    std::uint64_t ownerStamp = 0;
    unsigned ownerEpoch = 0;
    BodyRec* foundOwner = nullptr;
};

struct JointRec {
    HingeJoint2D* comp = nullptr;
    CachedComponent<Rigidbody2D> own;  // the joint object's body
    b2RevoluteJoint* joint = nullptr;
    b2Body* bodyA = nullptr;  // connected body or ground
    b2Body* bodyB = nullptr;  // own body
    unsigned applied = 0;
    // The reference outlives the b2RevoluteJoint, so a rebuild after a changed setting keeps the
    // zero of the angle where it was.
    bool hasReference = false;
    float referenceAngle = 0;
    Rigidbody2D* referenceBody = nullptr;  // the connected body the angle was taken against
    bool warned = false;
};

// --- contacts ----------------------------------------------------------------------

namespace {

// Colliders by serial (lower first) and whether a trigger is involved.
using PairKey = std::tuple<std::uint64_t, std::uint64_t, bool>;

// In metres, oriented from the pair's first collider to its second.
struct ContactData {
    int count = 0;
    std::array<b2Vec2, 2> points{};
    std::array<float, 2> separations{};
    b2Vec2 normal{0, 0};
    b2Vec2 relativeVelocity{0, 0};  // second body's velocity minus the first's
};

struct ContactEvent {
    // The key includes the sensor flag, so when one of two solid colliders becomes a trigger, the
    // solid pair ends and a separate trigger pair begins.
    PairKey key;
    Ptr<Collider2D> a, b;
    bool begin = false;
    ContactData data;
};

struct ActivePair {
    int count = 0;  // touching Box2D contacts of the pair
    Ptr<Collider2D> a, b;
};

enum class Phase { Enter, Stay, Exit };

struct Delivery {
    Phase phase;
    PairKey key;
    Ptr<Collider2D> a, b;
    ContactData data;
};

// Reads back the record address that CreateFixture put in the user data. It stays valid because a
// record is erased only after Detach has destroyed its fixture.
ColliderRec* RecOf(const b2Fixture* f) {
    return f ? reinterpret_cast<ColliderRec*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

// Turns the x axis by q and measures where it lands in the xy plane, which works for tilted
// objects too. An axis that ends up along z has no direction in that plane, so the angle is 0.
float AngleOf(const glm::quat& q) {
    glm::vec3 r = q * glm::vec3(1, 0, 0);
    if (r.x * r.x + r.y * r.y < 1e-12f) return 0.0f;
    return std::atan2(r.y, r.x);
}

// Gives the shortest equivalent turn, from -pi to pi: 350 degrees becomes -10.
float WrapPi(float a) { return std::remainder(a, 2.0f * b2_pi); }

int DepthOf(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
    return d;
}

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

template <class F>
struct QueryAdapter : b2QueryCallback {
    F fn;
    explicit QueryAdapter(F f) : fn(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        fn(fixture);
        // True keeps the query going to the next fixture; false would end it at the first.
        return true;
    }
};

template <class F>
struct RayAdapter : b2RayCastCallback {
    F fn;
    explicit RayAdapter(F f) : fn(std::move(f)) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        return fn(f, p, n, fraction);
    }
};

}  // namespace

// --- the world ---------------------------------------------------------------------

struct World2D::Impl : b2ContactListener, b2ContactFilter {
    Impl() { CreateWorld(); }
    // Components can outlive this object, so their rec_ is cleared, and a later Remove returns at
    // once. The world is reset by hand because, as the member declared first, it would otherwise
    // go last, after the records its fixtures point to.
    ~Impl() override {
        for (auto& b : bodies) b->comp->rec_ = nullptr;
        for (auto& c : colliders) c->comp->rec_ = nullptr;
        for (auto& j : joints) j->comp->rec_ = nullptr;
        world.reset();
    }

    std::unique_ptr<b2World> world;
    // A static body without fixtures; hinges with no connected body are attached to it.
    b2Body* ground = nullptr;
    float upm = 1.0f;
    bool badUnitsLogged = false;
    std::vector<std::unique_ptr<BodyRec>> bodies;
    std::vector<std::unique_ptr<ColliderRec>> colliders;
    std::vector<std::unique_ptr<JointRec>> joints;
    // Raised when bodies come or go. Colliders compare it with their own copy and look for their
    // owner again when it differs.
    unsigned attachEpoch = 1;
    unsigned filterEpoch = 1;
    std::uint64_t nextSerial = 1;
    std::vector<ContactEvent> events;
    std::map<PairKey, ActivePair> active;
    // Sides (bit 0: first, bit 1: second) told a pair's Enter: only they get its Exit.
    std::map<PairKey, unsigned> told;
    // Pairs ended by a removal since the step's delivery began: their pending
    // Enter and Stay events are dropped.
    std::set<PairKey> ended;
    // Set while a scene is torn down, when Remove sends no Exit events. The next fixed step or
    // pointer dispatch clears it.
    bool unloading = false;
    bool syncing = false;

    void CreateWorld() {
        world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
        world->SetContactListener(this);
        world->SetContactFilter(this);
        b2BodyDef def;
        ground = world->CreateBody(&def);
    }

    // --- units ---------------------------------------------------------------
    b2Vec2 ToB2(glm::vec2 p) const { return {p.x / upm, p.y / upm}; }
    // With upm 100, 250 units go in as 2.5 metres and come back as 250.
    glm::vec2 FromB2(b2Vec2 p) const { return {p.x * upm, p.y * upm}; }

    // unitsPerMeter is used as a divisor, so zero, negative, infinite or NaN values are replaced
    // by 1. This runs at each sync, hence the flag that limits the warning to one.
    float WantedUnits() {
        float u = Physics2D::unitsPerMeter;
        if (std::isfinite(u) && u > 0.0f) return u;
        if (!badUnitsLogged) {
            Log::Warning("Physics2D::unitsPerMeter must be a positive number; using 1");
            badUnitsLogged = true;
        }
        return 1.0f;
    }

    // --- Box2D callbacks: record only -------------------------------------------
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        // This replaces Box2D's default filter, so the fixtures' own category and mask bits have
        // no effect. Box2D asks when a contact is about to be made and again after Refilter.
        ColliderRec* a = RecOf(fa);
        ColliderRec* b = RecOf(fb);
        if (!a || !b) return true;
        return LayersCollide(a->layer, b->layer);
    }
    // Box2D's world is locked during the step, so a handler called from here could not create or
    // destroy bodies. EndContact also comes outside the step, when a touching fixture is
    // destroyed; that event waits in the queue for the next CollectContacts.
    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }

    // Orders the pair by serial, so two colliders give the same key whichever one Box2D calls A.
    // With serials 7 for A and 3 for B the key starts (3, 7) and swapped is true, which tells
    // DataOf to turn its vectors round.
    PairKey KeyOf(const b2Contact* c, ColliderRec*& a, ColliderRec*& b, bool& swapped) const {
        a = RecOf(c->GetFixtureA());
        b = RecOf(c->GetFixtureB());
        swapped = false;
        bool sensor = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        if (a && b && a->serial > b->serial) {
            std::swap(a, b);
            swapped = true;
        }
        return {a ? a->serial : 0, b ? b->serial : 0, sensor};
    }

    ContactData DataOf(b2Contact* c, bool swapped) const {
        ContactData d;
        bool sensor = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        // Box2D makes no manifold for sensors, so their data carries only the relative velocity.
        if (!sensor && c->IsTouching()) {
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            d.count = std::clamp(c->GetManifold()->pointCount, 0, 2);
            for (int i = 0; i < d.count; ++i) {
                d.points[static_cast<size_t>(i)] = wm.points[i];
                d.separations[static_cast<size_t>(i)] = wm.separations[i];
            }
            d.normal = wm.normal;
        }
        d.relativeVelocity = c->GetFixtureB()->GetBody()->GetLinearVelocity() -
                             c->GetFixtureA()->GetBody()->GetLinearVelocity();
        // Box2D's normal runs from fixture A to fixture B. After a swap both vectors are negated
        // so that they run from the lower serial to the higher.
        if (swapped) {
            d.normal = -d.normal;
            d.relativeVelocity = -d.relativeVelocity;
        }
        return d;
    }

    void Record(b2Contact* c, bool begin) {
        ColliderRec *a, *b;
        bool swapped;
        PairKey key = KeyOf(c, a, b, swapped);
        if (!a || !b) return;
        ContactEvent ev{key, Ptr<Collider2D>(a->comp), Ptr<Collider2D>(b->comp), begin, {}};
        // Copied inside the callback, because by delivery time the contact may be gone and the
        // velocities changed by the solver. An end event needs only its key and colliders.
        if (begin) ev.data = DataOf(c, swapped);
        events.push_back(std::move(ev));
    }

    // --- bodies ------------------------------------------------------------------
    // The nearest enabled Rigidbody2D on the collider's object or a parent
    // (inside Sync its body exists: bodies are synced before colliders). A
    // collider in the world keeps the answer until the structure stamp or
    // the set of bodies changes: a moving collider asks every step.
    BodyRec* FindOwner(const Collider2D* c) const {
        ColliderRec* r = c->rec_;
        if (r && r->ownerStamp == StructureStamp() && r->ownerEpoch == attachEpoch) return r->foundOwner;
        BodyRec* found = nullptr;
        for (Transform* t = c->transform(); t && !found; t = t->parent()) {
            // A Rigidbody2D without a record is passed over, and the search goes on to the parent.
            Rigidbody2D* rb = t->gameObject()->GetComponent<Rigidbody2D>();
            if (rb && rb->rec_) found = rb->rec_;
        }
        // Finding no body is remembered as well, so static colliders do not climb their parents
        // again either. A collider outside the world has no record to keep the answer in and
        // searches each time.
        if (r) {
            r->ownerStamp = StructureStamp();
            r->ownerEpoch = attachEpoch;
            r->foundOwner = found;
        }
        return found;
    }

    void DestroyJoint(JointRec& j) {
        if (j.joint) world->DestroyJoint(j.joint);
        j.joint = nullptr;
        j.bodyA = j.bodyB = nullptr;
    }

    void DestroyFixture(ColliderRec& r) {
        if (!r.fixture) return;
        // Destroying a touching fixture makes Box2D call EndContact at once, which reads the
        // record through the user data, so the record must still be whole here.
        r.fixture->GetBody()->DestroyFixture(r.fixture);
        r.fixture = nullptr;
        if (r.owner) r.owner->massDirty = true;
    }

    void DestroyOwnBody(ColliderRec& r) {
        DestroyFixture(r);
        if (r.ownBody) world->DestroyBody(r.ownBody);
        r.ownBody = nullptr;
    }

    void Detach(ColliderRec& r) {
        // The fixture goes first because DestroyFixture uses r.owner to mark the body's mass as
        // out of date; clearing the owner earlier would lose that.
        DestroyOwnBody(r);
        if (r.owner) std::erase(r.owner->colliders, &r);
        r.owner = nullptr;
    }

    // Keeps the motion on the component, so a re-created body carries on.
    void DestroyBody(BodyRec& r) {
        // Fixtures go through DestroyFixture before the body does, so no record is left pointing
        // at a fixture that Box2D freed with it. SyncCollider later finds each collider a new
        // place.
        for (ColliderRec* c : r.colliders) {
            DestroyFixture(*c);
            c->owner = nullptr;
        }
        r.colliders.clear();
        if (!r.body) return;
        // Box2D destroys a body's joints along with it, so the joint records have to let go first
        // or they would hold dangling pointers.
        for (auto& j : joints)
            if (j->bodyA == r.body || j->bodyB == r.body) DestroyJoint(*j);
        r.comp->velocity_ = FromB2(r.body->GetLinearVelocity());
        r.comp->angularVelocity_ = glm::degrees(r.body->GetAngularVelocity());
        r.comp->asleep_ = !r.body->IsAwake() && r.body->GetType() != b2_staticBody;
        world->DestroyBody(r.body);
        r.body = nullptr;
        ++attachEpoch;
    }

    // Drops all Box2D objects but keeps the records, which the rest of Sync fills again in the new
    // scale. upm may change only after DestroyBody has saved the velocities, since FromB2 must
    // still use the old scale: 2 m/s at upm 1 is saved as 2 units, and at upm 100 it comes back as
    // 0.02 m/s.
    void RebuildAll(float newUpm) {
        for (auto& j : joints) DestroyJoint(*j);
        for (auto& c : colliders) Detach(*c);
        for (auto& b : bodies) DestroyBody(*b);
        upm = newUpm;
        ++attachEpoch;
    }

    struct Pose {
        b2Vec2 pos;
        float angle;
    };
    Pose PoseOf(const Transform* t) const {
        glm::vec3 p = t->position();
        return {ToB2({p.x, p.y}), AngleOf(t->rotation())};
    }

    // Moves a body to its transform's pose; false when it was there already.
    bool Teleport(b2Body* body, const Pose& pose) {
        // Works with the shortest turn instead of setting the angle outright, so a body keeps its
        // full turns: at 370 degrees with a transform at 20 it goes to 380. Setting 20 would make
        // a hinge on it jump by a whole turn.
        float da = WrapPi(pose.angle - body->GetAngle());
        b2Vec2 dp = pose.pos - body->GetPosition();
        if (std::abs(dp.x) < 1e-6f && std::abs(dp.y) < 1e-6f && std::abs(da) < 1e-6f) return false;
        body->SetTransform(pose.pos, body->GetAngle() + da);
        // SetTransform does not wake a body, and one that sleeps would hang at its new place
        // without falling.
        if (body->GetType() != b2_staticBody) body->SetAwake(true);
        // What rests on a moved body notices it.
        for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
        return true;
    }

    void SyncBody(BodyRec& r) {
        Rigidbody2D* rb = r.comp;
        Transform* t = rb->transform();
        if (!r.body) {
            Pose pose = PoseOf(t);
            b2BodyDef def;
            def.type = physics2d_internal::ToB2(rb->bodyType_);
            def.position = pose.pos;
            def.angle = pose.angle;
            def.linearVelocity = ToB2(rb->velocity_);
            def.angularVelocity = glm::radians(rb->angularVelocity_);
            def.linearDamping = std::max(0.0f, rb->drag_);
            def.angularDamping = std::max(0.0f, rb->angularDrag_);
            def.gravityScale = rb->gravityScale_;
            def.fixedRotation = rb->freezeRotation();
            def.bullet = rb->collisionDetection_ == CollisionDetectionMode2D::Continuous;
            def.enabled = rb->simulated_;
            def.awake = !rb->asleep_;
            r.body = world->CreateBody(&def);
            r.applied = rb->revision_;
            r.seenVersion = t->version();
            r.lastPos = pose.pos;
            r.lastAngle = pose.angle;
            r.massDirty = true;
            return;
        }
        if (r.applied != rb->revision_) {
            b2BodyType type = physics2d_internal::ToB2(rb->bodyType_);
            if (r.body->GetType() != type) r.body->SetType(type);
            r.body->SetGravityScale(rb->gravityScale_);
            r.body->SetLinearDamping(std::max(0.0f, rb->drag_));
            r.body->SetAngularDamping(std::max(0.0f, rb->angularDrag_));
            if (r.body->IsFixedRotation() != rb->freezeRotation()) r.body->SetFixedRotation(rb->freezeRotation());
            r.body->SetBullet(rb->collisionDetection_ == CollisionDetectionMode2D::Continuous);
            if (r.body->IsEnabled() != rb->simulated_) r.body->SetEnabled(rb->simulated_);
            r.massDirty = true;  // type and rotation changes reset Box2D's mass
            r.applied = rb->revision_;
        }
        // WriteBack records the versions it causes, so an unknown version means something else
        // moved the transform. The body is then put there directly, without gaining velocity.
        if (t->version() != r.seenVersion) {
            Pose pose = PoseOf(t);
            Teleport(r.body, pose);
            r.seenVersion = t->version();
            // Read from the body, not from pose, because Teleport skips tiny moves. WriteBack
            // compares exactly and would take the leftover difference for motion.
            r.lastPos = r.body->GetPosition();
            r.lastAngle = r.body->GetAngle();
        }
    }

    // Scales what Box2D derives from density 1 to the component's mass, inertia included: fixtures
    // with mass 4 and inertia 2 on a body with mass_ 1 give s = 0.25 and inertia 0.5.
    // ResetMassData comes first so that the figures reflect the present fixtures. The floor of
    // 1e-4 is there because SetMassData turns a mass of zero or less into 1.
    void ApplyMass(BodyRec& r) {
        r.massDirty = false;
        if (r.body->GetType() != b2_dynamicBody) return;
        r.body->ResetMassData();
        b2MassData md;
        r.body->GetMassData(&md);
        float m = std::max(r.comp->mass_, 1e-4f);
        float s = md.mass > 0.0f ? m / md.mass : 0.0f;
        md.I *= s;
        md.mass = m;
        r.body->SetMassData(&md);
    }

    // --- colliders -----------------------------------------------------------------
    bool ComputeGeometry(const Collider2D& c, const b2Transform& frame, Geometry& g) const {
        const Transform* t = c.transform();
        const glm::mat4& m = t->localToWorldMatrix();
        auto toFrame = [&](glm::vec2 local) {
            glm::vec4 w = m * glm::vec4(local, 0.0f, 1.0f);
            return b2MulT(frame, ToB2({w.x, w.y}));
        };
        b2Vec2 center = toFrame(c.offset_);
        if (c.shape_ == Collider2D::Shape::Circle) {
            const auto* circle = static_cast<const CircleCollider2D*>(&c);
            glm::vec3 s = t->lossyScale();
            // A circle stays a circle under uneven scale by taking the larger factor: radius 0.5
            // with scale (2, -3) gives 1.5 at upm 1. The slop below keeps a radius of 0 from
            // making a shape without size.
            float r = std::max(circle->radius(), 0.0f) * std::max(std::abs(s.x), std::abs(s.y)) / upm;
            g.circle = true;
            g.v = {center.x, center.y, std::max(r, b2_linearSlop), 0, 0, 0};
        } else if (c.shape_ == Collider2D::Shape::Box) {
            const auto* box = static_cast<const BoxCollider2D*>(&c);
            glm::vec2 half = box->size() * 0.5f;
            b2Vec2 ex = toFrame(c.offset_ + glm::vec2(half.x, 0)) - center;
            b2Vec2 ey = toFrame(c.offset_ + glm::vec2(0, half.y)) - center;
            float hx = ex.Length(), hy = ey.Length();
            // The angle comes from the longer half axis, because a very short one has no
            // dependable direction. ey stands a quarter turn ahead of ex, so that much is taken
            // off: for size (0, 2) unrotated, ey points to 90 degrees and the angle is 0.
            float angle = hx >= hy ? std::atan2(ex.y, ex.x) : std::atan2(ey.y, ey.x) - 0.5f * b2_pi;
            g.circle = false;
            // Cosine and sine are stored instead of the angle, so that Near does not see a change
            // when the angle flips between -pi and pi.
            g.v = {center.x, center.y, std::max(hx, b2_linearSlop), std::max(hy, b2_linearSlop), std::cos(angle),
                   std::sin(angle)};
        } else if (c.shape_ == Collider2D::Shape::Polygon) {
            const auto* poly = static_cast<const PolygonCollider2D*>(&c);
            g.circle = false;
            g.polygon = true;
            for (glm::vec2 q : poly->points()) g.points.push_back(toFrame(c.offset_ + q));
            if (!ConvexPolygon(g.points)) return false;
        } else {
            return false;
        }
        // NaN or infinity from a transform or a size ends here. For a polygon v is all zeros; its
        // points were tested through the area in ConvexPolygon.
        for (float f : g.v)
            if (!std::isfinite(f)) return false;
        return true;
    }

    static const PhysicsMaterial2D& MaterialOf(const Collider2D& c, const BodyRec* owner) {
        static const PhysicsMaterial2D kDefault;
        if (c.material_) return *c.material_;
        if (owner && owner->comp->material_) return *owner->comp->material_;
        return kDefault;
    }

    void CreateFixture(ColliderRec& r, b2Body* body, const Geometry& g) {
        // The shapes can live on the stack because Box2D's CreateFixture makes its own copy.
        b2CircleShape circle;
        b2PolygonShape box;
        b2FixtureDef def;
        if (g.polygon) {
            box.Set(g.points.data(), static_cast<int32>(g.points.size()));
            def.shape = &box;
        } else if (g.circle) {
            circle.m_p.Set(g.v[0], g.v[1]);
            circle.m_radius = g.v[2];
            def.shape = &circle;
        } else {
            box.SetAsBox(g.v[2], g.v[3], b2Vec2(g.v[0], g.v[1]), std::atan2(g.v[5], g.v[4]));
            def.shape = &box;
        }
        const PhysicsMaterial2D& mat = MaterialOf(*r.comp, r.owner);
        // The same density for each shape makes mass follow area; ApplyMass later scales the total
        // to the component's mass.
        def.density = 1.0f;
        def.friction = std::max(0.0f, mat.friction);
        def.restitution = std::max(0.0f, mat.bounciness);
        def.isSensor = r.comp->isTrigger_;
        // The address holds while the collider list grows, since the list stores unique_ptrs and
        // the record itself does not move.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
        r.layer = r.comp->gameObject()->layer();
        r.filterEpoch = filterEpoch;
        r.fixture = body->CreateFixture(&def);
        r.geom = g;
        if (r.owner) r.owner->massDirty = true;
        if (body->GetType() != b2_staticBody) body->SetAwake(true);
    }

    // A shape added without a size covers the object's sprite.
    static void FitToSprite(Collider2D& c) {
        // Set before the tests below, so the fitting is tried once only: a sprite assigned later
        // does not resize the collider.
        c.fitChecked_ = true;
        if (c.sized_) return;
        auto* sprite = c.GetComponent<SpriteRenderer>();
        if (!sprite || !sprite->sprite) return;
        glm::vec2 size = sprite->worldSize();
        // Moves the shape from the pivot to the sprite's middle. For a pivot of (0.5, 0) and size
        // (2, 4) the offset is (0, 2).
        c.offset_ = (glm::vec2(0.5f) - sprite->pivot) * size;
        if (c.shape_ == Collider2D::Shape::Circle)
            static_cast<CircleCollider2D&>(c).radius_ = 0.5f * std::max(size.x, size.y);
        else if (c.shape_ == Collider2D::Shape::Box)
            static_cast<BoxCollider2D&>(c).size_ = size;
    }

    void SyncCollider(ColliderRec& r) {
        Collider2D* c = r.comp;
        Transform* t = c->transform();
        if (!c->fitChecked_) FitToSprite(*c);
        // Any difference from the remembered inputs leads to the full path below; an unchanged
        // collider costs a few comparisons per sync.
        bool dirty = !r.fixture || r.epoch != attachEpoch || r.seenVersion != t->version() ||
                     r.applied != c->revision_ || r.upm != upm;
        if (dirty) {
            BodyRec* owner = FindOwner(c);
            if (owner != r.owner) {
                // Detach has to run before the new owner is stored, as it takes the record off the
                // list of the owner still in r.owner.
                Detach(r);
                r.owner = owner;
                if (owner) owner->colliders.push_back(&r);
            }
            b2Body* body = nullptr;
            if (owner) {
                body = owner->body;
            } else {
                Pose pose = PoseOf(t);
                if (!r.ownBody) {
                    // A b2BodyDef describes a static body by default, which is what a collider
                    // without a Rigidbody2D needs.
                    b2BodyDef def;
                    def.position = pose.pos;
                    def.angle = pose.angle;
                    r.ownBody = world->CreateBody(&def);
                } else {
                    Teleport(r.ownBody, pose);
                }
                body = r.ownBody;
            }
            // Measured against the body's pose, a collider that simply rides along with its body
            // gives nearly the same numbers as before. Near then holds, and the fixture keeps its
            // contacts.
            Geometry g;
            if (!ComputeGeometry(*c, body->GetTransform(), g)) {
                DestroyFixture(r);
                // A collider without a fixture counts as dirty, so it is tried again at each sync
                // and joins as soon as its shape is usable. The flag keeps those tries from
                // logging each time.
                if (!r.badShapeLogged)
                    Log::Warning("Collider2D on \"" + c->gameObject()->name + "\" has no usable shape; left out");
                r.badShapeLogged = true;
            } else if (!r.fixture || !g.Near(r.geom) || r.fixture->IsSensor() != c->isTrigger_) {
                DestroyFixture(r);
                CreateFixture(r, body, g);
            }
            r.epoch = attachEpoch;
            r.seenVersion = t->version();
            r.applied = c->revision_;
            r.upm = upm;
        }
        if (!r.fixture) return;
        // Compared at each sync, outside the dirty test: materials are shared objects, and writing
        // to their fields does not raise the collider's revision.
        const PhysicsMaterial2D& mat = MaterialOf(*c, r.owner);
        float friction = std::max(0.0f, mat.friction), restitution = std::max(0.0f, mat.bounciness);
        if (r.fixture->GetFriction() != friction || r.fixture->GetRestitution() != restitution) {
            r.fixture->SetFriction(friction);
            r.fixture->SetRestitution(restitution);
            // A contact keeps the mixed friction and bounciness it was made with, so standing
            // contacts must mix theirs again.
            for (b2ContactEdge* e = r.fixture->GetBody()->GetContactList(); e; e = e->next) {
                e->contact->ResetFriction();
                e->contact->ResetRestitution();
            }
        }
        int layer = c->gameObject()->layer();
        if (r.layer != layer || r.filterEpoch != filterEpoch) {
            r.layer = layer;
            r.filterEpoch = filterEpoch;
            // Marks the fixture's contacts so that Box2D asks ShouldCollide again; otherwise a
            // pair already touching would keep colliding after a layer change.
            r.fixture->Refilter();
        }
    }

    // --- joints ----------------------------------------------------------------------
    void SyncJoint(JointRec& j) {
        HingeJoint2D* h = j.comp;
        Rigidbody2D* own = j.own.Get(h->gameObject());
        b2Body* bodyB = own && own->rec_ ? own->rec_->body : nullptr;
        Rigidbody2D* connected = h->connectedBody_.get();
        // A connected body that exists but has no b2Body gives null here, not the ground. The
        // joint is then dropped until the body is back, instead of being pinned to the world in
        // the meantime.
        b2Body* bodyA = connected ? (connected->rec_ ? connected->rec_->body : nullptr) : ground;
        if (!bodyB && !j.warned) {
            Log::Warning("HingeJoint2D on \"" + h->gameObject()->name + "\" needs an enabled Rigidbody2D on its object");
            j.warned = true;
        }
        // Box2D does not accept a joint from a body to itself, which happens when an object's own
        // Rigidbody2D is given as the connected one.
        if (!bodyA || !bodyB || bodyA == bodyB) {
            DestroyJoint(j);
            return;
        }
        // Whatever setting changed, the joint is made anew; rebuilding is the only way a revision
        // reaches Box2D.
        if (j.joint && j.applied == h->revision_ && j.bodyA == bodyA && j.bodyB == bodyB) return;
        DestroyJoint(j);

        glm::vec3 worldAnchor = own->transform()->TransformPoint(glm::vec3(h->anchor_, 0.0f));
        b2Vec2 anchorB = ToB2({worldAnchor.x, worldAnchor.y});
        b2RevoluteJointDef def;
        def.bodyA = bodyA;
        def.bodyB = bodyB;
        def.localAnchorB = bodyB->GetLocalPoint(anchorB);
        // A connected body that is gone leaves the joint pinned where it is.
        bool lostConnection = !connected && h->hasConnected_;
        // Brought up to date here so that a lost body is handled once. The anchor stored below is
        // then in world space, and later rebuilds treat the joint as one that had no connected
        // body.
        h->hasConnected_ = connected != nullptr;
        if (h->autoConfigure_ || lostConnection) {
            def.localAnchorA = bodyA->GetLocalPoint(anchorB);
            // Written back so that connectedAnchor() reports the computed point, in the connected
            // body's space or the world's.
            h->connectedAnchor_ = connected ? glm::vec2(connected->transform()->InverseTransformPoint(worldAnchor))
                                            : glm::vec2(worldAnchor);
        } else {
            glm::vec2 worldA = h->connectedAnchor_;
            if (connected) worldA = glm::vec2(connected->transform()->TransformPoint(glm::vec3(worldA, 0.0f)));
            def.localAnchorA = bodyA->GetLocalPoint(ToB2(worldA));
        }
        // The first joining sets the zero. Bodies joined at 30 and 10 degrees store 20; if the own
        // body has turned to 50 when a new limit forces a rebuild, the angle still reads 20, not
        // 0. Another connected body starts a new reference.
        if (!j.hasReference || j.referenceBody != connected) {
            j.referenceBody = connected;
            j.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
            j.hasReference = true;
        }
        def.referenceAngle = j.referenceAngle;
        def.collideConnected = h->enableCollision_;
        def.enableLimit = h->useLimits_;
        // Box2D needs the lower limit first, so limits given the wrong way round are swapped.
        def.lowerAngle = glm::radians(std::min(h->limits_.min, h->limits_.max));
        def.upperAngle = glm::radians(std::max(h->limits_.min, h->limits_.max));
        def.enableMotor = h->useMotor_;
        def.motorSpeed = glm::radians(h->motor_.motorSpeed);
        // Torque contains length squared, so the scale divides twice: 10000 at upm 100 becomes 1.
        def.maxMotorTorque = std::max(0.0f, h->motor_.maxMotorTorque) / (upm * upm);
        j.joint = static_cast<b2RevoluteJoint*>(world->CreateJoint(&def));
        j.bodyA = bodyA;
        j.bodyB = bodyB;
        j.applied = h->revision_;
    }

    // --- the step ----------------------------------------------------------------------
    void Sync() {
        // A call that leads back here while a sync is running returns at once instead of working
        // on records that are half updated.
        if (syncing) return;
        syncing = true;
        float want = WantedUnits();
        if (want != upm) RebuildAll(want);
        world->SetGravity(ToB2(Physics2D::gravity));
        // The order matters. Fixtures need their bodies, the mass needs all the fixtures of a
        // body, and joints take anchors and reference angles from bodies that already stand at
        // their new poses.
        for (auto& b : bodies) SyncBody(*b);
        for (auto& c : colliders) SyncCollider(*c);
        for (auto& b : bodies)
            if (b->massDirty && b->body) ApplyMass(*b);
        for (auto& j : joints) SyncJoint(*j);
        syncing = false;
    }

    void PreStep(float dt) {
        for (auto& r : bodies) {
            Rigidbody2D* rb = r->comp;
            b2Body* body = r->body;
            if (!body) continue;
            if (body->GetType() == b2_dynamicBody) {
                if (rb->force_ != glm::vec2(0.0f)) body->ApplyForceToCenter(ToB2(rb->force_), true);
                if (rb->torque_ != 0.0f) body->ApplyTorque(rb->torque_ / (upm * upm), true);
            }
            // Cleared for the other body types as well, so that forces given to a kinematic body
            // do not pile up and act in one burst when it becomes dynamic.
            rb->force_ = glm::vec2(0.0f);
            rb->torque_ = 0.0f;
            if (rb->hasMoveTarget_) {
                rb->hasMoveTarget_ = false;
                r->savedVelocity = body->GetLinearVelocity();
                r->restoreVelocity = true;
                // The speed that covers the way in one step: 0.5 metres with dt 0.02 gives 25 m/s.
                // Moving by velocity lets the body push what it meets, and PostStep brings the old
                // velocity back.
                body->SetLinearVelocity((1.0f / dt) * (ToB2(rb->moveTarget_) - body->GetPosition()));
            }
            if (rb->hasMoveRotation_) {
                rb->hasMoveRotation_ = false;
                r->savedAngular = body->GetAngularVelocity();
                r->restoreAngular = true;
                // Wrapping takes the short way round: from 350 degrees to 10 the raw difference is
                // -340, the wrapped one 20.
                body->SetAngularVelocity(WrapPi(glm::radians(rb->moveRotation_) - body->GetAngle()) / dt);
            }
            r->prePosition = body->GetPosition();
        }
    }

    void PostStep() {
        for (auto& r : bodies) {
            b2Body* body = r->body;
            if (!body) continue;
            // Restored before the freezing below, so that a frozen axis also loses the velocity
            // that was just put back.
            if (r->restoreVelocity) body->SetLinearVelocity(r->savedVelocity);
            if (r->restoreAngular) body->SetAngularVelocity(r->savedAngular);
            r->restoreVelocity = r->restoreAngular = false;
            // Box2D can lock a body's rotation but not a single axis of its position. The body is
            // stepped freely, and the frozen coordinate is then set back to where it started.
            unsigned freeze = r->comp->constraints_ & RigidbodyConstraints2D::FreezePosition;
            if (freeze && body->GetType() == b2_dynamicBody) {
                b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
                if (freeze & RigidbodyConstraints2D::FreezePositionX) p.x = r->prePosition.x, v.x = 0;
                if (freeze & RigidbodyConstraints2D::FreezePositionY) p.y = r->prePosition.y, v.y = 0;
                body->SetTransform(p, body->GetAngle());
                body->SetLinearVelocity(v);
            }
        }
    }

    // Bodies that moved write their transforms, parents before children.
    void WriteBack() {
        std::vector<std::pair<int, BodyRec*>> movers;
        for (auto& r : bodies) {
            b2Body* body = r->body;
            if (!body || body->GetType() == b2_staticBody) continue;
            b2Vec2 p = body->GetPosition();
            // An exact comparison works because lastPos and lastAngle are copies of the body's own
            // values; a body at rest leaves its transform and version untouched.
            if (p.x == r->lastPos.x && p.y == r->lastPos.y && body->GetAngle() == r->lastAngle) continue;
            movers.emplace_back(DepthOf(r->comp->transform()), r.get());
        }
        // World positions are written, and moving a parent carries its children along, so a child
        // written before its parent would be dragged off its place.
        std::stable_sort(movers.begin(), movers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [depth, r] : movers) {
            Transform* t = r->comp->transform();
            b2Vec2 bp = r->body->GetPosition();
            float angle = r->body->GetAngle();
            glm::vec2 p = FromB2(bp);
            // The simulation knows only x and y, so the depth is carried over.
            t->SetPosition({p.x, p.y, t->position().z});
            // Only the difference is applied, as a turn about the world's z axis, which keeps any
            // tilt about x or y.
            float da = WrapPi(angle - AngleOf(t->rotation()));
            if (std::abs(da) > 1e-7f) t->SetRotation(glm::angleAxis(da, glm::vec3(0, 0, 1)) * t->rotation());
            r->lastPos = bp;
            r->lastAngle = angle;
        }
        // Marks these changes as the world's own. Without it the next SyncBody would take them for
        // outside moves and teleport the bodies.
        for (auto& [depth, r] : movers) r->seenVersion = r->comp->transform()->version();
    }

    // Boils the queued events down to phases. For each pair it starts from the count in active,
    // replays the events and compares. From 0 with a begin means Enter, ending at 0 means Exit,
    // and a pair that begins and ends within one step gets both. A pair that was active, ended and
    // began again, as when a fixture is rebuilt, gets neither and goes on with Stay.
    std::vector<Delivery> CollectContacts() {
        struct Tally {
            int before = 0, count = 0;
            bool sawBegin = false;
            ContactData begin;
            Ptr<Collider2D> a, b;
        };
        std::map<PairKey, Tally> tallies;
        // Keeps the pairs in the order their first events came, which the map, sorted by serial,
        // would lose.
        std::vector<PairKey> order;
        std::vector<ContactEvent> batch;
        // Takes the queue away in one go, so events caused later by handlers land in the empty
        // list and wait for the next step.
        batch.swap(events);
        for (auto& ev : batch) {
            auto [it, fresh] = tallies.try_emplace(ev.key);
            Tally& t = it->second;
            if (fresh) {
                auto a = active.find(ev.key);
                t.before = t.count = a == active.end() ? 0 : a->second.count;
                order.push_back(ev.key);
            }
            t.a = ev.a;
            t.b = ev.b;
            if (ev.begin) {
                ++t.count;
                if (!t.sawBegin) t.begin = ev.data;
                t.sawBegin = true;
            } else {
                // An end can arrive for a pair that is no longer counted: Remove takes the pair
                // off active, and destroying the fixture queues its end afterwards. The count
                // stays at 0, and no second Exit comes of it.
                t.count = std::max(0, t.count - 1);
            }
        }
        std::vector<Delivery> out;
        for (const PairKey& key : order) {
            Tally& t = tallies[key];
            if (t.before == 0 && t.sawBegin) out.push_back({Phase::Enter, key, t.a, t.b, t.begin});
            if (t.count == 0 && (t.before > 0 || t.sawBegin)) out.push_back({Phase::Exit, key, t.a, t.b, {}});
            if (t.count > 0) active[key] = {t.count, t.a, t.b};
            else active.erase(key);
        }
        if (active.empty()) return out;
        // Stay needs fresh points and velocities, so one walk over the contacts builds a lookup by
        // key instead of searching the list for each pair.
        std::map<PairKey, b2Contact*> touching;
        for (b2Contact* c = world->GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching() || !c->IsEnabled()) continue;
            ColliderRec *a, *b;
            bool swapped;
            PairKey key = KeyOf(c, a, b, swapped);
            if (a && b) touching.emplace(key, c);
        }
        for (auto& [key, pair] : active) {
            auto t = tallies.find(key);
            if (t != tallies.end() && t->second.before == 0) continue;  // entered this step
            auto c = touching.find(key);
            if (c == touching.end()) continue;
            b2Contact* contact = c->second;
            // Stay pauses while both bodies sleep. The pair remains active, so this causes no
            // Exit, and waking up does not cause another Enter.
            if (!contact->GetFixtureA()->GetBody()->IsAwake() && !contact->GetFixtureB()->GetBody()->IsAwake())
                continue;
            ColliderRec *a, *b;
            bool swapped;
            KeyOf(contact, a, b, swapped);
            out.push_back({Phase::Stay, key, pair.a, pair.b, DataOf(contact, swapped)});
        }
        return out;
    }

    // --- delivery ------------------------------------------------------------------------
    Rigidbody2D* AttachedBody(const Collider2D* c) const {
        BodyRec* owner = FindOwner(c);
        return owner ? owner->comp : nullptr;
    }

    glm::vec2 BodyVelocity(Rigidbody2D* rb) const {
        if (!rb || !rb->rec_ || !rb->rec_->body) return glm::vec2(0.0f);
        return FromB2(rb->rec_->body->GetLinearVelocity());
    }

    // Sends one pair's event to the objects of `self`; first says whether
    // self is the pair's first collider (the data's orientation).
    void SendSide(const Delivery& d, const Ptr<Collider2D>& selfPtr, const Ptr<Collider2D>& otherPtr, bool first) {
        Collider2D* self = selfPtr.get();
        Collider2D* other = otherPtr.get();
        if (!self || !other) return;
        unsigned bit = first ? 1u : 2u;
        if (d.phase == Phase::Enter) {
            // Marked before any handler runs: if a handler disables one of the colliders, Remove
            // sends the Exit at once, and that Exit finds this side already told.
            told[d.key] |= bit;
        } else {
            auto t = told.find(d.key);
            if (t == told.end() || !(t->second & bit)) return;
        }
        bool sensor = std::get<2>(d.key);
        Rigidbody2D* selfBody = AttachedBody(self);
        Rigidbody2D* otherBody = AttachedBody(other);
        Collision2D col;
        if (!sensor) {
            col.collider = other;
            col.otherCollider = self;
            col.rigidbody = otherBody;
            col.otherRigidbody = selfBody;
            col.transform = other->transform();
            col.gameObject = other->gameObject();
            // Normal and velocity need opposite signs. The first collider wants a normal coming
            // toward it, so that one is negated, while second minus first is already the other's
            // velocity minus its own.
            float sign = first ? -1.0f : 1.0f;  // data normals point first -> second
            for (int i = 0; i < d.data.count; ++i) {
                ContactPoint2D cp;
                cp.point = FromB2(d.data.points[static_cast<size_t>(i)]);
                cp.normal = glm::vec2(d.data.normal.x, d.data.normal.y) * sign;
                cp.separation = d.data.separations[static_cast<size_t>(i)] * upm;
                col.contacts.push_back(cp);
            }
            // Exit deliveries carry no recorded data, so the velocity is taken from the bodies as
            // they are now.
            if (d.phase == Phase::Exit) col.relativeVelocity = BodyVelocity(otherBody) - BodyVelocity(selfBody);
            else col.relativeVelocity = FromB2(d.data.relativeVelocity) * (first ? 1.0f : -1.0f);
        }
        std::vector<Ptr<GameObject>> receivers{Ptr<GameObject>(self->gameObject())};
        if (selfBody && selfBody->gameObject() != self->gameObject()) receivers.emplace_back(selfBody->gameObject());
        for (auto& gp : receivers) {
            GameObject* g = gp.get();
            if (!g || !g->activeInHierarchy()) continue;
            std::vector<Ptr<Component>> comps;
            // A copy of weak pointers, because handlers may add or destroy components and change
            // the list under the loop.
            for (auto& c : g->components()) comps.emplace_back(c.get());
            for (auto& cp : comps) {
                Component* c = cp.get();
                if (!c || c->state().destroyed || !c->state().created) continue;
                // Tested before each call, as an earlier handler may have destroyed a collider
                // that col still points to.
                if (!selfPtr.get() || !otherPtr.get()) return;
                if (d.phase != Phase::Exit && ended.count(d.key)) return;  // a handler ended the pair
                switch (d.phase) {
                    case Phase::Enter: sensor ? c->OnTriggerEnter2D(other) : c->OnCollisionEnter2D(col); break;
                    case Phase::Stay: sensor ? c->OnTriggerStay2D(other) : c->OnCollisionStay2D(col); break;
                    case Phase::Exit: sensor ? c->OnTriggerExit2D(other) : c->OnCollisionExit2D(col); break;
                }
            }
        }
    }

    // skip: a collider whose own objects get nothing (it is being removed).
    void Deliver(const std::vector<Delivery>& list, const Collider2D* skip = nullptr) {
        for (const Delivery& d : list) {
            // Enter and Stay are dropped once a removal has ended the pair, since its Exit has
            // already gone out. A pending Exit passes, but it finds no entry in told and is not
            // sent twice.
            bool live = d.a && d.b && (d.phase == Phase::Exit || !ended.count(d.key));
            if (live && d.a.get() != skip) SendSide(d, d.a, d.b, true);
            if (live && d.b.get() != skip) SendSide(d, d.b, d.a, false);
            // Erased after both sides had their turn; doing it in SendSide would cost the second
            // side its Exit.
            if (d.phase == Phase::Exit) told.erase(d.key);
        }
    }

    // --- queries ---------------------------------------------------------------------------
    bool Accept(const ColliderRec* r, int mask) const {
        // The last test below reads r->fixture, so r must come from a fixture found in the world.
        if (!r || !r->comp->IsAlive()) return false;
        int layer = r->comp->gameObject()->layer();
        // Bit n of the mask admits layer n, so mask 5 takes layers 0 and 2. An object on a layer
        // outside 0 to 31 is not hit at all.
        if (!ValidLayer(layer) || !((static_cast<unsigned>(mask) >> layer) & 1u)) return false;
        return Physics2D::queriesHitTriggers || !r->fixture->IsSensor();
    }

    template <class F>
    void QueryBox(b2Vec2 lo, b2Vec2 hi, F fn) {
        // Box2D answers from enlarged boxes, so fn also sees fixtures that lie slightly outside;
        // callers test the exact shape themselves.
        b2AABB box;
        box.lowerBound = lo;
        box.upperBound = hi;
        QueryAdapter<F> q(std::move(fn));
        world->QueryAABB(&q, box);
    }

    // Lowest z comes first, and equal depths go by age. The serial also puts equal records next to
    // each other, which unique needs to drop repeats.
    void SortByDepth(std::vector<ColliderRec*>& recs) const {
        std::sort(recs.begin(), recs.end(), [](const ColliderRec* a, const ColliderRec* b) {
            float za = a->comp->transform()->position().z, zb = b->comp->transform()->position().z;
            if (za != zb) return za < zb;
            return a->serial < b->serial;
        });
        recs.erase(std::unique(recs.begin(), recs.end()), recs.end());
    }

    std::vector<ColliderRec*> PointRecs(glm::vec2 p, int mask) {
        b2Vec2 q = ToB2(p);
        // A small margin around the point for the rough search only; TestPoint then decides on the
        // point itself.
        b2Vec2 e(1e-4f, 1e-4f);
        std::vector<ColliderRec*> out;
        QueryBox(q - e, q + e, [&](b2Fixture* f) {
            ColliderRec* r = RecOf(f);
            if (Accept(r, mask) && f->TestPoint(q)) out.push_back(r);
        });
        SortByDepth(out);
        return out;
    }

    // Distance from a fixture's shape (polygons without their skin) to a circle; <= 0 overlaps.
    static float DistanceTo(b2Fixture* f, const b2CircleShape& circle, b2Vec2* closest = nullptr) {
        b2DistanceInput in;
        in.proxyA.Set(f->GetShape(), 0);
        // Box2D gives polygons a thin skin for its solver; counted here, it would report hits
        // slightly before the visible edge.
        if (f->GetType() == b2Shape::e_polygon) in.proxyA.m_radius = 0.0f;
        in.proxyB.Set(&circle, 0);
        in.transformA = f->GetBody()->GetTransform();
        // The circle's centre is already a world position, so its transform must add nothing.
        in.transformB.SetIdentity();
        in.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        if (closest) *closest = out.pointA;
        // With radii counted, overlapping shapes give 0. Taking off a few float epsilons lets
        // shapes that just touch count too, despite rounding.
        return out.distance - 10.0f * b2_epsilon;
    }

    std::vector<ColliderRec*> CircleRecs(glm::vec2 p, float radius, int mask) {
        b2CircleShape circle;
        circle.m_p = ToB2(p);
        circle.m_radius = std::max(0.0f, radius) / upm;
        b2Vec2 e(circle.m_radius + 1e-4f, circle.m_radius + 1e-4f);
        std::vector<ColliderRec*> out;
        QueryBox(circle.m_p - e, circle.m_p + e, [&](b2Fixture* f) {
            ColliderRec* r = RecOf(f);
            if (Accept(r, mask) && DistanceTo(f, circle) <= 0.0f) out.push_back(r);
        });
        SortByDepth(out);
        return out;
    }

    // Length (metres) that reaches past every fixture from p.
    float Reach(b2Vec2 p) const {
        // Gives an endless ray a finite end: the farthest corner of the box around all fixtures,
        // plus 1 metre. From the origin, with a box from (-3, -1) to (1, 4), that is sqrt(9 + 16)
        // + 1 = 6. Zero means there is nothing to hit.
        bool any = false;
        b2AABB all;
        for (b2Body* b = world->GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                const b2AABB& box = f->GetAABB(0);
                if (!any) all = box;
                else all.Combine(box);
                any = true;
            }
        if (!any) return 0.0f;
        float dx = std::max(std::abs(all.lowerBound.x - p.x), std::abs(all.upperBound.x - p.x));
        float dy = std::max(std::abs(all.lowerBound.y - p.y), std::abs(all.upperBound.y - p.y));
        return std::sqrt(dx * dx + dy * dy) + 1.0f;
    }

    RaycastHit2D HitOf(ColliderRec* r) const {
        RaycastHit2D h;
        h.collider = r->comp;
        h.rigidbody = r->owner ? r->owner->comp : nullptr;
        h.transform = r->comp->transform();
        return h;
    }

    static void SortHits(std::vector<RaycastHit2D>& hits) {
        // A stable sort keeps hits at the same distance in the order they were added, so colliders
        // around the origin stay sorted by depth.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    }

    std::vector<RaycastHit2D> Raycast(glm::vec2 origin, glm::vec2 dir, float distance, int mask) {
        Sync();
        std::vector<RaycastHit2D> hits;
        float len = glm::length(dir);
        // Written as negated comparisons so that NaN is caught too. Without a direction or a
        // distance the ray becomes a test of the origin alone, whatever queriesStartInColliders
        // says.
        bool pointTest = !(len > 1e-12f) || !(distance > 0.0f);
        std::vector<ColliderRec*> inside;
        if (pointTest || Physics2D::queriesStartInColliders) inside = PointRecs(origin, mask);
        glm::vec2 u = pointTest ? glm::vec2(0.0f) : dir / len;
        for (ColliderRec* r : inside) {
            RaycastHit2D h = HitOf(r);
            h.point = h.centroid = origin;
            // There is no surface point for a ray that starts inside, so the normal faces back
            // along it; in a point test it is zero.
            h.normal = -u;
            hits.push_back(h);
        }
        if (pointTest) return hits;
        b2Vec2 p1 = ToB2(origin);
        float reach = std::isfinite(distance) ? distance / upm : Reach(p1);
        if (!(reach > 0.0f)) return hits;
        b2Vec2 p2 = p1 + reach * b2Vec2(u.x, u.y);
        auto collect = [&](b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) -> float {
            ColliderRec* r = RecOf(f);
            // -1 makes Box2D pass over the fixture as if it were not there. Colliders already
            // listed as containing the origin are left out so that they do not appear twice.
            if (!Accept(r, mask) || std::find(inside.begin(), inside.end(), r) != inside.end()) return -1.0f;
            RaycastHit2D h = HitOf(r);
            h.point = h.centroid = FromB2(p);
            h.normal = {n.x, n.y};
            h.distance = fraction * reach * upm;
            // For an endless ray a division by distance would give 0 each time, so the fraction is
            // the share of the reach instead.
            h.fraction = std::isfinite(distance) ? h.distance / distance : fraction;
            hits.push_back(h);
            // 1 leaves the ray at full length, so each fixture along it is reported, but in no set
            // order; the sort below puts them in order.
            return 1.0f;
        };
        RayAdapter<decltype(collect)> cb(collect);
        world->RayCast(&cb, p1, p2);
        SortHits(hits);
        return hits;
    }

    std::vector<RaycastHit2D> CircleCast(glm::vec2 origin, float radius, glm::vec2 dir, float distance, int mask) {
        Sync();
        std::vector<RaycastHit2D> hits;
        float len = glm::length(dir);
        b2CircleShape circle;
        circle.m_p = ToB2(origin);
        circle.m_radius = std::max(0.0f, radius) / upm;
        if (!(len > 1e-12f) || !(distance > 0.0f)) {
            for (ColliderRec* r : CircleRecs(origin, radius, mask)) {
                RaycastHit2D h = HitOf(r);
                h.point = h.centroid = origin;
                hits.push_back(h);
            }
            return hits;
        }
        glm::vec2 u = dir / len;
        float reach = std::isfinite(distance) ? distance / upm : Reach(circle.m_p) + circle.m_radius;
        if (!(reach > 0.0f)) return hits;
        b2Vec2 move = reach * b2Vec2(u.x, u.y);
        b2Vec2 end = circle.m_p + move;
        b2Vec2 e(circle.m_radius + 1e-4f, circle.m_radius + 1e-4f);
        std::vector<ColliderRec*> candidates;
        // A box around the whole path serves as a rough sieve. For a slanting path it takes in
        // much that the circle misses, hence the exact cast for each candidate.
        QueryBox(b2Min(circle.m_p, end) - e, b2Max(circle.m_p, end) + e, [&](b2Fixture* f) {
            ColliderRec* r = RecOf(f);
            if (Accept(r, mask)) candidates.push_back(r);
        });
        std::sort(candidates.begin(), candidates.end(),
                  [](const ColliderRec* a, const ColliderRec* b) { return a->serial < b->serial; });
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        b2CircleShape moving;
        moving.m_radius = circle.m_radius;
        for (ColliderRec* r : candidates) {
            b2Fixture* f = r->fixture;
            RaycastHit2D h = HitOf(r);
            b2Vec2 closest;
            // Shapes that overlap from the start have no moment of first touch, so they are dealt
            // with before the cast and reported at distance zero or skipped.
            if (DistanceTo(f, circle, &closest) <= 0.0f) {
                if (!Physics2D::queriesStartInColliders) continue;
                h.point = FromB2(closest);
                h.centroid = origin;
                h.normal = -u;
                hits.push_back(h);
                continue;
            }
            b2ShapeCastInput in;
            in.proxyA.Set(f->GetShape(), 0);
            if (f->GetType() == b2Shape::e_polygon) in.proxyA.m_radius = 0.0f;
            in.proxyB.Set(&moving, 0);
            in.transformA = f->GetBody()->GetTransform();
            // moving is centred on its own origin and gets the start through this transform,
            // whereas circle holds the world position in m_p.
            in.transformB.Set(circle.m_p, 0.0f);
            in.translationB = move;
            b2ShapeCastOutput out;
            if (!b2ShapeCast(&out, &in) || out.lambda > 1.0f) continue;
            glm::vec2 n(out.normal.x, out.normal.y);
            // Turned, where needed, to face against the motion, so callers can rely on its
            // direction.
            if (glm::dot(n, u) > 0.0f) n = -n;
            h.point = FromB2(out.point);
            h.normal = n;
            // lambda is the share of the path covered at first touch: 0.25 of a reach of 8 metres
            // at upm 10 is 20 units.
            h.distance = out.lambda * reach * upm;
            h.fraction = std::isfinite(distance) ? h.distance / distance : out.lambda;
            h.centroid = origin + u * h.distance;
            hits.push_back(h);
        }
        SortHits(hits);
        return hits;
    }
};

// --- the system ------------------------------------------------------------------------

namespace {
const bool kRegistered =
    RegisterSystem("physics2d", [](World&) -> std::unique_ptr<System> { return std::make_unique<World2D>(); });
}  // namespace

World2D::World2D() : impl_(std::make_unique<Impl>()) {}
World2D::~World2D() = default;

World2D* World2D::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<World2D>() : nullptr;
}

// Only makes the record; the b2Body follows at the next Sync, so this can be called from a contact
// handler. rec_ marks membership, and a second Add does nothing. The raised epoch lets colliders
// below this object move over to the new body.
void World2D::Add(Rigidbody2D* rb) {
    if (rb->rec_) return;
    auto r = std::make_unique<BodyRec>();
    r->comp = rb;
    rb->rec_ = r.get();
    impl_->bodies.push_back(std::move(r));
    ++impl_->attachEpoch;
}

void World2D::Remove(Rigidbody2D* rb) {
    BodyRec* r = rb->rec_;
    if (!r) return;
    // DestroyBody saves the motion on the component and releases the colliders through the record,
    // so it has to run before the record is erased.
    impl_->DestroyBody(*r);
    rb->rec_ = nullptr;
    std::erase_if(impl_->bodies, [r](const auto& p) { return p.get() == r; });
    // DestroyBody returns before raising the epoch when there was no b2Body yet. Raising it here
    // as well voids each foundOwner that may still point to the erased record.
    ++impl_->attachEpoch;
}

void World2D::Add(Collider2D* c) {
    if (c->rec_) return;
    auto r = std::make_unique<ColliderRec>();
    r->comp = c;
    r->serial = impl_->nextSerial++;
    c->rec_ = r.get();
    impl_->colliders.push_back(std::move(r));
}

// Sends the Exits at once instead of waiting for a step. The standing pairs are taken off active
// before Detach, so the end events it queues find nothing to end. Delivery comes last, when the
// record and the list are settled, because handlers may themselves add or remove colliders.
void World2D::Remove(Collider2D* c) {
    ColliderRec* r = c->rec_;
    if (!r) return;
    std::vector<Delivery> exits;
    for (auto it = impl_->active.begin(); it != impl_->active.end();) {
        auto [a, b, sensor] = it->first;
        if (a == r->serial || b == r->serial) {
            exits.push_back({Phase::Exit, it->first, it->second.a, it->second.b, {}});
            impl_->ended.insert(it->first);
            it = impl_->active.erase(it);
        } else {
            ++it;
        }
    }
    impl_->Detach(*r);
    c->rec_ = nullptr;
    std::erase_if(impl_->colliders, [r](const auto& p) { return p.get() == r; });
    if (impl_->unloading) {
        // No handler is called during an unload, so the entries that Deliver would have erased are
        // dropped here.
        for (auto& e : exits) impl_->told.erase(e.key);
        return;
    }
    impl_->Deliver(exits, c);
}

void World2D::Add(HingeJoint2D* j) {
    if (j->rec_) return;
    auto r = std::make_unique<JointRec>();
    r->comp = j;
    j->rec_ = r.get();
    impl_->joints.push_back(std::move(r));
}

void World2D::Remove(HingeJoint2D* j) {
    JointRec* r = j->rec_;
    if (!r) return;
    impl_->DestroyJoint(*r);
    j->rec_ = nullptr;
    std::erase_if(impl_->joints, [r](const auto& p) { return p.get() == r; });
}

// nullopt means there is no b2Body at the moment, which a velocity of zero could not express.
std::optional<glm::vec2> World2D::Velocity(const Rigidbody2D* rb) const {
    if (!rb->rec_ || !rb->rec_->body) return std::nullopt;
    return impl_->FromB2(rb->rec_->body->GetLinearVelocity());
}

bool World2D::SetVelocity(Rigidbody2D* rb, glm::vec2 v) {
    if (!rb->rec_ || !rb->rec_->body) return false;
    rb->rec_->body->SetLinearVelocity(impl_->ToB2(v));
    return true;
}

std::optional<float> World2D::AngularVelocity(const Rigidbody2D* rb) const {
    if (!rb->rec_ || !rb->rec_->body) return std::nullopt;
    return glm::degrees(rb->rec_->body->GetAngularVelocity());
}

bool World2D::SetAngularVelocity(Rigidbody2D* rb, float degreesPerSecond) {
    if (!rb->rec_ || !rb->rec_->body) return false;
    rb->rec_->body->SetAngularVelocity(glm::radians(degreesPerSecond));
    return true;
}

std::optional<glm::vec2> World2D::Position(const Rigidbody2D* rb) const {
    BodyRec* r = rb->rec_;
    // If the transform has changed since the last sync, the body still stands at the old place;
    // nullopt keeps that stale position from being reported.
    if (!r || !r->body || rb->transform()->version() != r->seenVersion) return std::nullopt;
    return impl_->FromB2(r->body->GetPosition());
}

std::optional<float> World2D::Rotation(const Rigidbody2D* rb) const {
    BodyRec* r = rb->rec_;
    if (!r || !r->body || rb->transform()->version() != r->seenVersion) return std::nullopt;
    // The angle counts whole turns, so it can lie beyond 360 or below 0.
    return glm::degrees(r->body->GetAngle());
}

bool World2D::ApplyImpulse(Rigidbody2D* rb, glm::vec2 impulse) {
    // The sync creates the body and sets its mass, so an impulse on a component added a moment ago
    // is neither lost nor applied to the wrong mass.
    impl_->Sync();
    if (!rb->rec_ || !rb->rec_->body) return false;
    rb->rec_->body->ApplyLinearImpulseToCenter(impl_->ToB2(impulse), true);
    return true;
}

bool World2D::ApplyAngularImpulse(Rigidbody2D* rb, float impulse) {
    impl_->Sync();
    if (!rb->rec_ || !rb->rec_->body) return false;
    // Like torque, angular impulse contains length squared, so it is divided by upm twice.
    rb->rec_->body->ApplyAngularImpulse(impulse / (impl_->upm * impl_->upm), true);
    return true;
}

bool World2D::SetAwake(Rigidbody2D* rb, bool awake) {
    if (!rb->rec_ || !rb->rec_->body) return false;
    rb->rec_->body->SetAwake(awake);
    return true;
}

std::optional<bool> World2D::Awake(const Rigidbody2D* rb) const {
    if (!rb->rec_ || !rb->rec_->body) return std::nullopt;
    return rb->rec_->body->IsAwake();
}

Rigidbody2D* World2D::AttachedBody(const Collider2D* c) const { return impl_->AttachedBody(c); }

std::optional<Bounds> World2D::ColliderBounds(const Collider2D* c) {
    impl_->Sync();
    ColliderRec* r = c->rec_;
    if (!r || !r->fixture) return std::nullopt;
    b2AABB box;
    const b2Shape* shape = r->fixture->GetShape();
    // Computed from the shape and the present pose, because the box Box2D keeps for its search
    // tree is enlarged.
    shape->ComputeAABB(&box, r->fixture->GetBody()->GetTransform(), 0);
    if (shape->GetType() == b2Shape::e_polygon) {
        // The box of a polygon includes its skin, which is taken off so that the bounds match the
        // real edges.
        b2Vec2 skin(shape->m_radius, shape->m_radius);
        box.lowerBound += skin;
        box.upperBound -= skin;
    }
    glm::vec2 lo = impl_->FromB2(box.lowerBound), hi = impl_->FromB2(box.upperBound);
    float z = c->transform()->position().z;
    Bounds b;
    b.SetMinMax({lo, z}, {hi, z});
    return b;
}

bool World2D::ColliderContains(const Collider2D* c, glm::vec2 point) {
    impl_->Sync();
    ColliderRec* r = c->rec_;
    return r && r->fixture && r->fixture->TestPoint(impl_->ToB2(point));
}

std::optional<float> World2D::JointAngle(const HingeJoint2D* j) const {
    if (!j->rec_ || !j->rec_->joint) return std::nullopt;
    return glm::degrees(j->rec_->joint->GetJointAngle());
}

void World2D::Sync() { impl_->Sync(); }

// Only raises the epoch; the next Sync refilters each fixture whose stored number differs.
void World2D::LayerMatrixChanged() { ++impl_->filterEpoch; }

std::vector<Collider2D*> World2D::OverlapPoint(glm::vec2 p, int mask) {
    impl_->Sync();
    std::vector<Collider2D*> out;
    for (ColliderRec* r : impl_->PointRecs(p, mask)) out.push_back(r->comp);
    return out;
}

std::vector<Collider2D*> World2D::OverlapCircle(glm::vec2 p, float r, int mask) {
    impl_->Sync();
    std::vector<Collider2D*> out;
    for (ColliderRec* rec : impl_->CircleRecs(p, r, mask)) out.push_back(rec->comp);
    return out;
}

std::vector<RaycastHit2D> World2D::Raycast(glm::vec2 origin, glm::vec2 dir, float distance, int mask) {
    return impl_->Raycast(origin, dir, distance, mask);
}

std::vector<RaycastHit2D> World2D::CircleCast(glm::vec2 origin, float radius, glm::vec2 dir, float distance,
                                              int mask) {
    return impl_->CircleCast(origin, radius, dir, distance, mask);
}

void World2D::OnSceneUnloading() {
    impl_->unloading = true;
    // Returns to the default so that a scene's own scale does not carry over; the next Sync
    // rebuilds if the scale had been another.
    Physics2D::unitsPerMeter = 1.0f;
}

void World2D::OnFixedStep() {
    impl_->unloading = false;
    float dt = Time::fixedDeltaTime();
    // PreStep divides by dt, so a zero or NaN step must not get through.
    if (!(dt > 0.0f)) return;
    impl_->Sync();
    impl_->PreStep(dt);
    // Static bodies never move nor touch each other: a world of only those
    // (the ground alone, in most scenes) would step for its timers' clock reads.
    const auto moves = [](const b2World& w) {
        for (const b2Body* b = w.GetBodyList(); b; b = b->GetNext())
            if (b->GetType() != b2_staticBody) return true;
        return false;
    };
    if (moves(*impl_->world))
        impl_->world->Step(dt, std::max(1, Physics2D::velocityIterations),
                           std::max(1, Physics2D::positionIterations));
    // PostStep runs before WriteBack so that transforms receive the frozen positions and not the
    // ones Box2D moved to.
    impl_->PostStep();
    impl_->WriteBack();
    // Emptied right before the delivery, so the set holds only pairs that handlers end while this
    // list is being sent. Handlers run last and so see transforms that are already up to date.
    impl_->ended.clear();
    impl_->Deliver(impl_->CollectContacts());
}

// Clears the flag here too, so Exit events come back even if no fixed step has run since the
// unload.
void World2D::OnPointerDispatch() { impl_->unloading = false; }

// Remove returns at once when rec_ is null, so a component that was already taken out by being
// disabled is not handled twice.
void World2D::OnComponentDestroyed(Component* c) {
    if (auto* col = dynamic_cast<Collider2D*>(c)) Remove(col);
    else if (auto* rb = dynamic_cast<Rigidbody2D*>(c)) Remove(rb);
    else if (auto* j = dynamic_cast<HingeJoint2D*>(c)) Remove(j);
}

}  // namespace eng::physics2d_internal
