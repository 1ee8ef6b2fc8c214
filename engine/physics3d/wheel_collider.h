// WheelCollider: a wheel of the nearest dynamic Rigidbody above it, on a
// ray-cast suspension (no collider of its own). Its object's position is the
// top of the suspension; the wheel hangs down the body's -y and rolls along
// the body's +z. The spring is slack with the wheel fully down. Motor and brake torques and the steer angle are read at
// every physics step; the pose and ground contact are those of the last one.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

namespace eng {

class Collider;
class Rigidbody;
namespace physics3d {
class World;
}

struct JointSpring {
    float spring = 35000.0f;  // newtons per metre of compression
    float damper = 4500.0f;   // newtons per metre per second
};

struct WheelHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float force = 0.0f;  // the suspension's push on the body
    Collider* collider = nullptr;
};

class WheelCollider : public Component {
    PG_COMPONENT(WheelCollider, Component)
public:
    WheelCollider() { state().ticks = false; }

    float radius = 0.5f;
    float suspensionDistance = 0.3f;  // the longest travel
    JointSpring suspensionSpring;
    // Grip of the tyre: the largest share of the wheel's load it can turn
    // into sideways or driving force.
    float friction = 1.5f;
    // How much of the tyre's side force rolls the body (0: none, 1: all).
    float rollInfluence = 0.1f;
    float motorTorque = 0.0f;  // newton metres, + drives forward
    float brakeTorque = 0.0f;  // newton metres
    float steerAngle = 0.0f;   // degrees about the body's up, + turns right

    Rigidbody* attachedRigidbody() const;
    bool isGrounded() const { return grounded_; }
    // Turns per minute, + rolling forward.
    float rpm() const { return rpm_; }
    bool GetGroundHit(WheelHit& hit) const;
    // Where the wheel's centre is and how it is turned (steer and roll); on
    // an interpolated body, where it is drawn.
    void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics3d::World;
    bool grounded_ = false;
    float rpm_ = 0.0f;
    WheelHit hit_;
    bool posed_ = false;
    glm::vec3 posePosition_{0.0f};
    glm::quat poseRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    // The same in the body object's frame, for a body drawn between steps.
    glm::vec3 poseLocalPosition_{0.0f};
    glm::quat poseLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace eng
