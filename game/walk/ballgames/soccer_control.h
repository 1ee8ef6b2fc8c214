// The soccer pitch: SoccerControl fades the pet in at a start point and out
// to an exit point, and switches the computer players on while the pet
// plays; SoccerAI is one computer player that chases the ball within its
// radius, kicks it when it reaches it, and walks home when it strays.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Animator;
class AudioClip;
class GameObject;
class NavMeshAgent;
class ParticleSystem;
class Transform;
}  // namespace eng

class BallControl;

class SoccerAI : public eng::Component {
    PG_COMPONENT(SoccerAI, eng::Component)
public:
    enum class AIState { Idle = 0, MoveToBall = 1, MoveBack = 2 };

    eng::Ptr<eng::Transform> IdlePos;
    eng::Ptr<eng::Transform> TargetPos;
    eng::Ptr<BallControl> BallSet;
    eng::Ptr<eng::NavMeshAgent> Agent;
    eng::Ptr<eng::Animator> Ani;
    float FollowTargetDis = 5.0f;
    float KickBallDis = 0.5f;
    float BackIdleDis = 2.0f;
    AIState CurrentState = AIState::Idle;

    void OnUpdate() override;

private:
    void EnterIdle();
    void EnterMoveToBall();
    void EnterMoveBack();
    void Kick();
    void Run(bool moving);
};

class SoccerControl : public eng::Component {
    PG_COMPONENT(SoccerControl, eng::Component)
public:
    static constexpr float kFadeSeconds = 2.0f;

    eng::Ptr<eng::Transform> PlayerExitPos, PlayerPos;
    std::vector<eng::Ptr<SoccerAI>> AIPlayers;
    std::vector<eng::Ptr<eng::Animator>> PlayerAnis;
    eng::Ptr<eng::ParticleSystem> Parti;
    eng::Ptr<eng::GameObject> Effect1, Effect2;
    std::shared_ptr<eng::AudioClip> EffectClip;
    eng::Ptr<eng::Transform> Player;
    bool IsExit = false;

    void ExitSoccer();
    void DelaySet();
    void DelayAI();
    bool IsPlaying() const { return playing_; }

    void OnTriggerEnter(eng::Collider* other) override;
    void OnDestroy() override;

private:
    void Fade();
    bool playing_ = false;
};
