// MachineControl: the base of every machine the pet can get into in the
// walk scene. The HUD and the stick router call its hooks, all empty here;
// the car, the work machines, the fire truck and the helicopter fill in what
// they need. The queries below let the HUD ask about a car's damage, siren
// and flight without knowing the machine's own parts.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/ui/sprite.h"

namespace eng {
class Transform;
}

class MachineControl : public eng::Component {
    PG_COMPONENT(MachineControl, eng::Component)
public:
    enum class MachineType { CommonCar = 0, Helicopter = 1, SpecialCar = 2 };
    enum class MachineGetType { Free = 0, Video = 1, Coin = 2 };

    // --- settings (build data) ---------------------------------------------------
    MachineType CurrentType = MachineType::CommonCar;
    MachineGetType CurrentGetType = MachineGetType::Free;
    std::string SaveName;  // the saved key of its ad unlock
    bool HaveMachineMode = false;
    eng::SpritePtr EnterMachineSprite;
    // Where the pet sits while driving, and where it steps out.
    eng::Ptr<eng::Transform> SeatPoint;
    eng::Ptr<eng::Transform> ExitPoint;
    // Work mode: the stick panels it shows, its special action, and whether
    // its work parts go back to rest when it ends.
    std::vector<std::string> JoyStickNames;
    bool HaveSpecialAction = false;
    bool SpecialActionMode = false;
    bool HaveResetMachine = true;
    bool IsResetMachine = false;
    bool InMachineMode = false;  // set by the driving input
    eng::Ptr<eng::Transform> Twist;  // the turning part, when it has one
    // Follow-camera offsets while driving, and in work mode.
    glm::vec3 CamFollowOffset{0.0f}, CamTrackedOffset{0.0f};
    glm::vec3 CamFollowOffset2{0.0f}, CamTrackedOffset2{0.0f};

    // --- hooks -------------------------------------------------------------------------
    virtual void EnterCar() {}
    virtual void ExitCar() {}
    virtual void HornOn() {}
    virtual void HornOff() {}
    virtual void JoystickUpdate(float /*x*/, float /*y*/) {}
    virtual void JoystickEnd() {}
    virtual void PutterUpdate(float /*y*/) {}
    virtual void PutterEnd() {}
    virtual void Joystick2Update(float /*x*/, float /*y*/) {}
    virtual void Joystick2End() {}
    virtual void EnterMachine() {}
    virtual void ExitMachine() {}
    virtual void EnterSpecialAction(int /*type*/) {}
    virtual void ExitSpecialAction(int /*type*/) {}

    // --- what the HUD asks of a car (defaults: its MeshDeformer and
    // VehicleDamageEffect, when it has them) ------------------------------------------------
    virtual bool HasDamageEffect() const;
    virtual bool IsOnFire() const;
    virtual void SetDeformerEnabled(bool on);
    virtual void ResetDeformation();
    virtual void SetControllerEnabled(bool /*on*/) {}
    virtual bool HasSirenSound() const { return false; }
    virtual bool IsPlaySirenSound() const { return false; }
    virtual void SetSirenPlaying(bool /*on*/) {}
    // A helicopter may be left only on the ground.
    virtual bool IsOnGround() const { return true; }

    // Where the pet steps out: the exit point, else two units to the machine's left.
    glm::vec3 ExitPosition() const;
};

// A machine's trigger volume: tells the HUD when the pet (tag "Player", not
// in a car) comes within reach and when it leaves.
class MachineEnterVolume : public eng::Component {
    PG_COMPONENT(MachineEnterVolume, eng::Component)
public:
    eng::Ptr<MachineControl> Machine;

    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
};
