// The action props that show an item, play a clip or place the pet while the
// pet performs one numbered action. Each starts on its own code
// (CurrentAniType) while idle, ignores its own code while running, and ends
// on its timer or on another code of the pet (see each class).
#pragma once

#include <memory>
#include <string>

#include "game/core/props/action_prop.h"

namespace eng {
class AudioClip;
}

// Shows ChildItem for a while. Re-entering the room (-1) while running hides
// it; any other code while the item shows hides it too.
class ShowItemProp : public ActionProp {
    PG_COMPONENT(ShowItemProp, ActionProp)
public:
    eng::Ptr<eng::GameObject> ChildItem;

    void HandleMoveComplete(eng::Object* sender, int code) override;
    // The end: hides the item.
    void HideChildItem() override;

protected:
    ShowItemProp();
    virtual float ShowSeconds() const = 0;
    // Runs right after the item is shown.
    virtual void OnShown() {}
    void Stop(bool resetPet);
    // Another action also puts the pet back at its idle anchor.
    bool resetsPetOnStop_ = false;
};

// Shows the apple for 10 seconds.
class MoveApple : public ShowItemProp {
    PG_COMPONENT(MoveApple, ShowItemProp)
protected:
    float ShowSeconds() const override { return 10; }
};

// ShowItemProp for MoveTime seconds.
class TimedShowItemProp : public ShowItemProp {
    PG_COMPONENT(TimedShowItemProp, ShowItemProp)
public:
    float MoveTime = 10;

protected:
    float ShowSeconds() const override { return MoveTime; }
};

class MoveBanana : public TimedShowItemProp {
    PG_COMPONENT(MoveBanana, TimedShowItemProp)
};

class MoveItems : public TimedShowItemProp {
    PG_COMPONENT(MoveItems, TimedShowItemProp)
};

// Also puts the pet at its idle anchor 0.3 s after the balls show.
class MoveSmallBalls : public TimedShowItemProp {
    PG_COMPONENT(MoveSmallBalls, TimedShowItemProp)
public:
    void InvokePlayerPos();

protected:
    void OnShown() override;
};

// The pet stands at ResetPos beside the cheese (again 0.1 s later, after
// the action's first pose) and goes back to its idle anchor at the end or
// when another action starts.
class MoveCheese : public TimedShowItemProp {
    PG_COMPONENT(MoveCheese, TimedShowItemProp)
public:
    MoveCheese();
    eng::Ptr<eng::Transform> ResetPos;
    void InvokePlayerPos();
    void HideChildItem() override;

protected:
    void OnShown() override;
};

// Shows ChildItem DelayTime seconds after the action starts, for MoveTime
// seconds. Any other code stops it, so a stop during the delay never shows it.
class MoveRain : public ActionProp {
    PG_COMPONENT(MoveRain, ActionProp)
public:
    MoveRain();
    eng::Ptr<eng::GameObject> ChildItem;
    float MoveTime = 10;
    float DelayTime = 10;

    void HandleMoveComplete(eng::Object* sender, int code) override;
    void DelayShow();
    void HideChildItem() override;

private:
    void Stop();
};

// Shows a mirror while the action runs: a fresh copy of MirrorTemplate,
// made a child of the prop at ChildItem's world pose (ChildItem marks where
// the mirror stands and stays hidden), destroyed at the end or when any
// other code arrives. Each appearance builds a new mirror.
class MoveMirror : public ActionProp {
    PG_COMPONENT(MoveMirror, ActionProp)
public:
    MoveMirror();
    eng::Ptr<eng::GameObject> ChildItem;
    std::string MirrorTemplate;
    float MoveTime = 10;
    eng::Ptr<eng::GameObject> Mirror;  // the copy, owned by the prop

    void HandleMoveComplete(eng::Object* sender, int code) override;
    void HideChildItem() override;

private:
    void DestroyMirror();
};

// Plays Clip on the pet's voice MoveTime seconds after the action starts.
class MoveItemAudio : public ActionProp {
    PG_COMPONENT(MoveItemAudio, ActionProp)
public:
    MoveItemAudio();
    std::shared_ptr<eng::AudioClip> Clip;
    float MoveTime = 10;

    void HandleMoveComplete(eng::Object* sender, int code) override;
    void PlayAudio();
};

// Holds the action MoveTime seconds, then puts the pet back at its idle anchor.
class MovePlayer : public ActionProp {
    PG_COMPONENT(MovePlayer, ActionProp)
public:
    MovePlayer();
    float MoveTime = 10;

    void HandleMoveComplete(eng::Object* sender, int code) override;
    void HideChildItem() override;
};

// Puts the pet at its idle anchor when the action starts; keeps no state.
class MovePos : public ActionProp {
    PG_COMPONENT(MovePos, ActionProp)
public:
    MovePos();
    void HandleMoveComplete(eng::Object* sender, int code) override;
};
