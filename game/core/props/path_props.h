// The action props that move the pet along a scene path: during an action
// (MoveBird, MoveCatThree) and when the pet enters the room (the bird's,
// cat's and unicorn's entrances). Paths run on a Catmull-Rom curve in full
// 3D with the pet looking a little ahead along it.
#pragma once

#include "engine/core/ptr.h"
#include "game/core/props/action_prop.h"

class PlayerExpressCat;

// The pet flies or runs Path during its action. A walk, a grab or a room
// entry stops it where it is; another action or a drag stops it too, the
// former putting the pet back at its idle anchor.
class PathActionProp : public ActionProp {
    PG_COMPONENT(PathActionProp, ActionProp)
public:
    eng::Ptr<PathPoints> Path;
    float MoveTime = 10;

    void HandleMoveComplete(eng::Object* sender, int code) override;
    void OnDrag(eng::Object* sender, int code) override;
    // The end of the path: idle again at the anchor.
    void HideChildItem() override;

protected:
    PathActionProp();

private:
    void Halt();
};

class MoveBird : public PathActionProp {
    PG_COMPONENT(MoveBird, PathActionProp)
};

class MoveCatThree : public PathActionProp {
    PG_COMPONENT(MoveCatThree, PathActionProp)
};

// An entrance: on each room entry (-1) the pet runs Path from where it is;
// at the end it stands upright at its idle anchor and its behaviour tree
// runs again.
class EntrancePathProp : public ActionProp {
    PG_COMPONENT(EntrancePathProp, ActionProp)
public:
    eng::Ptr<PathPoints> Path;
    float MoveTime = 10;

    void HandleMoveComplete(eng::Object* sender, int code) override;
    void HideChildItem() override;
    void OnDisable() override;

protected:
    EntrancePathProp() = default;
    // The pet only turns about the vertical axis on the way.
    bool uprightOnPath_ = false;
};

class MoveBirdPrologue : public EntrancePathProp {
    PG_COMPONENT(MoveBirdPrologue, EntrancePathProp)
public:
    MoveBirdPrologue();
};

// The cat's entrance; the controller hands it the entry code itself when
// nothing listens yet. The end also resets the cat's face.
class MoveCatPrologue : public EntrancePathProp {
    PG_COMPONENT(MoveCatPrologue, EntrancePathProp)
public:
    MoveCatPrologue();
    eng::Ptr<PlayerExpressCat> CatExpressSet;
    void HideChildItem() override;
};

// The unicorn's entrance: the pet starts at StartPos, runs Path after
// 0.1 s and ends MoveTime seconds later (a timer, not the path's end). A
// unicorn holds its "Prologue" pose meanwhile; other kinds go idle at the end.
class MoveUnicornPrologue : public ActionProp {
    PG_COMPONENT(MoveUnicornPrologue, ActionProp)
public:
    MoveUnicornPrologue();
    eng::Ptr<PathPoints> Path;
    float MoveTime = 10;
    eng::Ptr<eng::Transform> StartPos;

    void HandleMoveComplete(eng::Object* sender, int code) override;
    void ResetPlayerStartPos();
    void DelayMove();
    void HideChildItem() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsUnicorn() const;
};
