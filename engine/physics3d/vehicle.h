// A ready-made wheeled vehicle for machines that need no car model of their
// own: steering, throttle, hand brake and horn inputs turned into its wheels'
// torques and steer angles every physics step. Its wheels are the
// VehicleWheel components among its children, each beside a WheelCollider.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/physics3d/wheel_collider.h"

namespace eng {

// One wheel of a Vehicle: what it does, and the model that shows it.
// Enabling or disabling it switches its WheelCollider with it.
class VehicleWheel : public Component {
    PG_COMPONENT(VehicleWheel, Component)
public:
    bool steer = false;
    bool drive = true;
    bool handBrake = true;  // held by the hand brake
    Ptr<Transform> visual;  // follows the wheel's pose

    WheelCollider* wheel() const { return GetComponent<WheelCollider>(); }

    void OnEnable() override;
    void OnDisable() override;
};

class Vehicle : public Component {
    PG_COMPONENT(Vehicle, Component)
public:
    float maxMotorTorque = 1500.0f;
    float maxBrakeTorque = 3000.0f;  // throttle against the motion
    float handBrakeTorque = 6000.0f;
    float maxSteerAngle = 30.0f;
    // Inputs, -1..1 (steer + right, throttle + forward).
    float steerInput = 0.0f;
    float throttleInput = 0.0f;
    bool handBrake = false;
    bool hornInput = false;
    Ptr<AudioSource> horn;  // sounds while hornInput is held

    std::vector<VehicleWheel*> Wheels() const;
    // Speed along the body's forward axis, metres per second.
    float forwardSpeed() const;

    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDisable() override;

private:
    bool horning_ = false;
};

}  // namespace eng
