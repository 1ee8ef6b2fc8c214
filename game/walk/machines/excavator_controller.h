// ExcavatorController: the excavator, on the ready-made vehicle. It is in
// its work mode from the moment the pet sits down: stick 0 moves the stick
// and bucket and turns the turntable, the lever moves the boom. Short
// probes ahead of the arm, the turntable and the bucket's mouth stop a
// movement that would run into something. It stands kinematic, wheels off,
// until the pet comes near.
#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/ptr.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/vehicle.h"
#include "engine/render/particle_system.h"
#include "game/walk/machines/machine_control.h"

class ExcavatorController : public MachineControl {
    PG_COMPONENT(ExcavatorController, MachineControl)
public:
    static constexpr float kProbeLength = 0.2f;

    eng::Ptr<eng::Animator> AniSet;
    eng::Ptr<eng::Vehicle> Vehic;
    std::vector<eng::VehicleWheel*> wcs;  // found at start
    eng::Ptr<eng::Rigidbody> rb;
    eng::Ptr<eng::ParticleSystem> DirtSystem;
    std::vector<eng::Ptr<eng::Transform>> RayTrans;        // 6: the arm; 0 and 1 also guard turning
    std::vector<eng::Ptr<eng::Transform>> RotateRayTrans;  // 6: 0-2 turning right, 3-5 left
    std::vector<eng::Ptr<eng::Transform>> DirtRayTrans;    // 4: the bucket's mouth
    float StickBucket = 0.0f;
    float DirtValue = 0.0f;
    glm::vec3 TwistVecSet{0.0f};
    float BoomValue = 0.0f;

    void JoystickUpdate(float x, float y) override;
    void PutterUpdate(float value) override { BoomChanged(value); }
    void EnterMachine() override {}
    void HornOn() override;
    void HornOff() override;

    void StickBucketChanged(float value);
    void TwistChanged(float value);
    void BoomChanged(float value);
    void SetDirt(bool add);
    bool CanAddDity() const;
    bool CanRotateRight() const;
    bool CanRotateLeft() const;
    bool CanBoomDown() const;

    // The pet within reach readies it; gone again, it parks.
    void Wake();
    void Park();

    void OnStart() override;
    void OnUpdate() override;
};

// The excavator's trigger volume.
class ExcavatorReach : public eng::Component {
    PG_COMPONENT(ExcavatorReach, eng::Component)
public:
    eng::Ptr<ExcavatorController> Excavator;

    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
};
