// Rigidbody2D: puts an object's colliders (its own and those of children
// without a body of their own) into the 2D simulation as one body.
//
// Settings may be changed at any time; they reach the simulation at the next
// fixed step or query. Dynamic bodies write their Transform's world x, y and
// z rotation after each step; moving the Transform moves the body (a
// teleport), and so does moving a parent. Units are the game's (see
// physics2d.h), angles in degrees.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

namespace physics2d_internal {
struct BodyRec;
class World2D;
}  // namespace physics2d_internal

struct PhysicsMaterial2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

struct RigidbodyConstraints2D {
    enum : unsigned {
        None = 0,
        FreezePositionX = 1,
        FreezePositionY = 2,
        FreezeRotation = 4,
        FreezePosition = FreezePositionX | FreezePositionY,
        FreezeAll = FreezePosition | FreezeRotation,
    };
};

class Rigidbody2D final : public Component {
    PG_COMPONENT(Rigidbody2D, Component)
public:
    Rigidbody2D() { state().ticks = false; }

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D t);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // true: kinematic; false: dynamic.
    void SetIsKinematic(bool kinematic);
    // An unsimulated body keeps its colliders out of the world.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);

    // Mass of the whole body; values below 0.0001 are raised to it.
    float mass() const { return mass_; }
    void SetMass(float m);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float s);
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    unsigned constraints() const { return constraints_; }
    void SetConstraints(unsigned c);
    bool freezeRotation() const { return (constraints_ & RigidbodyConstraints2D::FreezeRotation) != 0; }
    void SetFreezeRotation(bool value);
    CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D m);
    // Material of the body's colliders that have none of their own.
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m);

    glm::vec2 velocity() const;
    void SetVelocity(glm::vec2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    // World position and z rotation of the body.
    glm::vec2 position() const;
    void SetPosition(glm::vec2 p);
    float rotation() const;  // degrees
    void SetRotation(float degrees);

    // Force: applied over the next step. Impulse: changes the velocity now.
    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to p (rotation to degrees) over the next step, pushing
    // what is in the way, as a kinematic platform moves.
    void MovePosition(glm::vec2 p);
    void MoveRotation(float degrees);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics2d_internal::World2D;
    void Changed() { ++revision_; }

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    unsigned constraints_ = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
    std::shared_ptr<PhysicsMaterial2D> material_;
    unsigned revision_ = 1;

    // State kept here until the body exists (and across its re-creation).
    glm::vec2 velocity_{0.0f};
    float angularVelocity_ = 0.0f;
    glm::vec2 force_{0.0f};
    float torque_ = 0.0f;
    bool hasMoveTarget_ = false;
    glm::vec2 moveTarget_{0.0f};
    bool hasMoveRotation_ = false;
    float moveRotation_ = 0.0f;
    bool asleep_ = false;

    physics2d_internal::BodyRec* rec_ = nullptr;
};

}  // namespace eng
