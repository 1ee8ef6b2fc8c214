#include "game/bubble/board/model/board_grid.h"

#include "engine/core/game_object.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/model/game_state.h"

namespace bubble {

std::vector<Bubble*> BubbleGrid::Raw(const std::vector<eng::Ptr<Bubble>>& in) {
    std::vector<Bubble*> out;
    out.reserve(in.size());
    for (const auto& p : in)
        if (p) out.push_back(p.get());
    return out;
}

void BubbleGrid::BullShake(Index docked, const LBRect&) { Shake(_grids.ShakePlan(docked, false)); }
void BubbleGrid::BullShakeRotate(Index docked, const LBRect&) { Shake(_grids.ShakePlan(docked, true)); }

void BubbleGrid::Shake(const std::vector<ShakeStep>& plan) {
    // PENDING(tween): for each step, a bubble at scale 1.08 (and mayDip)
    // dips to 1 in 0.2 s and back after 0.2 s (in-out sine); then it moves in
    // local space by (push, up) over duration (out-quad) and back to where it
    // was over the same duration after that delay (out-back).
    (void)plan;
}

void BubbleGrid::Reset() {
    _grids.Reset(G::rows + 1, G::cols);
    for (const char* tag : {"ball", "poolBall"})
        for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag(tag)) eng::Destroy(go);
    // PENDING(object pool): also destroy every object the pool "poolBall"
    // has handed out.
    if (CommonDataBubble::current_game_type == BubbleGameType::RotatingMonster)
        if (eng::GameObject* centre = eng::GameObject::Find("naodai"))
            if (eng::Transform* parent = centre->transform()->parent()) eng::Destroy(parent->gameObject());
}

}  // namespace bubble
