// Hinge joints and ray-cast wheels: Bullet's hinge constraint and ray-cast
// vehicle behind the HingeJoint and WheelCollider components.
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics3d/internal/world.h"

namespace eng {

using BulletWorld = physics3d::World;

namespace {

btVector3 Bt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 Glm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
// GLM's constructor takes w first, while Bullet's takes it last.
glm::quat Glm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

// Relies on the user pointer of a collision object being its Entry or null; the cast cannot check
// it.
const physics3d::Entry* EntryOf(const btCollisionObject* o) {
    return o ? static_cast<const physics3d::Entry*>(o->getUserPointer()) : nullptr;
}

// The wheels' rays: solid colliders other than the wheels' own body.
class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(btCollisionWorld* world, const btRigidBody* chassis) : world_(world), chassis_(chassis) {}

    // Adds exactly one element to hits per call, a null one on a miss. Bullet's vehicle casts one
    // ray per wheel in wheel order, so hits[i] belongs to wheel i as long as the list is cleared
    // before each step.
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct Closest : btCollisionWorld::ClosestRayResultCallback {
            Closest(const btVector3& a, const btVector3& b, const btRigidBody* self)
                : ClosestRayResultCallback(a, b), self_(self) {}
            // Leaves out the chassis itself, objects without an Entry and triggers, before
            // Bullet's own filter groups are asked.
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                const physics3d::Entry* e = EntryOf(o);
                return o != self_ && e && !e->trigger && ClosestRayResultCallback::needsCollision(proxy);
            }
            // Bullet passes the index of a compound's convex child in m_triangleIndex. Hits are
            // reported only when nearer than the last, so the value kept at the end belongs to the
            // closest one; ColliderAt then turns it into a collider.
            btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
                child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
                return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
            }
            const btRigidBody* self_;
            int child = 0;
        } ray(from, to, chassis_);
        world_->rayTest(from, to, ray);
        if (!ray.hasHit()) {
            hits.push_back(nullptr);
            return nullptr;
        }
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
        result.m_distFraction = ray.m_closestHitFraction;
        const physics3d::Entry* e = EntryOf(ray.m_collisionObject);
        hits.push_back(e ? e->ColliderAt(ray.child) : nullptr);
        // The vehicle wants a body to push back on; a static collider is a fixed one.
        return const_cast<btCollisionObject*>(ray.m_collisionObject);
    }

    // What each cast of the step hit, in the order of the wheels.
    std::vector<Collider*> hits;

private:
    btCollisionWorld* world_;
    const btRigidBody* chassis_;
};

constexpr float kRadToDeg = 57.29578f;

}  // namespace

// --- components ------------------------------------------------------------------

void HingeJoint::OnEnable() {
    if (BulletWorld* w = BulletWorld::Current(true)) w->Add(this);
}
void HingeJoint::OnDisable() {
    if (BulletWorld* w = BulletWorld::Current(false)) w->Remove(this);
}
float HingeJoint::angle() const { return angle_; }

void WheelCollider::OnEnable() {
    if (BulletWorld* w = BulletWorld::Current(true)) w->Add(this);
}
void WheelCollider::OnDisable() {
    if (BulletWorld* w = BulletWorld::Current(false)) w->Remove(this);
}

// Starts at the wheel's own object and climbs, so the nearest enabled body wins. Bodies marked
// destroyed are passed over, and the result is null when no ancestor has one.
Rigidbody* WheelCollider::attachedRigidbody() const {
    // Asked several times a step per wheel: no list is built.
    for (Transform* t = transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && !c->state().destroyed && rb->isActiveAndEnabled())
                return rb;
    return nullptr;
}

// Leaves the caller's hit untouched when the wheel is in the air.
bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

