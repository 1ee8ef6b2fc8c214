/*
 * Component side of a 2D body: it holds the settings and the state requested by the game, while
 * World2D holds the simulated body. Setting changes raise a revision counter instead of touching
 * the simulation directly. Velocity, spin and sleep are kept in fields and also sent to the world
 * at once; their getters prefer the world's answer and use the field when the body is not there.
 * Setting position or rotation goes through the Transform.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics2d/internal/world2d.h"

namespace eng {

using physics2d_internal::World2D;

namespace {
// Turns the local x axis by q and measures its angle in the xy plane, from -180 to 180. A quarter
// turn about z takes (1, 0, 0) to (0, 1, 0), which gives 90. When the axis points along z it has
// no direction in the plane, so the result is 0.
float ZAngleDegrees(const glm::quat& q) {
    glm::vec3 r = q * glm::vec3(1, 0, 0);
    if (r.x * r.x + r.y * r.y < 1e-12f) return 0.0f;
    return glm::degrees(std::atan2(r.y, r.x));
}
}  // namespace

void Rigidbody2D::OnEnable() {
    if (World2D* w = World2D::Current()) w->Add(this);
}

void Rigidbody2D::OnDisable() {
    if (World2D* w = World2D::Current()) w->Remove(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
    // Setting the same type again leaves the revision alone.
    if (t == bodyType_) return;
    bodyType_ = t;
    Changed();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    // Passing false also turns a static body dynamic.
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool value) {
    simulated_ = value;
    Changed();
}

void Rigidbody2D::SetMass(float m) {
    mass_ = m >= 1e-4f ? m : 1e-4f;  // also catches NaN
    Changed();
}

void Rigidbody2D::SetGravityScale(float s) {
    gravityScale_ = s;
    Changed();
}

void Rigidbody2D::SetDrag(float d) {
    drag_ = d;
    Changed();
}

void Rigidbody2D::SetAngularDrag(float d) {
    angularDrag_ = d;
    Changed();
}

void Rigidbody2D::SetConstraints(unsigned c) {
    // Only the three freeze bits are kept: 12 is stored as 4.
    constraints_ = c & RigidbodyConstraints2D::FreezeAll;
    Changed();
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    SetConstraints(value ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                         : constraints_ & ~unsigned(RigidbodyConstraints2D::FreezeRotation));
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D m) {
    collisionDetection_ = m;
    Changed();
}

void Rigidbody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m) {
    material_ = std::move(m);
    Changed();
}

glm::vec2 Rigidbody2D::velocity() const {
    if (World2D* w = World2D::Current())
        if (auto v = w->Velocity(this)) return *v;
    return velocity_;
}

void Rigidbody2D::SetVelocity(glm::vec2 v) {
    // Stored even when the world takes the value, so it is there to fall back on while the body is
    // not in the world.
    velocity_ = v;
    if (World2D* w = World2D::Current()) w->SetVelocity(this, v);
}

float Rigidbody2D::angularVelocity() const {
    if (World2D* w = World2D::Current())
        if (auto v = w->AngularVelocity(this)) return *v;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (World2D* w = World2D::Current()) w->SetAngularVelocity(this, degreesPerSecond);
}

glm::vec2 Rigidbody2D::position() const {
    if (World2D* w = World2D::Current())
        if (auto p = w->Position(this)) return *p;
    Transform* t = transform();
    return t ? glm::vec2(t->position()) : glm::vec2(0.0f);
}

// Placing the body is placing its transform; the next sync teleports the body.
void Rigidbody2D::SetPosition(glm::vec2 p) {
    Transform* t = transform();
    if (!t) return;
    // The 2D position has no depth, so the Transform's z is carried over.
    t->SetPosition({p.x, p.y, t->position().z});
}

float Rigidbody2D::rotation() const {
    if (World2D* w = World2D::Current())
        if (auto r = w->Rotation(this)) return *r;
    Transform* t = transform();
    return t ? ZAngleDegrees(t->rotation()) : 0.0f;
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform* t = transform();
    if (!t) return;
    // Only the difference is applied, about the world z axis, so any tilt about x or y is kept.
    // From 30 to 90 degrees the Transform turns by 60.
    float delta = glm::radians(degrees - ZAngleDegrees(t->rotation()));
    t->SetRotation(glm::angleAxis(delta, glm::vec3(0, 0, 1)) * t->rotation());
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    if (mode == ForceMode2D::Force) {
        // Forces add up here; several calls before a step count as their sum.
        force_ += force;
        return;
    }
    World2D* w = World2D::Current();
    // Without a body to push, the impulse goes into the stored velocity: 6 on a mass of 2 adds 3.
    // SetMass keeps the divisor above zero.
    if (!w || !w->ApplyImpulse(this, force)) velocity_ += force / mass_;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (mode == ForceMode2D::Force) {
        torque_ += torque;
        return;
    }
    if (World2D* w = World2D::Current()) w->ApplyAngularImpulse(this, torque);
}

void Rigidbody2D::MovePosition(glm::vec2 p) {
    // Only records the target; a second call before it is used replaces the first. The flag is
    // needed because (0, 0) is a valid target.
    hasMoveTarget_ = true;
    moveTarget_ = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    hasMoveRotation_ = true;
    moveRotation_ = degrees;
}

void Rigidbody2D::Sleep() {
    // Remembered here as well, so IsSleeping can answer while the world has no body for this
    // component.
    asleep_ = true;
    if (World2D* w = World2D::Current()) w->SetAwake(this, false);
}

void Rigidbody2D::WakeUp() {
    asleep_ = false;
    if (World2D* w = World2D::Current()) w->SetAwake(this, true);
}

bool Rigidbody2D::IsSleeping() const {
    if (World2D* w = World2D::Current())
        if (auto awake = w->Awake(this)) return !*awake;
    return asleep_;
}

}  // namespace eng
