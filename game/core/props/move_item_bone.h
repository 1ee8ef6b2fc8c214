// The yard's bone (item 2): a bone flies to the pet along a path; the pet
// either eats it and throws it away, or catches it and chews it.
#pragma once

#include <vector>

#include "game/core/props/play_item.h"

namespace eng {
class GameObject;
}

class MoveItemBone : public PlayItem {
    PG_COMPONENT(MoveItemBone, PlayItem)
public:
    eng::Ptr<eng::GameObject> Bone;       // the loose bone
    eng::Ptr<eng::GameObject> MouseBone;  // the bone held in the pet's mouth
    Clip DogAudio, DogAudio2;
    eng::Ptr<eng::Transform> BonePos;     // the bone's start pose (local)
    std::vector<glm::vec3> Path, Path2, Path3;  // world waypoints
    float MoveTime = 1.0f;
    int Rand = 0;  // the ending drawn: 0 eat and throw away, 1 chew

    // Also finds the mouth's copy, "MouseBone", on the new model.
    void TakePet(PlayerAniController* pet) override;
    void StartMove() override;
    void Stop() override;
    void OnMoveEnd();
    void ThrowAwayBone();
    void ActionEnd();

private:
    void FlyBone(const std::vector<glm::vec3>& path, float duration, void (MoveItemBone::*then)());
};