// Picks one of three poses. After a step on an interpolated body, the stored local pose is put on
// the drawn Transform, so the wheel does not run ahead of the body; on other bodies the stored
// world pose is used as it is. Before the first step the pose is worked out from the mount.
void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    if (posed_) {
        const Rigidbody* rb = attachedRigidbody();
        if (rb && rb->interpolation == RigidbodyInterpolation::Interpolate) {
            const Transform* t = rb->transform();
            position = t->position() + t->rotation() * poseLocalPosition_;
            rotation = t->rotation() * poseLocalRotation_;
            return;
        }
        position = posePosition_;
        rotation = poseRotation_;
        return;
    }
    // Not simulated yet: hanging fully down from its mount.
    const Rigidbody* rb = attachedRigidbody();
    const glm::quat body = rb ? rb->rotation() : transform()->rotation();
    position = transform()->position() + body * glm::vec3(0.0f, -suspensionDistance, 0.0f);
    rotation = body * glm::angleAxis(glm::radians(steerAngle), glm::vec3(0, 1, 0));
}

}  // namespace eng

namespace eng::physics3d {

// --- hinges ------------------------------------------------------------------------

void World::Add(HingeJoint* j) {
    for (auto& r : hinges_)
        if (r.id == j) return;
    HingeReg r;
    r.joint = j;
    r.id = j;
    hinges_.push_back(std::move(r));
}

// The constraint must leave the world before the entry is erased, since erasing destroys it while
// Bullet would still hold its raw pointer. The entry is found by id, the plain pointer kept for
// comparing.
void World::Remove(HingeJoint* j) {
    for (auto& r : hinges_)
        if (r.id == j && r.c) world_->removeConstraint(r.c.get());
    std::erase_if(hinges_, [j](const HingeReg& r) { return r.id == j; });
    j->joined_ = false;
}

// Brings the constraints in line with their joints. A constraint is kept while its bodies, anchor
// and axis stay the same, dropped when they change or the joint cannot act, and built anew when it
// can. Entries without a constraint stay registered, so a joint whose body is not simulated yet is
// tried again on the next call.
void World::SyncHinges() {
    for (auto& r : hinges_) {
        HingeJoint* j = r.joint.get();
        if (!j) {
            if (r.c) world_->removeConstraint(r.c.get());
            r.c.reset();
            // The emptied entry is erased after the loop, so the vector does not change while it
            // is walked.
            continue;
        }
        Rigidbody* own = j->GetComponent<Rigidbody>();
        Rigidbody* connected = j->connectedBody.get();
        btRigidBody* a = own && own->isActiveAndEnabled() && EntryOf(own) ? RigidOf(own) : nullptr;
        btRigidBody* b = connected && connected->isActiveAndEnabled() ? RigidOf(connected) : nullptr;
        // No connected body means a hinge to the world. One that is set but not simulated makes
        // the joint wait instead of fastening it to the world.
        const bool wanted = j->isActiveAndEnabled() && a && (!connected || b);
        const bool same = r.c && r.a == a && r.b == b && r.connected == connected && r.anchor == j->anchor &&
                          r.axis == j->axis;
        if (r.c && (!same || !wanted)) {
            world_->removeConstraint(r.c.get());
            r.c.reset();
            j->joined_ = false;
        }
        if (!wanted || r.c) continue;
        const float len = glm::length(j->axis);
        // Written as a negated comparison so that a NaN length is refused too.
        if (!(len > 0.0f) || !std::isfinite(len)) continue;  // no axis to turn about
        const glm::vec3 axis = j->axis / len;
        const Transform* t = j->transform();
        const glm::vec3 at = t->position() + t->rotation() * j->anchor;
        // Bullet's body frame is centred on the centre of mass, so an anchor at x 0.5 with the
        // centre at 0.2 becomes a pivot at 0.3. The axis needs no such shift.
        const btVector3 pivotA = Bt(j->anchor - ComOf(own));
        if (b) {
            const btTransform& pb = b->getWorldTransform();
            const btVector3 pivotB = pb.inverse() * Bt(at);
            // The transpose of a rotation matrix is its inverse, which takes the world axis into
            // the other body's frame.
            const btVector3 axisB = pb.getBasis().transpose() * Bt(t->rotation() * axis);
            r.c = std::make_unique<btHingeConstraint>(*a, *b, pivotA, pivotB, Bt(axis), axisB);
        } else {
            r.c = std::make_unique<btHingeConstraint>(*a, pivotA, Bt(axis));
        }
        // The flag turns off collisions between the two hinged bodies.
        world_->addConstraint(r.c.get(), true);
        r.a = a;
        r.b = b;
        r.connected = connected;
        r.anchor = j->anchor;
        r.axis = j->axis;
        // The angle at the moment of joining counts as zero: limits are offset by it and the
        // reported angle has it taken off.
        r.restAngle = r.c->getHingeAngle();
        j->joined_ = true;
        // A sleeping body would not respond to the new constraint.
        a->activate(true);
    }
    std::erase_if(hinges_, [](const HingeReg& r) { return !r.joint; });
}

// --- wheels --------------------------------------------------------------------------

void World::Add(WheelCollider* w) {
    for (auto& p : wheels_)
        if (p.get() == w) return;
    wheels_.emplace_back(w);
}

// Clearing the flags makes GetGroundHit fail and GetWorldPose fall back to the hanging pose. The
// vehicle that used the wheel is left to SyncVehicles, which sees that the wheel list no longer
// matches.
void World::Remove(WheelCollider* w) {
    std::erase_if(wheels_, [w](const Ptr<WheelCollider>& p) { return !p || p.get() == w; });
    w->grounded_ = false;
    w->posed_ = false;
}

// Groups the enabled wheels by simulated body, drops vehicles that no longer match their group,
// then builds one for each body left without. A changed wheel set means a whole new vehicle,
// because btRaycastVehicle can add wheels but not remove them.
void World::SyncVehicles() {
    std::erase_if(wheels_, [](const Ptr<WheelCollider>& p) { return !p; });
    // The wheels of each simulated body, in order of enabling.
    std::vector<std::pair<btRigidBody*, std::vector<WheelCollider*>>> groups;
    for (auto& p : wheels_) {
        WheelCollider* w = p.get();
        if (!w->isActiveAndEnabled()) continue;
        Rigidbody* rb = w->attachedRigidbody();
        Entry* e = rb ? EntryOf(rb) : nullptr;
        btRigidBody* chassis = e ? e->rigid() : nullptr;
        if (!chassis) continue;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == chassis; });
        if (it == groups.end()) groups.push_back({chassis, {w}});
        else it->second.push_back(w);
    }
    // Mounts are compared in the body's frame, so driving about does not count as a change; moving
    // a wheel on its body by 0.001 does, being over the 1e-4 tolerance.
    auto mountOf = [](const btRigidBody* chassis, const WheelCollider* w) {
        return Glm(chassis->getWorldTransform().inverse() * Bt(w->transform()->position()));
    };
    // Drop vehicles whose body or wheels changed.
    std::erase_if(vehicles_, [&](WheelSet& v) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == v.chassis; });
        bool keep = it != groups.end() && it->second.size() == v.wheels.size();
        for (size_t i = 0; keep && i < v.wheels.size(); ++i)
            keep = v.wheels[i].get() == it->second[i] &&
                   glm::length(mountOf(v.chassis, it->second[i]) - v.mounts[i]) < 1e-4f;
        // The action has to be taken out of the world before the erase destroys the vehicle.
        if (!keep) world_->removeAction(v.vehicle.get());
        return !keep;
    });
    for (auto& group : groups) {
        // Named copies, not a structured binding: clang before 16 cannot capture one in a lambda.
        btRigidBody* chassis = group.first;
        const auto& wheels = group.second;
        if (std::any_of(vehicles_.begin(), vehicles_.end(), [&](const WheelSet& v) { return v.chassis == chassis; }))
            continue;
        WheelSet v;
        v.chassis = chassis;
        v.caster = std::make_unique<WheelRaycaster>(world_.get(), chassis);
        btRaycastVehicle::btVehicleTuning tuning;
        v.vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, v.caster.get());
        // Axis indices for right, up and forward: x, y and z.
        v.vehicle->setCoordinateSystem(0, 1, 2);
        for (WheelCollider* w : wheels) {
            const glm::vec3 mount = mountOf(chassis, w);
            const float travel = std::max(w->suspensionDistance, 1e-3f);
            // Bullet takes this limit in centimetres, so 0.3 becomes 30. The huge force limit
            // below keeps it from capping the spring.
            tuning.m_maxSuspensionTravelCm = travel * 100.0f;
            tuning.m_maxSuspensionForce = 1e9f;
            // The travel is passed as the rest length, so the spring is slack at full droop. With
            // the axle along -x, up crossed with it gives +z, the way the wheel rolls forward.
            btWheelInfo& info = v.vehicle->addWheel(Bt(mount), btVector3(0, -1, 0), btVector3(-1, 0, 0), travel,
                                                    std::max(w->radius, 1e-3f), tuning, false);
            (void)info;
            // The wheels and mounts lists grow in step with Bullet's wheels, so one index serves
            // all three.
            v.wheels.emplace_back(w);
            v.mounts.push_back(mount);
        }
        // A wheeled body never sleeps: its wheels would stop feeling the ground.
        chassis->setActivationState(DISABLE_DEACTIVATION);
        world_->addAction(v.vehicle.get());
        vehicles_.push_back(std::move(v));
    }
}

