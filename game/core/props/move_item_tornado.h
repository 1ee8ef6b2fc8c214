// The yard's tornado (item 3): the player steers a tornado by touching the
// ground; the pet flees when it comes near, and a tornado that reaches the
// pet throws it up and drops it back at its anchor.
#pragma once

#include "game/core/props/yard_chase_item.h"

namespace eng {
class GameObject;
}

class MoveItemTornado : public YardChaseItem {
    PG_COMPONENT(MoveItemTornado, YardChaseItem)
public:
    MoveItemTornado() { MaxMoveTime = 40.0f; }

    eng::Ptr<eng::GameObject> Tornado;
    glm::vec3 TornadoPos{0.0f};  // local start position
    Clip DogAudio, DogAudio2, DogAudio3;  // DogAudio2 is not played
    glm::vec3 SetVec{0.0f};
    glm::vec3 MoveEnd{0.0f};      // where the pet is thrown
    bool IsMovePlayer = false;    // the tornado caught the pet: no more steps

    void StartMove() override;
    void Stop() override;
    void MoveToIdlePos() override;
    void RandomMove();
    void MovePlayer();
    void OnMoveEnd();
    void EndAction();
    void ActionEnd();

    void OnUpdate() override;

private:
    void FaceTornado();
    void ShowTornado(bool on);
};
