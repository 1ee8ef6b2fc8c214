/*
 * Ties the collider, rigidbody and joint components to the running engine's Bullet world. Enabling
 * a component registers it there, and disabling takes it out again. Velocities go straight to the
 * world while one exists, whereas forces, torques, moves and wake-ups are only gathered in
 * pending_ and reach no Bullet object from here. Pose reads look at the same pending_ first, so
 * they already reflect a requested move.
 */
#include "engine/core/clone.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/internal/world.h"
#include "engine/physics3d/rigidbody.h"

namespace eng {

namespace {
// Copies of live objects (engine/core/clone.h) carry their colliders and bodies.
void CopyCollider(const Collider& from, Collider& to) {
    to.center = from.center;
    to.isTrigger = from.isTrigger;
    to.bounciness = from.bounciness;
    to.friction = from.friction;
}
// The constants are there for their initialisers: registration runs during static initialisation,
// with no call from elsewhere.
const bool kBoxCopier = RegisterCopier<BoxCollider>([](const BoxCollider& from, BoxCollider& to, const CloneMap&) {
    CopyCollider(from, to);
    to.size = from.size;
});
const bool kSphereCopier =
    RegisterCopier<SphereCollider>([](const SphereCollider& from, SphereCollider& to, const CloneMap&) {
        CopyCollider(from, to);
        to.radius = from.radius;
    });
const bool kCapsuleCopier =
    RegisterCopier<CapsuleCollider>([](const CapsuleCollider& from, CapsuleCollider& to, const CloneMap&) {
        CopyCollider(from, to);
        to.radius = from.radius;
        to.height = from.height;
        to.direction = from.direction;
    });
const bool kBodyCopier = RegisterCopier<Rigidbody>([](const Rigidbody& from, Rigidbody& to, const CloneMap&) {
    to.mass = from.mass;
    to.drag = from.drag;
    to.angularDrag = from.angularDrag;
    to.useGravity = from.useGravity;
    to.isKinematic = from.isKinematic;
    to.constraints = from.constraints;
});
}  // namespace

using BulletWorld = physics3d::World;

// --- Collider ------------------------------------------------------------------

Rigidbody* Collider::attachedRigidbody() const {
    // The list of bodies from this object up to the root is kept until the structure stamp
    // changes, so repeated calls don't walk the parents again.
    if (chainStamp_ != StructureStamp()) {
        chainStamp_ = StructureStamp();
        chainBodies_.clear();
        for (Transform* t = transform(); t; t = t->parent())
            for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>()) chainBodies_.push_back(rb);
    }
    // The list runs from the nearest object upwards and may hold disabled bodies, so the enabled
    // state is tested on each call. With a disabled body on the object itself and an enabled one
    // on its parent, the parent's is returned.
    for (Rigidbody* rb : chainBodies_)
        if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

void Collider::OnEnable() {
    if (BulletWorld* w = BulletWorld::Current(true)) w->Add(this);
}

void Collider::OnDisable() {
    // Asks for the world without creating it: if there is none, there is nothing to be removed
    // from.
    if (BulletWorld* w = BulletWorld::Current(false)) w->Remove(this);
}

// --- ConfigurableJoint ---------------------------------------------------------------

void ConfigurableJoint::OnEnable() {
    if (BulletWorld* w = BulletWorld::Current(true)) w->Add(this);
}

void ConfigurableJoint::OnDisable() {
    if (BulletWorld* w = BulletWorld::Current(false)) w->Remove(this);
}

// --- Rigidbody -------------------------------------------------------------------

void Rigidbody::OnEnable() {
    if (BulletWorld* w = BulletWorld::Current(true)) w->Add(this);
}

void Rigidbody::OnDisable() {
    if (BulletWorld* w = BulletWorld::Current(false)) w->Remove(this);
}

glm::vec3 Rigidbody::velocity() const {
    BulletWorld* w = BulletWorld::Current(false);
    return w ? w->Velocity(this) : velocity_;
}
void Rigidbody::SetVelocity(const glm::vec3& v) {
    // Without a world the value is kept in velocity_, which velocity() reads back under the same
    // condition.
    if (BulletWorld* w = BulletWorld::Current(false)) w->SetVelocity(this, v);
    else velocity_ = v;
}
glm::vec3 Rigidbody::angularVelocity() const {
    BulletWorld* w = BulletWorld::Current(false);
    return w ? w->AngularVelocity(this) : angularVelocity_;
}
void Rigidbody::SetAngularVelocity(const glm::vec3& v) {
    if (BulletWorld* w = BulletWorld::Current(false)) w->SetAngularVelocity(this, v);
    else angularVelocity_ = v;
}

// True while the Transform still has the version recorded in shownVersion_. Once anything else
// moves the Transform the versions differ, and position() and rotation() trust the Transform
// instead of the stepped pose.
bool Rigidbody::ShowsInterpolated() const {
    return interpolation == RigidbodyInterpolation::Interpolate && stepPosed_ && transform()->version() == shownVersion_;
}
glm::vec3 Rigidbody::position() const {
    // A requested move wins over both the stepped pose and the Transform.
    if (pending_.move) return pending_.movePosition;
    return ShowsInterpolated() ? stepPosition_ : transform()->position();
}
glm::quat Rigidbody::rotation() const {
    if (pending_.rotate) return pending_.moveRotation;
    return ShowsInterpolated() ? stepRotation_ : transform()->rotation();
}

void Rigidbody::AddForce(const glm::vec3& f, ForceMode mode) {
    // The floor keeps the division for impulses finite when the mass is zero. With mass 2, a value
    // of 10 adds 20 to the force as Acceleration, and 5 to the velocity change as Impulse.
    float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force: pending_.force += f; break;
        case ForceMode::Acceleration: pending_.force += f * m; break;
        case ForceMode::Impulse: pending_.velocityChange += f / m; break;
        case ForceMode::VelocityChange: pending_.velocityChange += f; break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& t, ForceMode mode) {
    // Torque modes that need the inertia act as if it were the mass on every axis.
    float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force: pending_.torque += t; break;
        case ForceMode::Acceleration: pending_.torque += t * m; break;
        case ForceMode::Impulse: pending_.angularVelocityChange += t / m; break;
        case ForceMode::VelocityChange: pending_.angularVelocityChange += t; break;
    }
}

