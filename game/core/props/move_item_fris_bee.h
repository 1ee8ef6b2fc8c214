// The yard's frisbee fetch (item 1): the frisbee is thrown, the pet runs
// after it, picks it up where it lies, carries it back to the item's anchor
// and drops it there.
#pragma once

#include "game/core/props/play_item.h"

namespace eng {
class GameObject;
}
class FrisBeeMove;

class MoveItemFrisBee : public PlayItem {
    PG_COMPONENT(MoveItemFrisBee, PlayItem)
public:
    eng::Ptr<FrisBeeMove> FrisMoveSet;  // taken from FrisBee before the first frame
    eng::Ptr<eng::GameObject> FrisBee;
    eng::Ptr<eng::GameObject> MouthFrisBee;
    Clip DogAudio, DogAudio2, MoveStartAudio;
    glm::vec3 SetPos{0.0f};
    bool IsFrisBeeBack = false;  // the pet carries the frisbee home
    // A frisbee the pet cannot reach (caught up high, or off the yard) is
    // taken where it is after this many seconds of chasing.
    float FetchTimeOut = 12.0f;

    // Also finds the mouth's copy, "MouthFrisBee", on the new model.
    void TakePet(PlayerAniController* pet) override;
    void StartMove() override;
    void Stop() override;
    void DelayDogAudio();
    void ShowMouseFris();
    void DelayMove();
    void ActionEnd();

    void OnStart() override;
    void OnUpdate() override;

private:
    void Catch();
    float chaseTime_ = 0;
};
