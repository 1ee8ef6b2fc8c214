// The conditions of the pet's behaviour trees: was a walk or an action
// asked for, does the pet stand idle, does it see its ball, does a timer or a
// random draw fire, how do two tree variables compare. Each answers success
// or failure on every tick.
#pragma once

#include "engine/ai/behavior_tree.h"
#include "engine/core/ptr.h"

namespace eng {
class Animator;
}
class PlayerAniController;

// In a namespace of their own: task names such as PlayerMove are also
// scene components of other parts of the game.
namespace pet_tasks {

class CanSeeObject2 final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedBool> usePhysics2D;
    eng::SharedSetting<eng::SharedTransform> targetObject;
    eng::SharedSetting<eng::SharedFloat> fieldOfViewAngle{90.0f};
    eng::SharedSetting<eng::SharedFloat> viewDistance{1000.0f};
    eng::SharedSetting<eng::SharedVector> offset;
    eng::SharedSetting<eng::SharedTransform> objectInSight;

    CanSeeObject2();
    void OnTreeStart() override;
    eng::TaskStatus OnUpdate() override;

private:
    bool Sees(eng::Transform* target) const;
    eng::Ptr<PlayerAniController> PlayerControl;
    eng::Ptr<eng::Animator> PlayerAni;
};

// Consumes an action request, holding the first one for half a second.
class IsAction final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedBool> IsActionValue;
    IsAction();
    void OnTreeStart() override;
    eng::TaskStatus OnUpdate() override;

private:
    eng::Ptr<PlayerAniController> PlayerControl;
    float time = 0;  // seconds requests have been seen, over the tree's life
};

// Consumes an action request at once (a companion's: the main pet's voice).
class IsActionTwo final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedBool> IsActionValue;
    IsActionTwo();
    void OnTreeStart() override;
    eng::TaskStatus OnUpdate() override;

private:
    eng::Ptr<PlayerAniController> PlayerControl;
};

class IsCanMove final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedBool> IsMove;
    IsCanMove();
    void OnTreeStart() override;
    eng::TaskStatus OnUpdate() override;

private:
    eng::Ptr<eng::Animator> PlayerAni;
};

class IsIdle final : public eng::BehaviorTask {
public:
    void OnTreeStart() override;
    eng::TaskStatus OnUpdate() override;

private:
    eng::Ptr<eng::Animator> PlayerAni;
};

class IsUseLaser final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedBool> IsLaser;
    IsUseLaser();
    eng::TaskStatus OnUpdate() override;
};

// Succeeds once every MaxTime seconds of ticks.
class RandomValue final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedFloat> MaxTime{5.0f};
    eng::SharedSetting<eng::SharedFloat> AddTime;
    RandomValue();
    eng::TaskStatus OnUpdate() override;
};

// Succeeds one tick in `Probability`.
class TimeControl final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedInt> Probability{5};
    TimeControl();
    eng::TaskStatus OnUpdate() override;
};

class CompareSharedFloat2 final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedFloat> variable;
    eng::SharedSetting<eng::SharedFloat> compareTo;
    eng::SharedSetting<eng::SharedBool> IsBigger;
    CompareSharedFloat2();
    eng::TaskStatus OnUpdate() override;
};

class CompareSharedInt2 final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedInt> variable;
    eng::SharedSetting<eng::SharedInt> compareTo;
    eng::SharedSetting<eng::SharedBool> IsBigger;
    CompareSharedInt2();
    eng::TaskStatus OnUpdate() override;
};

// A counter that fires and starts again: succeeds (and zeroes `variable`)
// when it reaches `compareTo`.
class CompareSharedInt3 final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedInt> variable;
    eng::SharedSetting<eng::SharedInt> compareTo;
    CompareSharedInt3();
    eng::TaskStatus OnUpdate() override;
};

}  // namespace pet_tasks
