// Rigidbody: puts its object (and its colliders, and those of children
// without a body of their own) under the physics step. Dynamic bodies write
// their Transform after each step; kinematic ones follow it.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "engine/core/component.h"

namespace eng {

namespace physics3d {
class World;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Continuous detection sweeps a fast body's motion over the step, so a small
// fast part cannot pass through a thin wall between two steps.
enum class CollisionDetectionMode { Discrete, Continuous };

// Interpolate shows the body between its last two physics steps, so it moves
// smoothly in frames that fall between steps (one step behind the physics).
enum class RigidbodyInterpolation { None, Interpolate };

namespace RigidbodyConstraints {
constexpr int None = 0;
constexpr int FreezePositionX = 1 << 1;
constexpr int FreezePositionY = 1 << 2;
constexpr int FreezePositionZ = 1 << 3;
constexpr int FreezeRotationX = 1 << 4;
constexpr int FreezeRotationY = 1 << 5;
constexpr int FreezeRotationZ = 1 << 6;
constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

class Rigidbody : public Component {
    PG_COMPONENT(Rigidbody, Component)
public:
    Rigidbody() { state().ticks = false; }

    float mass = 1.0f;
    float drag = 0.0f;  // per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = RigidbodyConstraints::None;
    // Where the body's mass is centred, in its object's local frame. Forces
    // without a position act here and the body turns about it.
    glm::vec3 centerOfMass{0.0f};
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const glm::vec3& w);
    // The body's pose in the physics world (not the drawn, interpolated one).
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 worldCenterOfMass() const;

    // Applied at the next physics step.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: it pushes and, off the centre of mass, turns.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
    // A blast at a world point: pushes the body away from it, the force
    // falling linearly from `force` at the centre to nothing at `radius`
    // (no falloff with radius 0). `upwardsModifier` lowers the blast's centre
    // by that much along -y, so bodies are thrown up as well as away.
    void AddExplosionForce(float force, const glm::vec3& explosionPosition, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    // Moves the body at the next physics step (a kinematic body pushes what it meets).
    void MovePosition(const glm::vec3& p);
    void MoveRotation(const glm::quat& q);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics3d::World;
    // Requests made between steps, applied at the next one.
    struct Pending {
        glm::vec3 force{0.0f}, torque{0.0f};
        glm::vec3 velocityChange{0.0f}, angularVelocityChange{0.0f};
        bool move = false, rotate = false;
        glm::vec3 movePosition{0.0f};
        glm::quat moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool wake = false;
        // Forces (or impulses) at world points, in the order given.
        struct AtPoint {
            glm::vec3 force, position;
            bool impulse;
        };
        std::vector<AtPoint> atPoints;
    };
    Pending pending_;
    // The velocities while no simulated body exists (kinematic, or not yet built).
    glm::vec3 velocity_{0.0f}, angularVelocity_{0.0f};
    // The pose of the last step while the Transform shows an interpolated one
    // (its version then is shownVersion_).
    bool stepPosed_ = false;
    glm::vec3 stepPosition_{0.0f};
    glm::quat stepRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    unsigned shownVersion_ = 0;
    bool ShowsInterpolated() const;
};

}  // namespace eng
