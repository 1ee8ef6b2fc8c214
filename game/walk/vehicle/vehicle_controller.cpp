/*
 * Turns the four driving inputs into wheel torques, steering angles, lights, sound and smoke.
 * InitData has to run first: it finds the body and helper components and starts the GearChanging
 * routine, which picks currentGear from the speed beside the frame update. SetState then gives or
 * takes control, and Move stores the inputs. Each OnUpdate applies them through EngineStep, then
 * measures speed and direction again, so a step works with the values measured in the frame
 * before.
 */
#include "game/walk/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "game/walk/vehicle/vehicle_audio.h"

namespace walk {

// Gives null both for an index past the list and for an empty slot, so callers can loop over fixed
// wheel numbers whatever the car has.
eng::WheelCollider* VehicleController::Wheel(size_t i) const {
    return i < Wheel_Colliders.size() ? Wheel_Colliders[i].get() : nullptr;
}

// A torque table shorter than the gears is a scene fault: the last entry
// serves, and no entry at all drives nothing.
float VehicleController::GearPower() const {
    if (gearsPower.empty()) return 0.0f;
    // With five entries, gear 7 uses entry 4.
    return gearsPower[static_cast<size_t>(std::clamp(currentGear, 0, static_cast<int>(gearsPower.size()) - 1))];
}

void VehicleController::SetEngineVolume(float v) {
    if (audioTruck && audioTruck->audioSource) audioTruck->audioSource->SetVolume(v);
}

void VehicleController::InitData() {
    SetEnabled(true);
    // A repeated call enables the component again but stops here, as a second GearChanging routine
    // would shift gears alongside the first.
    if (HaveInit) return;
    HaveInit = true;
    StartRoutine(GearChanging());
    if (eng::WheelCollider* w0 = Wheel(0))
        if (eng::Rigidbody* wheelBody = w0->attachedRigidbody()) wheelBody->centerOfMass = glm::vec3(0.0f);
    rigid = GetComponent<eng::Rigidbody>();
    if (rigid) rigid->interpolation = eng::RigidbodyInterpolation::Interpolate;
    // Comes after the wheels' body was centred on its origin; when both are the same body, com has
    // the last word.
    if (rigid && com) rigid->centerOfMass = com->localPosition();
    audioTruck = GetComponent<VehicleAudio>();
    AntiSet = GetComponent<AntiRoll>();
}

void VehicleController::SetState(bool isControl) {
    // The component itself stays enabled without control, so OnUpdate goes on measuring speed and
    // posing the wheels while sound and anti-roll rest.
    if (audioTruck) audioTruck->SetEnabled(isControl);
    if (AntiSet) AntiSet->SetEnabled(isControl);
    canControl = isControl;
    if (isControl) return;
    throttleInput = 0.0f;
    steerInput = 0.0f;
    if (smoke) smoke->emissionEnabled = false;
    smokeOn_ = false;
    // EngineStep returns early without control, so torque left on the driven wheels would keep
    // pushing the car.
    for (size_t i = 2; i < Wheel_Colliders.size(); ++i)
        if (eng::WheelCollider* w = Wheel(i)) w->motorTorque = 0.0f;
    for (size_t i = 0; i < 2; ++i)
        if (eng::WheelCollider* w = Wheel(i)) w->steerAngle = 0.0f;
    // Called after canControl is cleared, which makes it stop a running beeper.
    Beeper();
}

void VehicleController::Move(float motor, float steer, bool hand, bool revering) {
    throttleInput = motor;
    steerInput = steer;
    handBrake = hand;
    inputReversing = revering;
}

void VehicleController::LightIntensity(int type, float value) {
    for (auto& light : type == 0 ? brakeLights : reverseLights)
        if (light) light->intensity = value;
}

eng::Routine VehicleController::GearChanging() {
    for (;;) {
        co_await eng::WaitForSeconds(0.01f);
        // Reverse uses gear 0 and drops to it directly, without the volume dip of a normal shift.
        if (reversing) {
            currentGear = 0;
            continue;
        }
        const float n = static_cast<float>(std::max(1, numberOfGears));
        // The speed range is cut into equal slices, one per gear. With 10 gears and nextGearSpeed
        // 300 each spans 30 mph: at 45 mph f is 0.15, above gear 0's limit of 0.1, so the box
        // shifts to gear 1, which covers 0.1 to 0.2. A pass moves one gear at most.
        const float f = std::fabs(currentSpeed / nextGearSpeed);
        const float down = currentGear / n, up = (currentGear + 1) / n;
        if (currentGear > 0 && f < down) {
            SetEngineVolume(0.7f);
            co_await eng::NextFrame();
            SetEngineVolume(1.0f);
            currentGear -= 1;
        } else if (f > up && currentGear < numberOfGears - 1) {
            // The engine is quieter during the shift, and currentGear changes after the delay, so
            // torque and Revs follow the old gear until then.
            SetEngineVolume(0.3f);
            co_await eng::WaitForSeconds(GearShiftDelay);
            SetEngineVolume(1.0f);
            currentGear += 1;
        }
    }
}

void VehicleController::EngineStep() {
    const float n = static_cast<float>(std::max(1, numberOfGears));
    const float lo = currentGear / n, hi = (currentGear + 1) / n;
    const float f = std::fabs(currentSpeed / nextGearSpeed);
    // Position within the current gear's slice: f of 0.15 in gear 1 gives (0.15 - 0.1) / 0.1 =
    // 0.5.
    const float target = std::clamp((f - lo) / (hi - lo), 0.0f, 1.0f);
    // Eases towards the target by five times the frame time. The cap at 1 keeps a long frame from
    // overshooting.
    GearFactor += (target - GearFactor) * std::min(1.0f, 5.0f * eng::Time::deltaTime());
    // Higher gears start from higher revs. In gear 1 of 10 the floor is CurveFactor(0.1) = 0.19,
    // so a GearFactor of 0.5 gives 0.595.
    Revs = ULerp(CurveFactor(lo), 1.0f, GearFactor);
    if (!canControl) return;

    // Top speed is held by heavier drag, not by cutting the torque, so the car can run a little
    // past maxSpeed.
    if (rigid) rigid->drag = currentSpeed >= maxSpeed ? 0.3f : 0.1f;
    // Reverse gets at most half the engine's power: with 1400 the torque stays within -700 and
    // 1400, whatever the gear table holds.
    const float torque = std::clamp(enginePower * throttleInput * GearPower(), -0.5f * enginePower, enginePower);
    for (size_t i = 2; i < Wheel_Colliders.size(); ++i)
        if (eng::WheelCollider* w = Wheel(i)) w->motorTorque = torque;

    // Up to 30 miles per hour the lock does not bite; above it shrinks as 30 / speed.
    const float lock = currentSpeed > 0.0f ? maxSteer / (currentSpeed / 30.0f) : std::numeric_limits<float>::infinity();
    // At 60 mph the default lock is 43 / 2 = 21.5 degrees, so full and half steering input both
    // give 21.5.
    for (size_t i = 0; i < 2; ++i)
        if (eng::WheelCollider* w = Wheel(i)) w->steerAngle = std::clamp(maxSteer * steerInput, -lock, lock);

    auto brakeFront = [&](float t) {
        for (size_t i = 0; i < 2; ++i)
            if (eng::WheelCollider* w = Wheel(i)) w->brakeTorque = t;
    };
    auto brakeRear = [&](float t) {
        for (size_t i = 2; i < 4; ++i)
            if (eng::WheelCollider* w = Wheel(i)) w->brakeTorque = t;
    };
    float brakeLight = 0.0f;
    if (handBrake) {
        brakeRear(brakePower);
        brakeLight = 1.0f;
    } else if (std::fabs(throttleInput) <= 0.07f) {
        // Without throttle the car slows under a fifth of the brake power, 280 of 1400, and the
        // brake lights stay off.
        brakeFront(brakePower / 5.0f);
        brakeRear(brakePower / 5.0f);
    } else if ((throttleInput < 0.0f && !reversing) || (throttleInput > 0.0f && reversing)) {
        // Throttle against the direction of travel is the service brake. Rolling forward at
        // throttle -0.5 puts 700 on the front wheels and 350 on the rear.
        brakeFront(brakePower * std::fabs(throttleInput));
        brakeRear(brakePower * std::fabs(0.5f * throttleInput));
        brakeLight = 1.0f;
    } else {
        brakeFront(0.0f);
        brakeRear(0.0f);
    }
    LightIntensity(0, brakeLight);
    LightIntensity(1, 0.0f);
    // Runs after the brake light is set, so driving backwards shows the reverse lights alone, even
    // with the hand brake on.
    if (reversing && throttleInput < 0.0f) {
        LightIntensity(0, 0.0f);
        LightIntensity(1, 1.0f);
    }
}

void VehicleController::Beeper() {
    eng::AudioSource* beeper = audioTruck ? audioTruck->vehicleBackingUp.get() : nullptr;
    if (!beeper) return;
    if (canControl && reversing && throttleInput < 0.0f) {
        if (!beeper->isPlaying()) beeper->Play();
    } else if (beeper->isPlaying()) {
        beeper->Stop();
    }
}

void VehicleController::Smoke() {
    if (!smoke) return;
    const bool on = currentSpeed < smokeSpeedLimit && throttleInput > 0.0f;
    // The particle system is touched when the state flips, not every frame.
    if (on == smokeOn_) return;
    smokeOn_ = on;
    smoke->emissionEnabled = on;
}

void VehicleController::OnUpdate() {
    EngineStep();
    Beeper();
    Smoke();
    if (rigid) {
        velocity = rigid->velocity();
        // Turned into the car's own axes, where a negative z means rolling backwards.
        localVel = glm::inverse(transform()->rotation()) * velocity;
    }
    currentSpeed = glm::length(velocity) * kMilesPerHourPerMetreSecond;
    // Near standstill, within 0.01 metres per second, the sign of the speed is noise, so the
    // driver's wish decides. This is what lets a stopped car set off in reverse.
    reversing = std::fabs(localVel.z) <= 0.01f ? inputReversing : localVel.z < 0.0f;
    // Copies the simulated pose to the visible wheels; a collider without a matching transform is
    // skipped.
    for (size_t i = 0; i < Wheel_Colliders.size() && i < Wheel_Transforms.size(); ++i) {
        eng::WheelCollider* w = Wheel(i);
        eng::Transform* t = Wheel_Transforms[i].get();
        if (!w || !t) continue;
        glm::vec3 p;
        glm::quat q;
        w->GetWorldPose(p, q);
        t->SetPosition(p);
        t->SetRotation(q);
    }
    if (steeringWheel) {
        const float steer = Wheel(0) ? Wheel(0)->steerAngle : 0.0f;
        // Keeps a fixed 10 degree tilt and turns the wheel against the steering angle: 20 degrees
        // of steer gives -22 about z.
        steeringWheel->SetRotation(transform()->rotation() *
                                   glm::quat(glm::radians(glm::vec3(10.0f, 0.0f, -1.1f * steer))));
    }
}

}  // namespace walk
