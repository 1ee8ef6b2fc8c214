/*
 * Holds the settings of a hinge and registers the joint with the current 2D world while it is
 * enabled. Setters raise the revision, and the world rebuilds its Box2D joint at the next sync
 * when that number differs.
 */
#include "engine/physics2d/hinge_joint2d.h"

#include "engine/physics2d/internal/world2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace eng {

using physics2d_internal::World2D;

void HingeJoint2D::OnEnable() {
    if (World2D* w = World2D::Current()) w->Add(this);
}

void HingeJoint2D::OnDisable() {
    if (World2D* w = World2D::Current()) w->Remove(this);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    // Kept apart from the pointer: once the body is gone and the pointer reads null, the world can
    // still tell a lost body from one that was not given.
    hasConnected_ = body != nullptr;
    Changed();
}

void HingeJoint2D::SetAnchor(glm::vec2 a) {
    anchor_ = a;
    Changed();
}

void HingeJoint2D::SetConnectedAnchor(glm::vec2 a) {
    connectedAnchor_ = a;
    autoConfigure_ = false;
    Changed();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool value) {
    autoConfigure_ = value;
    Changed();
}

void HingeJoint2D::SetEnableCollision(bool value) {
    enableCollision_ = value;
    Changed();
}

void HingeJoint2D::SetUseLimits(bool value) {
    useLimits_ = value;
    Changed();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D l) {
    limits_ = l;
    Changed();
}

void HingeJoint2D::SetUseMotor(bool value) {
    useMotor_ = value;
    Changed();
}

void HingeJoint2D::SetMotor(JointMotor2D m) {
    motor_ = m;
    Changed();
}

float HingeJoint2D::jointAngle() const {
    World2D* w = World2D::Current();
    auto a = w ? w->JointAngle(this) : std::nullopt;
    return a ? *a : 0.0f;
}

}  // namespace eng
