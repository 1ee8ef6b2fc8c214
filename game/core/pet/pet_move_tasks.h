// The pet's walking tasks for its behaviour tree: walk to the tapped ground,
// sulk at a spot and come back, run to the ball and punch it, follow a
// target at a gait chosen by a need. Each belongs to the model that carries
// the tree (its owner) and drives the owner's navigation agent and animator.
#pragma once

#include <glm/glm.hpp>

#include "engine/ai/behavior_tree.h"
#include "engine/core/ptr.h"

namespace eng {
class Animator;
class NavMeshAgent;
}  // namespace eng
class PlayerAniController;
class PlayerSoundControl;

// In a namespace of their own: task names such as PlayerMove are also
// scene components of other parts of the game.
namespace pet_tasks {

// Base of the walking tasks: the agent's speeds when a task starts, and the
// agent switched off (or, with haltAtEnd, held) when it ends.
class NavMeshAgentMovement : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedFloat> speed{10.0f};
    eng::SharedSetting<eng::SharedFloat> angularSpeed{120.0f};
    eng::Ptr<eng::NavMeshAgent> navMeshAgent;
    eng::Ptr<eng::Animator> catAni;

    NavMeshAgentMovement();
    void OnTreeStart() override;
    void OnStart() override;
    void OnEnd() override;

protected:
    // The point at the owner's height; false (and no walk, so the walk
    // counts as arrived) when the agent is not on walkable ground.
    bool GoTo(const glm::vec3& point);
    // Squared distance on the ground to the destination below `bound`. An
    // agent that can not go on (none, switched off, no path) has arrived.
    bool Arrived(float bound) const;
    bool AgentLive() const;
    bool AnimatorLive() const;
    void SetBool(const char* name, bool value);
    void SetTrigger(const char* name);
    bool haltAtEnd = false;
};

// Keeps its agent switched on at the end, only held.
class NavMeshAgentMovementTwo : public NavMeshAgentMovement {
public:
    NavMeshAgentMovementTwo() { haltAtEnd = true; }
};

// The walk to the tapped ground point, in three forms: PlayerMove,
// PlayerMoveOne (also halts on arrival) and PlayerMoveTwo (a second pet: no
// start sound, no voice-repeat change, the main pet's tapped point).
class PlayerMoveFamily : public NavMeshAgentMovement {
public:
    enum class Form { Move, One, Two };
    eng::SharedSetting<eng::SharedFloat> arriveDistance{0.1f};
    eng::SharedSetting<eng::SharedBool> IsMove;
    eng::Ptr<PlayerAniController> PlayerControl;
    eng::Ptr<PlayerSoundControl> SoundControl;

    void OnTreeStart() override;
    void OnStart() override;
    eng::TaskStatus OnUpdate() override;
    void OnEnd() override;

protected:
    explicit PlayerMoveFamily(Form f);

private:
    void PlayMoveSound();
    Form form;
    glm::vec3 TargetPoint{0.0f};
};

class PlayerMove final : public PlayerMoveFamily {
public:
    PlayerMove() : PlayerMoveFamily(Form::Move) {}
};
class PlayerMoveOne final : public PlayerMoveFamily {
public:
    PlayerMoveOne() : PlayerMoveFamily(Form::One) {}
};
class PlayerMoveTwo final : public PlayerMoveFamily {
public:
    PlayerMoveTwo() : PlayerMoveFamily(Form::Two) {}
};

// Walks to the sulking spot, plays "UnHappy" there, walks back home.
class PlayerUnHappy : public NavMeshAgentMovement {
public:
    eng::SharedSetting<eng::SharedFloat> arriveDistance{0.1f};
    eng::SharedSetting<eng::SharedVector> PlayerRotate;
    eng::SharedSetting<eng::SharedBool> IsRotate;
    eng::Ptr<PlayerAniController> PlayerControl;
    eng::Ptr<PlayerSoundControl> Control;

    PlayerUnHappy();
    void OnTreeStart() override;
    void OnStart() override;
    eng::TaskStatus OnUpdate() override;
    void OnEnd() override;

protected:
    // The builds with two pets: the pet is not put exactly home on return.
    bool snapHome = true;

private:
    bool IsArrive = false;
    bool IsBack = false;
    float MaxTime = 0;
    bool NotIdle = false;
};

// The sulk of the builds with two pets; the second dog ("Puppy_Model2")
// takes the main pet's controller from its parent's children.
class PlayerUnHappyHusky final : public PlayerUnHappy {
public:
    bool IsPlayer2 = false;
    PlayerUnHappyHusky() { snapHome = false; }
    void OnTreeStart() override;
};

// Runs to a target (by default the pet's ball); Seek2 punches it on arrival,
// UseLaser follows at a gait chosen by `Strength`.
class TargetFollowTask : public NavMeshAgentMovement {
public:
    eng::SharedSetting<eng::SharedFloat> arriveDistance{0.1f};
    eng::SharedSetting<eng::SharedTransform> targetTransform;
    eng::SharedSetting<eng::SharedVector> targetPosition;
    eng::SharedSetting<eng::SharedFloat> Strength;

    TargetFollowTask();
    eng::TaskStatus OnUpdate() override;

protected:
    void TakeBallIfEmpty();
    glm::vec3 Target() const;
    virtual void OnArrive() = 0;
    glm::vec3 prevPosition{0.0f};  // where the target was last tick
};

class Seek2 final : public TargetFollowTask {
public:
    eng::Ptr<PlayerAniController> PlayerControl;
    void OnStart() override;
    void OnEnd() override;

private:
    void OnArrive() override;
};

class UseLaser final : public TargetFollowTask {
public:
    void OnStart() override;
    void OnEnd() override;

private:
    void OnArrive() override;
    void ChooseGait();
};

}  // namespace pet_tasks