// Each push is stored with its point instead of being summed, since its turning effect depends on
// where it acts. The flag marks an impulse, and the mass-independent modes are multiplied by the
// mass first: VelocityChange 3 on mass 2 is stored as impulse 6.
void Rigidbody::AddForceAtPosition(const glm::vec3& f, const glm::vec3& position, ForceMode mode) {
    const float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force: pending_.atPoints.push_back({f, position, false}); break;
        case ForceMode::Acceleration: pending_.atPoints.push_back({f * m, position, false}); break;
        case ForceMode::Impulse: pending_.atPoints.push_back({f, position, true}); break;
        case ForceMode::VelocityChange: pending_.atPoints.push_back({f * m, position, true}); break;
    }
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& explosionPosition, float radius,
                                  float upwardsModifier, ForceMode mode) {
    const glm::vec3 centre = worldCenterOfMass();
    // Only the direction uses the lowered point; distance and falloff use the real one. For a
    // centre at (4,0,0), an explosion at the origin, radius 8, force 100 and modifier 3, the
    // falloff is 0.5, the direction (0.8,0.6,0) and the push (40,30,0).
    const glm::vec3 from = explosionPosition - glm::vec3(0, upwardsModifier, 0);
    const float distance = glm::length(centre - explosionPosition);
    // A radius of zero or less means no limit and full force at any distance.
    if (radius > 0 && distance > radius) return;
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    glm::vec3 away = centre - from;
    const float len = glm::length(away);
    // A body at the very centre is thrown straight up.
    away = len > 1e-5f ? away / len : glm::vec3(0, 1, 0);
    AddForce(away * (force * falloff), mode);
}

glm::vec3 Rigidbody::worldCenterOfMass() const { return position() + rotation() * centerOfMass; }

// A later call replaces the earlier target, unlike forces, which add up.
void Rigidbody::MovePosition(const glm::vec3& p) {
    pending_.move = true;
    pending_.movePosition = p;
}

void Rigidbody::MoveRotation(const glm::quat& q) {
    pending_.rotate = true;
    pending_.moveRotation = q;
}

bool Rigidbody::IsSleeping() const {
    BulletWorld* w = BulletWorld::Current(false);
    // Without a world a body counts as awake.
    return w && w->IsSleeping(this);
}

void Rigidbody::WakeUp() { pending_.wake = true; }

}  // namespace eng