// Copies the components' settings into Bullet and must run before the step, with that step's dt,
// since the hinge motor and the brakes are given as impulses.
void World::PrepareHingesAndWheels(float dt) {
    for (auto& r : hinges_) {
        HingeJoint* j = r.joint.get();
        if (!j || !r.c) continue;
        if (j->useLimits)
            r.c->setLimit(r.restAngle + glm::radians(j->limits.min), r.restAngle + glm::radians(j->limits.max));
        else
            r.c->setLimit(1.0f, -1.0f);  // lower above upper: free
        // Bullet wants the largest impulse of a step, so a motor force of 100 at dt 0.02 allows 2.
        r.c->enableAngularMotor(j->useMotor, glm::radians(j->motor.targetVelocity), std::max(0.0f, j->motor.force) * dt);
        if (j->useMotor) const_cast<btRigidBody*>(r.a)->activate(true);
    }
    for (auto& v : vehicles_) {
        static_cast<WheelRaycaster*>(v.caster.get())->hits.clear();
        // Bullet multiplies the suspension force by the chassis mass, so spring and damper are
        // divided by it here: 35000 on a 1000 kg body is passed as 35. An inverse mass of zero
        // counts as mass 1 to avoid dividing by zero.
        const float mass = v.chassis->getInvMass() > 0 ? 1.0f / v.chassis->getInvMass() : 1.0f;
        for (int i = 0; i < v.vehicle->getNumWheels(); ++i) {
            WheelCollider* w = v.wheels[static_cast<size_t>(i)].get();
            if (!w) continue;
            btWheelInfo& info = v.vehicle->getWheelInfo(i);
            const float radius = std::max(w->radius, 1e-3f);
            info.m_wheelsRadius = radius;
            info.m_suspensionStiffness = std::max(0.0f, w->suspensionSpring.spring) / mass;
            info.m_wheelsDampingCompression = std::max(0.0f, w->suspensionSpring.damper) / mass;
            info.m_wheelsDampingRelaxation = info.m_wheelsDampingCompression;
            info.m_frictionSlip = std::max(0.0f, w->friction);
            info.m_rollInfluence = w->rollInfluence;
            // Torque over radius is the force at the tyre: 1500 on a 0.5 m wheel gives 3000. A
            // non-finite torque becomes zero so it cannot spread through the solver.
            info.m_engineForce = std::isfinite(w->motorTorque) ? w->motorTorque / radius : 0.0f;
            // The brake limits the rolling impulse of one step.
            info.m_brake = std::isfinite(w->brakeTorque) ? std::max(0.0f, w->brakeTorque) / radius * dt : 0.0f;
            v.vehicle->setSteeringValue(std::isfinite(w->steerAngle) ? glm::radians(w->steerAngle) : 0.0f, i);
        }
    }
}

