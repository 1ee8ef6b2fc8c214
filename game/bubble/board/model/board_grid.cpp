/*
 * Moves the scene's bubbles to match what the cell grid works out, and clears both together. A
 * shake asks the grid for a plan of steps from the docked cell and turns each step into tweens on
 * that cell's bubble. A reset empties the cells and then destroys the bubble objects, found by tag
 * and through the pool.
 */
#include "game/bubble/board/model/board_grid.h"

#include "engine/core/game_object.h"
#include "engine/rig/object_pool.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/model/game_state.h"

namespace bubble {

// Empty handles are skipped, so the result can be shorter than the input and its indices need not
// match.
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
    constexpr float kDipScale = 1.08f;
    constexpr float kDipTime = 0.2f;
    for (const ShakeStep& step : plan) {
        Bubble* b = Get(step.cell);
        if (!b) continue;
        eng::Transform* t = b->transform();
        const glm::vec3 scale = t->localScale();
        // The comparison is exact, so only a bubble resting at precisely 1.08 dips to 1 and
        // returns, taking 0.4 s in all.
        if (step.mayDip && scale.x == kDipScale && scale.y == kDipScale) {
            eng::tween::NewSequence(t)
                .Append(eng::tween::Scale(t, 1.0f, kDipTime).SetEase(eng::Ease::InOutSine))
                .Append(eng::tween::Scale(t, glm::vec3(kDipScale, kDipScale, 1.0f), kDipTime)
                            .SetEase(eng::Ease::InOutSine));
        }
        const glm::vec3 at = t->localPosition();
        // The bubble is pushed out and brought back to where it stood: from (40, -60), a push of 3
        // and an up of 2 lead to (43, -58) and back, each way lasting the step's duration. Both
        // ends put z at 0.
        SetPoint = glm::vec3(at.x + step.push, at.y + step.up, 0.0f);
        SetShark = glm::vec3(at.x, at.y, 0.0f);
        eng::tween::NewSequence(t)
            .Append(eng::tween::LocalMove(t, SetPoint, step.duration).SetEase(eng::Ease::OutQuad))
            .Append(eng::tween::LocalMove(t, SetShark, step.duration).SetEase(eng::Ease::OutBack));
    }
}

void BubbleGrid::Reset() {
    _grids.Reset(G::rows + 1, G::cols);
    for (const char* tag : {"ball", "poolBall"})
        for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag(tag)) eng::Destroy(go);
    // Bubbles the pool has handed out are destroyed as well, whatever tag they carry.
    if (eng::ObjectPool* pool = eng::ObjectPool::Find(Bubble::kPoolName))
        for (eng::GameObject* go : pool->Spawned()) eng::Destroy(go);
    // Depends on the game type at the moment of the call. The centre is removed through its
    // parent, which takes everything beneath it along.
    if (CommonDataBubble::current_game_type == BubbleGameType::RotatingMonster)
        if (eng::GameObject* centre = eng::GameObject::Find("naodai"))
            if (eng::Transform* parent = centre->transform()->parent()) eng::Destroy(parent->gameObject());
}

}  // namespace bubble
