// The bathroom: a pet that is not clean enough walks to the toilet when the
// room opens and stays there a while (clean rises, at most 60 per scene
// load); the sponge dragged over the pet leaves growing soap bubbles and
// raises clean; the shower dragged over the pet shrinks the bubbles it
// passes, which go when it is let go; touching the pet pops the full-grown
// bubbles.
//
// Leaving the room cancels the walk, the toilet stay and a stroke: the pet,
// the tools, the bubbles and the door go back, the pet is handed back (its
// move flag and voice), and the next entry starts from the clean test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/routines/routine.h"
#include "game/core/pet/pet_room_links.h"

namespace eng {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Collider;
class GameObject;
class Object;
class Transform;
}  // namespace eng
class AimClick;
class FadeIn;
class PlayerAniController;

class BathRoomControl : public eng::Component, public BathPetHolder {
    PG_COMPONENT(BathRoomControl, eng::Component)
public:
    using Clip = std::shared_ptr<eng::AudioClip>;

    // --- settings (build data; the pet's parts are rewritten by the model swap) ----
    eng::Ptr<eng::Transform> StandPos, PeePos, MoveEndPos;
    eng::Ptr<eng::Animator> PlayerAni;  // bools "Walk", "Pee"
    eng::Ptr<eng::Transform> PlayerTrans;
    eng::Ptr<PlayerAniController> PlayerAnicontrol;
    eng::Ptr<eng::Animator> ToiletDoor;  // triggers "Close", "Open"; may be empty
    eng::Ptr<eng::Transform> CameraTrans;
    eng::Ptr<eng::Camera> BathCamera;
    eng::Ptr<AimClick> AimSet;
    eng::Ptr<eng::Transform> SpongeDefaultTrans, SpongeTrans;
    eng::Ptr<eng::Collider> SpongeCollider;  // taken from the sponge when empty
    eng::Ptr<eng::GameObject> BubbleEffect;  // foam while the sponge is held
    std::vector<std::string> Bubbles;        // soap bubble templates
    eng::Ptr<eng::Transform> ShowerTrans, ShowerDefaultTrans, ShowerPunchTrans;
    eng::Ptr<eng::GameObject> WaterEffect;
    eng::Ptr<eng::AudioSource> AudioSet;
    Clip BubbleClip, WaterClip, CloseDoorClip, ToiletClip, ToiletIdleClip;
    eng::Ptr<FadeIn> FadeSet;
    float BubbleScale = 1.0f;
    float AddCleanValue = 0.01f;  // clean per frame (of 30 a second) in the toilet
    float ShowerDistance = 4.5f;
    bool IsMoveToToilet = true;
    // Where the shower head may go (world y and z).
    glm::vec2 ShowerYRange{0.8f, 3.3f};
    glm::vec2 ShowerZRange{232.0f, 235.0f};
    // Soap bubbles on the pet at once; the sponge makes no more.
    int MaxBubbles = 40;

    // --- state ----------------------------------------------------------------------------
    std::vector<eng::Ptr<eng::GameObject>> AddBubbleList;
    float AddValue = 0.0f;  // clean the toilet gave since the scene loaded
    bool IsUseSponge = false, IsUseShower = false;
    bool IsMove = false;  // on the way to the toilet
    bool IsPee = false;   // in the toilet
    glm::vec3 SetVec{0};

    static constexpr float kToiletCap = 60.0f;
    static constexpr float kFrameRate = 30.0f;  // the per-frame gains are per frame of this rate

    // Takes the controller on PlayerTrans and listens to its touches.
    void SetController();
    void HoldPet(const PetRoomModel& pet) override;
    void SetBubbleScale(float scale) override { BubbleScale = scale; }

    void MoveToToilet();
    void EndAction();
    // The pet's touch: pops the full-grown bubbles.
    void TouchPlayer(eng::Object* sender, int part);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Subscribe();
    void Unsubscribe();
    void CloseDoor();
    void ArriveAtToilet();
    eng::Routine ToiletStay();
    void SpongeOnPet(glm::vec2 screen);
    void MakeBubble(eng::Transform* on, const glm::vec3& at);
    void ShowerOver(glm::vec2 screen);
    void PickTool(glm::vec2 screen);
    void ReleaseTool();
    void RemoveWashedBubbles();
    void ClearBubbles();
    void ResetPet();
    void SetVoice(int state);
    void Play(const Clip& clip, bool loop);
    float FrameShare() const;

    eng::Ptr<PlayerAniController> listened_;  // the controller the touch handler is on
    eng::RoutineHandle stay_;
    std::vector<eng::Ptr<eng::GameObject>> washing_;  // shrinking under the shower
    float bubbleClock_ = 0.0f;
};
