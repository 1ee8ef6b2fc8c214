// The pet model's nervous system, one per room model: turns touches on the
// body into part reactions, swipes, strokes and (in the yard) walks to the
// tapped ground; runs the numbered actions of the action buttons; plays the
// voice clips; shuts the eyes for sleep clips; keeps the behaviour tree's
// variables up to date; turns care into small need gains; and raises the
// five events the pet's other components and the room objects listen to.
//
// Event codes:
//   MoveComplete  n action n started | -1 entering the screen | -2 ground tap
//                 or a drag began | -3 StopAction
//   TouchCall     1 head, 2 belly, 3 left foot, 4 right foot, 5 swipe left,
//                 6 swipe right, 7 second head zone, 8 second belly zone
//   ListenCall    0 listening begins, 1 ends, 2 speaking begins, 3 ends
//   MoveCall      0 ground tap (after MoveComplete -2) | -1 an action button
//                 was accepted | 1 put back to the idle anchor
//   DragEvent     1 a drag began
// IsDrag and IsMove let another component take the pet over; while either is
// set the pet ignores touches.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/ai/behavior_tree.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/events/event.h"
#include "game/core/pet/player_type.h"

namespace eng {
class Animator;
class AudioClip;
class AudioSource;
class EyeBlinkRandomizer;
class NavMeshAgent;
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace eng

class PetEyes;
class RepeatStateMachine;

class PlayerAniController : public eng::Component {
    PG_COMPONENT(PlayerAniController, eng::Component)

public:
    using PlayerType = ::PlayerType;
    // The room a pet model lives in (not the needs model's room order).
    enum class SceneType : int { OutDoor = 0, KitchenRoom = 1, LivingRoom = 2, BedRoom = 3, BathRoom = 4 };
    // (sender, name): the raising controller and the event code.
    using EventHandler = eng::Event<eng::Object*, int>;
    using Clip = std::shared_ptr<eng::AudioClip>;

    PlayerAniController();
    ~PlayerAniController() override;

    // --- settings (build data) ---------------------------------------------------
    PlayerType CurrentPlayerType = PlayerType::Puppy;
    SceneType CurrentScene = SceneType::OutDoor;
    eng::Ptr<PetEyes> EyeSet;                // may be empty
    std::vector<Clip> BigActions;            // entry n - 1: the voice of action n
    // 0 head, 1 belly, 2 left foot, 3 right foot, 4 swipe left, 5 swipe right,
    // 6 entering the screen, 7 second head zone, 8 second belly zone.
    std::vector<Clip> TouchActions;
    eng::Ptr<eng::AudioSource> AudioSet;     // the pet's voice
    eng::Ptr<eng::SkinnedMeshRenderer> BlendShapes;
    eng::Ptr<eng::Transform> PlayerPos;      // the idle anchor
    eng::Ptr<eng::Animator> playerAni;       // taken from the object when empty
    eng::Ptr<RepeatStateMachine> repeatSet;  // taken from the object
    eng::Ptr<eng::BehaviorTree> PlayerTree;  // taken from the object; may be absent
    glm::vec3 ClickPoint{0.0f};              // the last tapped ground point
    eng::Ptr<eng::ParticleSystem> ClickParticle;  // else the one of "ClickCircle"
    bool IsDrag = false;
    eng::Ptr<eng::Transform> HeadPos;
    glm::vec3 EffectOffset{0.0f};
    eng::Ptr<eng::GameObject> ClickHeadEffect;  // may be empty: no head star
    int ClickHeadNumber = 0;
    float BeforeTime = 0;
    eng::Ptr<eng::GameObject> SlipBodyEffect;   // may be empty: no strokes
    eng::Ptr<eng::ParticleSystem> SlipBodyPar;
    bool IsMove = false;
    eng::Ptr<eng::GameObject> Ball;             // may be empty

    // --- events ------------------------------------------------------------------------
    EventHandler MoveComplete;
    EventHandler TouchCall;
    EventHandler ListenCall;
    EventHandler MoveCall;
    EventHandler DragEvent;

    // --- operations ----------------------------------------------------------------------
    // The action buttons' entry: the action number as decimal text, "1" to "5".
    void ClickAniButton(std::string name);
    // The reaction to part 1..8 (numbered as TouchCall).
    void ClickPartsAni(int type);
    // Plays on the voice. Nothing for an empty clip, nor (without Repeat) when
    // the voice already plays that clip; oneShot layers it over what plays.
    void PlayAudio(const Clip& clip, bool Repeat, bool oneShot);
    void ResetPlayerIdlePos();
    void ResetPlayerStartPos();
    void EnterSleep();
    void ExitSleep();
    void EnterSceneEnd();
    eng::Routine EnterScreen();
    // The voice is silent and the pet shows a state tagged "Idle" or "Talk".
    bool IsCanSpeak() const;
    void SetSpeakState(bool IsTalk);
    void SetListenState(bool IsListen);
    void SetDragState(bool state);
    void StopAction();
    void IkCall();
    void AddPlayerStateValue(float _state_value);
    void ResetBall();
    void HideBall();
    // Mirrors a saved need into the tree (-1: all three).
    void ChangePlayerState(int State);

    // Timers, by name.
    void ClickHeadDelay();
    void ResetPlayerAfterSleep();

    // The closed-eyes blend shape of a kind, or -1.
    static int ClosedEyesShape(PlayerType kind);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool Is(PlayerType k) const { return CurrentPlayerType == k; }
    bool HasTree() const;
    void SetTreeBool(eng::SharedBool* v, bool value);
    void SetTreeFloat(eng::SharedFloat* v, float value);
    void SetVoiceRepeat(int state);
    int VoiceRepeatState() const;
    void CheckSlipBody();
    void CheckTouchBody();
    void SetParticleEmission(float speed);
    void StartAction(int n);
    void HideHeadEffect();
    Clip TouchClip(int part) const;
    bool CurrentTagged(const char* tag) const;
    bool GoingToTagged(const char* tag) const;
    std::string CurrentStateName() const;

    glm::vec3 startPosition{0.0f};
    glm::quat startRatate{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 TouchBegin{0.0f};
    float TouchTime = 0;
    float MaxTouchTime = 0.5f;
    bool isCanClick = true;
    eng::Ptr<eng::NavMeshAgent> PlayerAgent;
    eng::Ptr<eng::EyeBlinkRandomizer> RandomEyeSet;
    eng::SharedFloat* PlayerStrength = nullptr;
    eng::SharedFloat* PlayerEnergy = nullptr;
    eng::SharedFloat* PlayerHappy = nullptr;
    eng::SharedBool* PlayerMove = nullptr;
    eng::SharedBool* PlayerAction = nullptr;
    float BeginTime = 0;
    int EmiCount = 3;
    int BigActionNumber = -1;
    glm::vec2 lastPointer_{0.0f};  // the pointer's place last frame, for its movement
    glm::vec2 pointerDelta_{0.0f};
    bool subscribed_ = false;
};
