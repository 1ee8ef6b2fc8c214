// The Bullet world behind the physics3d components. Private to the module:
// the only header that includes Bullet.
#pragma once

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ptr.h"
#include "engine/physics3d/joint.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/wheel_collider.h"

namespace eng::physics3d {

// A collider's own settings, as set on the component.
struct ShapeSettings {
    int shape = 0;
    glm::vec3 center{0.0f}, size{0.0f};
    float radius = 0, height = 0;
    int direction = 0;
    float bounciness = 0, friction = 0;
    bool operator==(const ShapeSettings&) const = default;
};

// What a collider looks like to Bullet; a change of any field rebuilds it.
struct ShapeKey {
    ShapeSettings settings;
    glm::vec3 scale{1.0f};
    glm::vec3 pos{0.0f};  // pose in the body's frame (dynamic bodies)
    glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
    bool operator==(const ShapeKey&) const = default;
};

struct BodyKey {
    float mass = 0, drag = 0, angularDrag = 0;
    bool useGravity = false;
    int constraints = 0;
    glm::vec3 centerOfMass{0.0f};  // Bullet's body frame sits here, in the object's frame
    bool continuous = false;
    bool operator==(const BodyKey&) const = default;
};

// One Bullet object: a collider on its own (static, kinematic or a trigger)
// or a dynamic body with its solid colliders as compound children. An entry
// lives as long as its collider or dynamic body is registered; its Bullet
// object is rebuilt when what it is made of changes.
struct Entry {
    // One collider of the entry; a compound child index is an index here.
    struct Part {
        Ptr<Collider> collider;
        // The same and its Transform, valid while it is registered (the world
        // forgets a collider before it is destroyed).
        const Collider* id = nullptr;
        const Transform* transform = nullptr;
        ShapeKey key;
        unsigned version = 0;  // its Transform version the key was taken at
        unsigned long long order = 0;
    };
    bool dynamic = false;
    bool trigger = false;
    Ptr<Rigidbody> body;  // the dynamic body, or the body a collider hangs on
    const Rigidbody* bodyId = nullptr;  // the dynamic body, valid while it is being destroyed
    std::vector<Part> parts;
    BodyKey bodyKey;
    bool kinematic = false;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCollisionObject> object;  // btRigidBody when dynamic or kinematic
    unsigned version = 0;                        // Transform version last synced
    Transform* followed = nullptr;  // valid while the entry exists, as the parts' pointers
    glm::vec3 preStepVelocity{0.0f};
    // Bullet's pose before the last step, for interpolated drawing.
    btTransform beforeStep = btTransform::getIdentity();
    bool stepped = false;
    unsigned long long order = 0;  // enabling order of its collider or body
    size_t slot = 0;               // index in World::entries_
    bool buildQueued = false;

    Collider* ColliderAt(int index) const;
    btRigidBody* rigid() const { return object ? btRigidBody::upcast(object.get()) : nullptr; }
    // The object's offset from Bullet's body frame (the centre of mass).
    glm::vec3 com() const { return dynamic ? bodyKey.centerOfMass : glm::vec3(0.0f); }
};

class World {
public:
    World();
    ~World();

    // The running engine's world; made on first use when `create`.
    static World* Current(bool create);

    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* b);
    void Remove(Rigidbody* b);
    void Add(ConfigurableJoint* j);
    void Remove(ConfigurableJoint* j);
    void Add(HingeJoint* j);
    void Remove(HingeJoint* j);
    void Add(WheelCollider* w);
    void Remove(WheelCollider* w);
    void Forget(Component* c);  // destroyed: drop every trace

    // Brings Bullet up to date with the components and their Transforms.
    void Sync(bool applyPending = false);
    void Step(float dt);
    // Shows each interpolated body at `alpha` (0..1) of the way from its
    // pose before the last step to its pose after it.
    void Interpolate(float alpha);
    // Puts interpolated bodies back at their stepped poses, so that the
    // physics step and its hooks see where the bodies really are.
    void ShowStepped();

    Entry* EntryOf(const Rigidbody* b) const;
    glm::vec3 Velocity(const Rigidbody* b) const;
    void SetVelocity(Rigidbody* b, const glm::vec3& v);
    glm::vec3 AngularVelocity(const Rigidbody* b) const;
    void SetAngularVelocity(Rigidbody* b, const glm::vec3& w);
    bool IsSleeping(const Rigidbody* b) const;

