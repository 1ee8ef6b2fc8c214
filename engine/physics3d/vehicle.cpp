/*
 * Turns the driver's inputs into wheel torques and steer angles at the fixed step, then shows the
 * result at the frame update by copying wheel poses to the visuals and switching the horn. Both
 * passes skip wheels that are disabled or have no collider. Disabling the vehicle cuts the motor
 * torque, leaves the wheels braked and silences the horn.
 */
#include "engine/physics3d/vehicle.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/physics3d/rigidbody.h"

namespace eng {

void VehicleWheel::OnEnable() {
    if (WheelCollider* w = wheel()) w->SetEnabled(true);
}

void VehicleWheel::OnDisable() {
    if (WheelCollider* w = wheel()) w->SetEnabled(false);
}

std::vector<VehicleWheel*> Vehicle::Wheels() const { return gameObject()->GetComponentsInChildren<VehicleWheel>(); }

float Vehicle::forwardSpeed() const {
    const Rigidbody* rb = GetComponent<Rigidbody>();
    return rb ? glm::dot(rb->velocity(), transform()->forward()) : 0.0f;
}

void Vehicle::OnFixedUpdate() {
    // Clamping lets NaN through, so a non-finite input is turned into zero first.
    const float throttle = std::clamp(std::isfinite(throttleInput) ? throttleInput : 0.0f, -1.0f, 1.0f);
    const float steer = std::clamp(std::isfinite(steerInput) ? steerInput : 0.0f, -1.0f, 1.0f);
    const float speed = forwardSpeed();
    // Throttle against the way it rolls brakes first, then drives the other way.
    const bool against = std::fabs(speed) > 0.5f && throttle * speed < 0.0f;
    for (VehicleWheel* vw : Wheels()) {
        WheelCollider* w = vw->wheel();
        if (!w || !vw->isActiveAndEnabled()) continue;
        w->steerAngle = vw->steer ? maxSteerAngle * steer : 0.0f;
        // Rolling at 5 m/s with throttle -0.5, the motor gets 0 and the brake 1500 with the
        // default torques; once the speed is within 0.5 m/s the motor gets -750 instead.
        w->motorTorque = vw->drive && !handBrake && !against ? maxMotorTorque * throttle : 0.0f;
        float brake = against ? maxBrakeTorque * std::fabs(throttle) : 0.0f;
        // Replaces the throttle's brake torque rather than adding to it.
        if (handBrake && vw->handBrake) brake = handBrakeTorque;
        w->brakeTorque = brake;
    }
}

void Vehicle::OnUpdate() {
    for (VehicleWheel* vw : Wheels()) {
        WheelCollider* w = vw->wheel();
        if (!w || !vw->visual || !vw->isActiveAndEnabled()) continue;
        glm::vec3 p;
        glm::quat q;
        w->GetWorldPose(p, q);
        vw->visual->SetPosition(p);
        vw->visual->SetRotation(q);
    }
    // Acts on a change of input alone, so a held horn is not restarted every frame.
    if (horn && hornInput != horning_) {
        horning_ = hornInput;
        if (horning_) {
            horn->SetLoop(true);
            horn->Play();
        } else {
            horn->Stop();
        }
    }
}

void Vehicle::OnDisable() {
    for (VehicleWheel* vw : Wheels())
        if (WheelCollider* w = vw->wheel()) {
            w->motorTorque = 0.0f;
            w->brakeTorque = handBrakeTorque;  // a parked machine does not roll away
        }
    if (horn && horning_) horn->Stop();
    horning_ = false;
}

}  // namespace eng
