// The pet's behaviour-tree actions that do not walk: play an action while a
// need stays low, kick the ball, and the small utilities the trees use.
#pragma once

#include "engine/ai/behavior_tree.h"
#include "engine/core/ptr.h"

namespace eng {
class Animator;
class Rigidbody;
class Transform;
}  // namespace eng
class PlayerAniController;
class PlayerSoundControl;

// In a namespace of their own: task names such as PlayerMove are also
// scene components of other parts of the game.
namespace pet_tasks {

// Plays the animator parameter `paramaterName` (a bool, or a trigger) while
// the need `StateVariable` stays at or below 30, at most `MaxAniTime` seconds.
class PlayerStateAction final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedFloat> StateVariable;
    eng::SharedSetting<eng::SharedBool> IsBoolParater;
    eng::SharedSetting<eng::SharedBool> IsAutoEnd;
    eng::SharedSetting<eng::SharedString> paramaterName;
    eng::SharedSetting<eng::SharedFloat> MaxAniTime{5.0f};
    float ActionTime = 0;

    PlayerStateAction();
    void OnStart() override;
    eng::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    eng::Ptr<eng::Animator> animator;
    float DelayTime = 0;
    bool NotIdle = false;
};

// Kicks the ball: pushes it away from the pet with `force`.
class AddForce2 final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedObject> targetObj;
    eng::SharedSetting<eng::SharedVector> force;
    // "Force" (continuous, the default), "Acceleration", "Impulse" or "VelocityChange".
    eng::SharedSetting<eng::SharedString> forceMode{"Force"};

    AddForce2();
    void OnTreeStart() override;
    void OnStart() override;
    eng::TaskStatus OnUpdate() override;

private:
    eng::Ptr<eng::Rigidbody> rigidbody;
    eng::Ptr<PlayerAniController> PlayerControl;
    eng::Ptr<PlayerSoundControl> SoundControl;
    bool aimsAtBall_ = false;  // the target is the pet's own ball: aim anew each kick
};

class SetBoolParameter2 final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedString> paramaterName;
    eng::SharedSetting<eng::SharedBool> boolValue;
    SetBoolParameter2();
    void OnStart() override;
    eng::TaskStatus OnUpdate() override;

private:
    eng::Ptr<eng::Animator> animator;
};

class FindChild final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedObject> targetObj;
    eng::SharedSetting<eng::SharedString> transformName;
    eng::SharedSetting<eng::SharedTransform> storeValue;
    FindChild();
    void OnStart() override;
    eng::TaskStatus OnUpdate() override;

private:
    eng::Ptr<eng::Transform> targetTransform;
    eng::Ptr<eng::GameObject> prevGameObject;
};

class ChangeSharedFloat final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedFloat> targetValue;
    eng::SharedSetting<eng::SharedFloat> targetVariable;
    ChangeSharedFloat();
    eng::TaskStatus OnUpdate() override;
};

class ChangeSharedInt final : public eng::BehaviorTask {
public:
    eng::SharedSetting<eng::SharedInt> targetValue;
    eng::SharedSetting<eng::SharedInt> targetVariable;
    ChangeSharedInt();
    eng::TaskStatus OnUpdate() override;
};

}  // namespace pet_tasks