// Runs after the step and copies Bullet's results back into the components, where the getters read
// them until the next step.
void World::ReadHingesAndWheels(float dt) {
    for (auto& r : hinges_)
        if (HingeJoint* j = r.joint.get(); j && r.c) j->angle_ = (r.c->getHingeAngle() - r.restAngle) * kRadToDeg;
    for (auto& v : vehicles_) {
        const btTransform& body = v.chassis->getWorldTransform();
        const Entry* chassis = static_cast<const Entry*>(v.chassis->getUserPointer());
        const glm::vec3 com = chassis ? chassis->com() : glm::vec3(0.0f);
        const glm::quat bodyRotation = Glm(body.getRotation());
        // The body's origin is its centre of mass, so the turned offset is taken off to get the
        // object's own position, which the local wheel pose is measured from.
        const glm::vec3 objectPosition = Glm(body.getOrigin()) - bodyRotation * com;
        auto* caster = static_cast<WheelRaycaster*>(v.caster.get());
        for (int i = 0; i < v.vehicle->getNumWheels(); ++i) {
            WheelCollider* w = v.wheels[static_cast<size_t>(i)].get();
            if (!w) continue;
            const btWheelInfo& info = v.vehicle->getWheelInfo(i);
            const btWheelInfo::RaycastInfo& ray = info.m_raycastInfo;
            w->grounded_ = ray.m_isInContact;
            // Reset first, so a wheel that has left the ground does not keep its old contact or
            // collider pointer.
            w->hit_ = WheelHit{};
            if (ray.m_isInContact) {
                w->hit_.point = Glm(ray.m_contactPointWS);
                w->hit_.normal = Glm(ray.m_contactNormalWS);
                w->hit_.force = info.m_wheelsSuspensionForce;
                if (static_cast<size_t>(i) < caster->hits.size()) w->hit_.collider = caster->hits[static_cast<size_t>(i)];
            }
            // m_deltaRotation is the roll in this step in radians: 0.2 over 0.02 s is 10 radians
            // per second, about 95.5 turns per minute.
            w->rpm_ = dt > 0 ? info.m_deltaRotation / dt * 60.0f / 6.2831853f : 0.0f;
            // The wheel centre lies below the mount by the present suspension length, which is
            // shorter than the full travel when the spring is compressed.
            w->posePosition_ = Glm(ray.m_hardPointWS + ray.m_wheelDirectionWS * ray.m_suspensionLength);
            // Read from right to left: the wheel rolls about its axle, is steered about up, then
            // turned with the body. Swapping the first two would make the steering axis roll with
            // the wheel.
            w->poseRotation_ = Glm(body.getRotation()) *
                               glm::angleAxis(info.m_steering, glm::vec3(0, 1, 0)) *
                               glm::angleAxis(info.m_rotation, glm::vec3(1, 0, 0));
            w->poseLocalPosition_ = glm::inverse(bodyRotation) * (w->posePosition_ - objectPosition);
            w->poseLocalRotation_ = glm::inverse(bodyRotation) * w->poseRotation_;
            w->posed_ = true;
        }
    }
}

// To be called while the body still exists, as constraints and vehicles hold raw pointers to it.
// The joints and wheels stay registered, so the next sync can build them again if a body is there.
void World::DropHingesAndVehiclesOf(const btRigidBody* body) {
    for (auto& r : hinges_)
        if (r.c && (r.a == body || r.b == body)) {
            world_->removeConstraint(r.c.get());
            r.c.reset();
            if (r.joint) r.joint->joined_ = false;
        }
    std::erase_if(vehicles_, [&](WheelSet& v) {
        if (v.chassis != body) return false;
        world_->removeAction(v.vehicle.get());
        for (auto& w : v.wheels)
            if (w) w->posed_ = w->grounded_ = false;
        return true;
    });
}

}  // namespace eng::physics3d