    btCollisionWorld* bullet() { return world_.get(); }
    bool HitsTriggers(QueryTriggerInteraction q) const;
    static bool LayersCollide(int a, int b);

private:
    // A registered (enabled) collider and the entry it is part of.
    struct ColliderReg {
        Ptr<Collider> collider;
        const Collider* id = nullptr;
        unsigned long long order = 0;
        Entry* entry = nullptr;
        bool queued = false;
    };
    struct BodyReg {
        Ptr<Rigidbody> body;
        unsigned long long order = 0;
    };

    void Queue(const Collider* c);
    void QueueUnder(const Rigidbody* b);
    void Watch();
    void PlaceQueued();
    void Place(ColliderReg& reg);
    void Detach(ColliderReg& reg);
    Entry* NewEntry(unsigned long long order);
    void RemoveEntry(Entry* e);
    void Unbuild(Entry& e);
    void WakeNear(const btCollisionObject& o);
    void QueueBuild(Entry& e);
    void BuildQueued();
    void Build(Entry& e);
    void FollowTransforms();
    void ApplyPending();
    void WriteBack();
    void Contacts();
    // Joints: made once both bodies are built, dropped before either is unbuilt.
    btRigidBody* RigidOf(const Rigidbody* b) const;
    glm::vec3 ComOf(const Rigidbody* b) const;  // zero for kinematic and missing bodies
    void SyncJoints();
    void DropJointsOf(const btRigidBody* body);
    void Breaks(float dt);
    // Hinges and wheeled bodies, kept like the joints above.
    void SyncHinges();
    void SyncVehicles();
    void PrepareHingesAndWheels(float dt);
    void ReadHingesAndWheels(float dt);
    void DropHingesAndVehiclesOf(const btRigidBody* body);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    unsigned long long nextOrder_ = 0;
    std::unordered_map<const Component*, ColliderReg> colliders_;  // enabled colliders
    std::vector<Ptr<Collider>> queued_;  // to be placed again at the next sync
    std::vector<BodyReg> bodies_;        // enabled bodies, in order of enabling
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Entry*> buildQueue_;
    std::unordered_map<const Component*, Entry*> byBody_;  // dynamic entries only

    struct JointReg {
        Ptr<ConfigurableJoint> joint;
        const ConfigurableJoint* id = nullptr;
        std::unique_ptr<btPoint2PointConstraint> c;
        const btRigidBody* a = nullptr;  // own body; null: held to a world point
        const btRigidBody* b = nullptr;
        const Rigidbody* connected = nullptr;
        glm::vec3 anchor{0.0f};
        bool autoAnchor = true;
        glm::vec3 connectedAnchor{0.0f};
        float breakForce = 0;
        int iterations = 0;
    };
    void Drop(JointReg& r);
    std::vector<JointReg> joints_;

    struct HingeReg {
        Ptr<HingeJoint> joint;
        const HingeJoint* id = nullptr;
        std::unique_ptr<btHingeConstraint> c;
        const btRigidBody* a = nullptr;
        const btRigidBody* b = nullptr;
        const Rigidbody* connected = nullptr;
        glm::vec3 anchor{0.0f}, axis{0.0f};
        float restAngle = 0;
    };
    std::vector<HingeReg> hinges_;

    struct WheelSet {
        btRigidBody* chassis = nullptr;
        std::unique_ptr<btVehicleRaycaster> caster;
        std::unique_ptr<btRaycastVehicle> vehicle;
        std::vector<Ptr<WheelCollider>> wheels;  // in the order of the vehicle's wheels
        std::vector<glm::vec3> mounts;           // each wheel's object in the body's frame
    };
    std::vector<Ptr<WheelCollider>> wheels_;  // enabled wheels
    std::vector<WheelSet> vehicles_;

    struct Touch {
        Ptr<Collider> a, b;
        bool trigger = false;
        std::vector<ContactPoint> contacts;  // as seen from a
        glm::vec3 relativeVelocity{0.0f};    // a's minus b's
    };
    // Pairs touching after the last step, in order of first contact (a
    // stable delivery order).
    std::vector<Touch> touching_;
};

}  // namespace eng::physics3d
