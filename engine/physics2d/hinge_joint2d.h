// HingeJoint2D: pins the object's Rigidbody2D to another body (or to a point
// of the world) so they turn about one shared point.
//
// The joint needs a Rigidbody2D on its own object. anchor is in the own
// object's local space. connectedAnchor is in the connected body's local
// space, or in world space without a connected body; while
// autoConfigureConnectedAnchor holds (the default) it is computed when the
// joint is made, so the bodies stay where they are. A connected body that is
// destroyed leaves the joint pinned to the world. Angles in degrees; limits
// and jointAngle measure the own body's turn against the connected body's,
// from their angle when the joint was first made.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {

namespace physics2d_internal {
struct JointRec;
class World2D;
}  // namespace physics2d_internal

class Rigidbody2D;

struct JointAngleLimits2D {
    float min = 0.0f;
    float max = 359.0f;
};

struct JointMotor2D {
    float motorSpeed = 0.0f;  // degrees per second
    float maxMotorTorque = 10000.0f;
};

class HingeJoint2D final : public Component {
    PG_COMPONENT(HingeJoint2D, Component)
public:
    HingeJoint2D() { state().ticks = false; }

    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    glm::vec2 anchor() const { return anchor_; }
    void SetAnchor(glm::vec2 a);
    glm::vec2 connectedAnchor() const { return connectedAnchor_; }
    // Also turns autoConfigureConnectedAnchor off.
    void SetConnectedAnchor(glm::vec2 a);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool value);
    // Whether the two joined bodies collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool value);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool value);
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D l);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool value);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D m);

    // Current angle in degrees (0 while the joint is not in the world).
    float jointAngle() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics2d_internal::World2D;
    void Changed() { ++revision_; }

    Ptr<Rigidbody2D> connectedBody_;
    bool hasConnected_ = false;  // a body was given (it may be gone since)
    glm::vec2 anchor_{0.0f};
    glm::vec2 connectedAnchor_{0.0f};
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    bool useMotor_ = false;
    JointMotor2D motor_;
    unsigned revision_ = 1;
    physics2d_internal::JointRec* rec_ = nullptr;
};

}  // namespace eng
