// The walk scene's own car model: engine torque through a gear box that
// follows the speed, a steering lock that shrinks with speed, service and
// hand brakes, brake and reverse lights, the reversing beeper and exhaust
// smoke. The driving input hands over its four values once a frame (Move).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/wheel_collider.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/routines/routine.h"

namespace walk {

class VehicleAudio;
class AntiRoll;

class VehicleController : public eng::Component {
    PG_COMPONENT(VehicleController, eng::Component)
public:
    static constexpr float kMilesPerHourPerMetreSecond = 2.2369363f;

    bool canControl = false;
    bool HaveInit = false;
    // 0 and 1 steer and brake; 2 and 3 drive and brake; 4 and 5 only drive.
    std::vector<eng::Ptr<eng::WheelCollider>> Wheel_Colliders;
    std::vector<eng::Ptr<eng::Transform>> Wheel_Transforms;
    eng::Ptr<eng::Transform> steeringWheel;
    eng::Ptr<AntiRoll> AntiSet;
    float currentSpeed = 0.0f;  // miles per hour
    float enginePower = 1400.0f;
    float brakePower = 1400.0f;
    std::vector<float> gearsPower;
    float maxSteer = 43.0f;
    float maxSpeed = 74.0f;
    float throttleInput = 0.0f;
    float steerInput = 0.0f;
    bool handBrake = false;
    bool reversing = false;
    bool inputReversing = false;
    glm::vec3 velocity{0.0f};
    glm::vec3 localVel{0.0f};
    eng::Ptr<eng::Rigidbody> rigid;
    int numberOfGears = 10;
    int currentGear = 0;
    float GearFactor = 0.0f;
    float Revs = 0.0f;
    float GearShiftDelay = 0.3f;
    eng::Ptr<VehicleAudio> audioTruck;
    std::vector<eng::Ptr<eng::Light>> brakeLights, reverseLights;
    eng::Ptr<eng::Transform> com;
    eng::Ptr<eng::ParticleSystem> smoke;
    float smokeSpeedLimit = 30.0f;
    float nextGearSpeed = 300.0f;

    void InitData();
    void SetState(bool isControl);
    void Move(float motor, float steer, bool hand, bool revering);
    void LightIntensity(int type, float value);
    static float CurveFactor(float factor) { return 1.0f - (1.0f - factor) * (1.0f - factor); }
    static float ULerp(float from, float to, float value) { return (1.0f - value) * from + value * to; }

    void OnUpdate() override;

private:
    eng::Routine GearChanging();
    void EngineStep();
    void Beeper();
    void Smoke();
    float GearPower() const;
    eng::WheelCollider* Wheel(size_t i) const;
    void SetEngineVolume(float v);
    bool smokeOn_ = false;
};

}  // namespace walk
