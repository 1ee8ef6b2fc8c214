// The pet's idles. PlayerIdleControl answers the idle clips' animation event
// IdleCallBack: per pet kind it draws the next idle variant into the
// animator's int "IdleType" or plays an idle sound. RandomBehavior, attached
// to the idle sub-machine of the animation graph, draws "IdleType" each time
// the animator enters it. DragonIdleEffect gives the dragon's idles their
// thunder and fire ball.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/state_behaviour.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "game/core/pet/player_type.h"

namespace eng {
class Animator;
class AudioClip;
class AudioSource;
class ParticleSystem;
class Transform;
}  // namespace eng
class PlayerAniController;
class RepeatStateMachine;

class PlayerIdleControl : public eng::Component {
    PG_COMPONENT(PlayerIdleControl, eng::Component)
public:
    using Clip = std::shared_ptr<eng::AudioClip>;

    eng::Ptr<RepeatStateMachine> Repeat;  // may be empty
    eng::Ptr<eng::Animator> PlayerAnimator;
    eng::Ptr<eng::AudioSource> AudioSet;
    Clip Idle2;
    std::vector<Clip> IdleClip;  // entries 0 and 1
    int IdleLength = 3;
    PlayerType CurrentType = PlayerType::Puppy;

    // The idle clips' event; IdleType is the parameter set on the clip.
    void IdleCallBack(int IdleType);

private:
    void SetIdleType(int v);
    void PlayAction();
    void PlayClip(const Clip& clip);
};

// "IdleType" = a draw from 0 to Range + 1 when below Range, else 0.
class RandomBehavior : public eng::StateMachineBehaviour {
public:
    // Far above the idle clips a pet has; the graph's value is held to it.
    static constexpr int kMaxRange = 1000;
    int Range = 0;
    void OnLoad(const eng::BehaviourSettings& s) override;
    void OnStateMachineEnter(eng::Animator& animator, int stateMachinePathHash) override;
};

class DragonIdleEffect : public eng::Component {
    PG_COMPONENT(DragonIdleEffect, eng::Component)
public:
    using Clip = std::shared_ptr<eng::AudioClip>;

    eng::Ptr<eng::ParticleSystem> ThunderEffect;
    eng::Ptr<eng::Transform> FirePos;
    std::string FireBall;  // template path of the fire ball
    eng::Ptr<PlayerAniController> PlayerControl;
    Clip ThunderClip;
    Clip FireClip;

    void IdleThunder();
    void IdleFire();
};
