// The second animal of the two-animal builds, beside the main pet: it has no
// touch handling of its own and mirrors the main pet's controller. It plays
// an action when the pet plays one, reacts to the same body-part touches,
// listens and speaks along with the voice repeat, and walks or acts through
// its own behaviour tree when the pet is sent walking or given an action.
// ChickPlayer is the chick of the puppy-and-chick builds, HuskyPlayer the
// second dog of the husky builds; they differ in the touches they answer and
// in where they are put back.
#pragma once

#include "engine/ai/behavior_tree.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Animator;
class Object;
}  // namespace eng
class PlayerAniController;

class CompanionPlayer : public eng::Component {
    PG_COMPONENT(CompanionPlayer, eng::Component)
public:
    // The main pet's controller: the one beside it in its room when empty.
    eng::Ptr<PlayerAniController> playerControl;
    eng::Ptr<eng::Animator> PlayerAni;
    eng::Ptr<eng::BehaviorTree> PlayerTree;

    // The end of the entering animation: the companion's own tree starts.
    void EnterSceneEnd();

    void HandleMoveComplete(eng::Object* sender, int name);
    void HandleTouchCall(eng::Object* sender, int name);
    void HandleListenCall(eng::Object* sender, int name);
    void HandleMoveCall(eng::Object* sender, int name);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

protected:
    virtual int lastTouchPart() const = 0;
    virtual void PutBack() = 0;

private:
    eng::SharedBool* PlayerMove = nullptr;    // "IsCanMove"
    eng::SharedBool* PlayerAction = nullptr;  // "IsAction"
    bool subscribed_ = false;
};

class ChickPlayer final : public CompanionPlayer {
    PG_COMPONENT(ChickPlayer, CompanionPlayer)
protected:
    int lastTouchPart() const override { return 8; }
    void PutBack() override;  // to its own place beside the pet
};

class HuskyPlayer final : public CompanionPlayer {
    PG_COMPONENT(HuskyPlayer, CompanionPlayer)
protected:
    int lastTouchPart() const override { return 7; }
    void PutBack() override;  // to the main pet's idle anchor
};

// The chick's extra eye layer (animator layer 1): off whenever the pet does
// something; the chick's own clips turn it on again through RotateState(0).
class ChickEyes final : public eng::Component {
    PG_COMPONENT(ChickEyes, eng::Component)
public:
    eng::Ptr<PlayerAniController> playerControl;
    eng::Ptr<eng::Animator> PlayerAni;

    void RotateState(int type);
    void HandlePetEvent(eng::Object* sender, int name);

    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};
