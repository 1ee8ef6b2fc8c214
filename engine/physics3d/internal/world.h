// The Bullet world behind the physics3d components. Private to the module:
// the only header that includes Bullet.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ptr.h"
#include "engine/physics3d/physics.h"

namespace eng::physics3d {

// What a collider looks like to Bullet; a change of any field rebuilds it.
struct ShapeKey {
    int shape = 0;
    glm::vec3 center{0.0f}, size{0.0f};
    float radius = 0, height = 0;
    int direction = 0;
    glm::vec3 scale{1.0f};
    glm::vec3 pos{0.0f};  // pose in the body's frame (dynamic bodies)
    glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
    bool operator==(const ShapeKey&) const = default;
};

struct BodyKey {
    float mass = 0, drag = 0, angularDrag = 0;
    bool useGravity = false;
    int constraints = 0;
    bool operator==(const BodyKey&) const = default;
};

// One Bullet object: a collider on its own (static, kinematic or a trigger)
// or a dynamic body with its solid colliders as compound children.
struct Entry {
    bool dynamic = false;
    bool trigger = false;
    Ptr<Rigidbody> body;  // the dynamic body, or the body a collider hangs on
    std::vector<Ptr<Collider>> children;  // compound child index -> collider
    std::vector<ShapeKey> keys;
    BodyKey bodyKey;
    bool kinematic = false;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCollisionObject> object;  // btRigidBody when dynamic or kinematic
    unsigned version = 0;                        // Transform version last synced
    Ptr<Transform> followed;
    glm::vec3 preStepVelocity{0.0f};

    Collider* ColliderAt(int index) const;
    btRigidBody* rigid() const { return btRigidBody::upcast(object.get()); }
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
    void Forget(Component* c);  // destroyed: drop every trace

    // Brings Bullet up to date with the components and their Transforms.
    void Sync(bool applyPending = false);
    void Step(float dt);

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
    void Reconcile();
    void Build(Entry& e);
    void Destroy(std::unique_ptr<Entry>& e);
    void FollowTransforms();
    void ApplyPending();
    void WriteBack();
    void Contacts();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<Ptr<Collider>> colliders_;  // enabled, in order of enabling
    std::vector<Ptr<Rigidbody>> bodies_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Collider*, Entry*> byCollider_;
    std::unordered_map<const Rigidbody*, Entry*> byBody_;  // dynamic entries only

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
