// The walk's helicopter: HeliControl is the machine the HUD boards (stick,
// lift slider, water drop), HelicopterController the flight model on its
// rigid body, HeliRotorController spins a rotor, HeliLights blinks red and
// blue. The pet may get out only while it stands on the ground.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/wind_zone.h"
#include "game/walk/machines/machine_control.h"

class HelicopterController;

class HeliControl : public MachineControl {
    PG_COMPONENT(HeliControl, MachineControl)
public:
    HeliControl() { CurrentType = MachineType::Helicopter; }

    eng::Ptr<HelicopterController> MainController;
    float Horizontal = 0.0f, Vertical = 0.0f, Jump = 0.0f;
    eng::Ptr<eng::ParticleSystem> WaterParticle;
    bool ActionState = false;  // water on

    static constexpr float kWaterReach = 20.0f;

    void JoystickUpdate(float x, float y) override {
        Horizontal = x;
        Vertical = y;
    }
    void JoystickEnd() override { Horizontal = Vertical = 0.0f; }
    void PutterUpdate(float y) override { Jump = y; }
    void PutterEnd() override { Jump = 0.0f; }
    void EnterCar() override;
    void ExitCar() override;
    void EnterSpecialAction(int type) override;
    bool IsOnGround() const override;

    float GetAxis(const std::string& name) const;

    void OnUpdate() override;

private:
    void StopWater();
};

class HeliRotorController : public eng::Component {
    PG_COMPONENT(HeliRotorController, eng::Component)
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };
    static constexpr float kMaxSpeed = 800.0f;

    bool InverceRotate = false;
    Axis RotateAxis = Axis::X;
    float rotateDegree = 0.0f;
    glm::vec3 OriginalRotate{0.0f};

    float RotarSpeed() const { return _rotarSpeed; }
    void SetRotarSpeed(float v);

    void OnStart() override;
    void OnUpdate() override;

private:
    float _rotarSpeed = 0.0f;
};

class HelicopterController : public eng::Component {
    PG_COMPONENT(HelicopterController, eng::Component)
public:
    enum class InputType { Keyboard = 0, Mobile = 1 };
    // The engine force is held below this: past it the rotors are at their
    // cap and more would only fling the helicopter up.
    static constexpr float kMaxEngineForce = 20.0f;

    bool Active = false;
    eng::Ptr<eng::GameObject> Player;  // the part the cargo hangs from
    eng::Ptr<eng::AudioSource> HelicopterSound;
    eng::Ptr<eng::Rigidbody> HelicopterModel;
    eng::Ptr<HeliRotorController> MainRotorController, SubRotorController;
    InputType inputType = InputType::Keyboard;
    std::string horizontalAxis = "Horizontal", verticalAxis = "Vertical", jumpButton = "Jump";
    int GroundMaskLayer = 1;
    float TurnForce = 3.0f;
    float ForwardForce = 10.0f;
    float ForwardTiltForce = 20.0f;
    float TurnTiltForce = 30.0f;
    float HeightLimit = 100.0f;
    float turnTiltForcePercent = 1.5f;
    glm::vec2 hMove{0.0f};
    glm::vec2 hTilt{0.0f};
    float hTurn = 0.0f;
    eng::Ptr<eng::ParticleSystem> Dust;
    float Lifetime = 1.5f;
    float EffectDistance = 5.0f;
    float DustRate = 2.5f;
    eng::Ptr<eng::WindZone> Wind;  // the rotor's wind on the dust
    float WindRadius = 25.0f;
    std::vector<eng::Ptr<eng::Transform>> Weapons;  // gun positions
    std::string Bullet;                              // template made per shot
    int ammo = 0;
    bool ZeroAmmo = false;  // ammo is 0; refreshed at start and every physics step
    eng::Ptr<eng::GameObject> SetCargo, TriggerCargo, Cargo;
    bool IsOnGround = true;
    bool cargo = false;
    float Engine_Force = 0.0f;
    float distanceToGround = 0.0f;
    glm::vec3 pointToGround{0.0f};
    eng::Ptr<HeliControl> Control;

    float EngineForce() const { return _engineForce; }
    void SetEngineForce(float value);
    float DistanceToGround() const { return distanceToGround; }
    glm::vec3 PointToGround() const { return pointToGround; }
    float GetInput(const std::string& name) const;
    void Up();
    void Dn();
    // One bullet from each gun while ammo lasts; nothing on the ground.
    void Shoot();

    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter(const eng::Collision&) override { Touch(); }
    void OnCollisionStay(const eng::Collision&) override { Touch(); }
    void OnCollisionExit(const eng::Collision&) override { IsOnGround = false; }

private:
    void Touch() {
        if (distanceToGround <= 0.1f) IsOnGround = true;
    }
    void SetDust(int count, float lifetime);
    float _engineForce = 0.0f;
};

class HeliLights : public eng::Component {
    PG_COMPONENT(HeliLights, eng::Component)
public:
    std::vector<eng::Ptr<eng::GameObject>> RedLights, BlueLights;
    bool active = false;
    float time = 20.0f;
    float timer = 0.0f;

    void OnStart() override;
    void OnFixedUpdate() override;
};
