// Tap-to-look in the bathroom: a tap on a wall, the floor, the door or the
// toilet plays its sound and makes the pet look there (its aim solver
// follows this object, which moves to the tapped point and back to the
// pet's pin). Taps are ignored during the walk, the toilet stay and a
// sponge or shower stroke.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "game/core/pet/pet_room_links.h"

namespace eng {
class AimIK;
class AudioClip;
class AudioSource;
class Transform;
}  // namespace eng
class BathRoomControl;
class PlayerAniController;

class AimClick : public eng::Component, public PetModelHolder {
    PG_COMPONENT(AimClick, eng::Component)
public:
    using Clip = std::shared_ptr<eng::AudioClip>;

    // --- settings (build data; the pet's parts are rewritten by the model swap) ----
    eng::Ptr<BathRoomControl> BathControl;
    eng::Ptr<PlayerAniController> PlayerAniControl;
    eng::Ptr<eng::AimIK> aimIK;
    eng::Ptr<eng::Transform> pin;  // "PunchPin" of the pet model
    eng::Ptr<eng::AudioSource> AudioSet;
    Clip ClickWallClip, ClickToiletClip, ClickDoorClip, ClickFloorClip;
    float DelayBackTime = 0.3f;
    // Where a look may go (world y and z).
    glm::vec2 TargetYRange{0.5f, 2.6f};
    glm::vec2 TargetZRange{232.0f, 235.0f};

    // --- state --------------------------------------------------------------------------
    glm::vec3 TargetPos{0};
    float AimTime = 0.0f;
    bool IsBack = false;
    bool IsAim = false;

    void MoveBack() { IsBack = true; }
    void HoldPet(const PetRoomModel& pet) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Press(glm::vec2 screen);
    void SetSolver(bool on);
};
