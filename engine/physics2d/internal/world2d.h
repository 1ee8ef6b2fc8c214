// The 2D physics system: owns the Box2D world, mirrors the physics
// components into it and runs it in the fixed step. Box2D stays inside
// world2d.cpp; components reach it through this class.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/render/bounds.h"
#include "engine/physics2d/physics2d.h"

namespace eng {
class Rigidbody2D;
class Collider2D;
class HingeJoint2D;
}  // namespace eng

namespace eng::physics2d_internal {

class World2D final : public System {
public:
    World2D();
    ~World2D() override;

    // The system of the running engine, or null.
    static World2D* Current();

    // --- components --------------------------------------------------------
    void Add(Rigidbody2D* rb);
    void Remove(Rigidbody2D* rb);
    void Add(Collider2D* c);
    // Ends the collider's contacts, telling the colliders it touched.
    void Remove(Collider2D* c);
    void Add(HingeJoint2D* j);
    void Remove(HingeJoint2D* j);

    // Body state; nullopt while the body is not in the world.
    std::optional<glm::vec2> Velocity(const Rigidbody2D* rb) const;
    bool SetVelocity(Rigidbody2D* rb, glm::vec2 v);
    std::optional<float> AngularVelocity(const Rigidbody2D* rb) const;
    bool SetAngularVelocity(Rigidbody2D* rb, float degreesPerSecond);
    std::optional<glm::vec2> Position(const Rigidbody2D* rb) const;
    std::optional<float> Rotation(const Rigidbody2D* rb) const;
    bool ApplyImpulse(Rigidbody2D* rb, glm::vec2 impulse);
    bool ApplyAngularImpulse(Rigidbody2D* rb, float impulse);
    bool SetAwake(Rigidbody2D* rb, bool awake);
    std::optional<bool> Awake(const Rigidbody2D* rb) const;

    Rigidbody2D* AttachedBody(const Collider2D* c) const;
    std::optional<Bounds> ColliderBounds(const Collider2D* c);
    bool ColliderContains(const Collider2D* c, glm::vec2 point);
    std::optional<float> JointAngle(const HingeJoint2D* j) const;

    // --- queries -------------------------------------------------------------
    void Sync();
    void LayerMatrixChanged();
    std::vector<Collider2D*> OverlapPoint(glm::vec2 p, int mask);
    std::vector<Collider2D*> OverlapCircle(glm::vec2 p, float r, int mask);
    std::vector<RaycastHit2D> Raycast(glm::vec2 origin, glm::vec2 dir, float distance, int mask);
    std::vector<RaycastHit2D> CircleCast(glm::vec2 origin, float radius, glm::vec2 dir, float distance, int mask);

    // --- frame ---------------------------------------------------------------
    void OnSceneUnloading() override;
    void OnFixedStep() override;
    void OnPointerDispatch() override;
    void OnComponentDestroyed(Component* c) override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// The run-wide layer collision matrix (Physics2D::IgnoreLayerCollision).
bool LayersCollide(int a, int b);
void SetLayersCollide(int a, int b, bool collide);

}  // namespace eng::physics2d_internal
