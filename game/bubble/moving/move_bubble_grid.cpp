/*
 * Resets a moving board's cells, lists the plain colour bubbles near its lower edge, and shakes
 * the bubbles around a docked shot. Both lists walk upward from the lowest occupied row, or from
 * the last row of the grid when the whole board counts. The two shake entries share one routine,
 * which tweens the bubbles' local transforms and leaves the cells unchanged.
 */
#include "game/bubble/moving/move_bubble_grid.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/model/game_state.h"

namespace bubble {

namespace {
bool Plain(const Bubble* b) { return b && ToInt(b->type()) >= 1 && ToInt(b->type()) <= maxNormalColorType; }
}  // namespace

void MoveBubbleGrid::ResetBox() {
    _grid.Reset(G::moverows, G::movecols);
    // The tag search covers the whole scene, not just this board's children.
    if (CommonDataBubble::current_game_addType == BubbleAddType::HangingNet)
        for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag("moveball")) eng::Destroy(go);
}

std::vector<BubbleType> MoveBubbleGrid::GetAllUniqueTypes() const {
    std::vector<BubbleType> out;
    const int maxRow = MaxRow();
    const bool block = CommonDataBubble::current_game_addType == BubbleAddType::RotatingBlock;
    const int from = block ? rows() - 1 : maxRow;
    // With lowest row 9 this scans rows 9 to 6. On an empty net MaxRow is negative, so the loop
    // does not start.
    const int to = block ? 0 : std::max(maxRow - 3, 0);
    for (int r = from; r >= to && r >= 0; --r)
        for (int c = 0; c < cols(); ++c) {
            Bubble* b = Get(r, c);
            if (Plain(b) && std::find(out.begin(), out.end(), b->type()) == out.end()) out.push_back(b->type());
        }
    return out;
}

std::vector<Bubble*> MoveBubbleGrid::GetAllBubbleCanMoveTo() const {
    std::vector<Bubble*> out;
    const int maxRow = MaxRow();
    if (maxRow < 0) return out;
    const bool all = CommonDataBubble::current_game_type == BubbleGameType::RotatingMonster;
    const int from = all ? rows() - 1 : maxRow;
    // With lowest row 9 this takes rows 9 to 2.
    const int to = all ? 0 : std::max(maxRow - 7, 0);
    for (int r = from; r >= to; --r)
        for (int c = 0; c < cols(); ++c)
            if (Bubble* b = Get(r, c); Plain(b)) out.push_back(b);
    return out;
}

void MoveBubbleGrid::BullShake(Index docked, const LBRect&) { Shake(docked, false); }
void MoveBubbleGrid::BullShakeRotate(Index docked, const LBRect&) { Shake(docked, true); }

void MoveBubbleGrid::Shake(Index s, bool block) {
    constexpr float kDipScale = 1.08f, kDipTime = 0.2f;
    // Up to four rows move, from the docked one upward, and row 0 stays still: a shot in row 6
    // shakes rows 6 to 3. The sideways push falls from 7 in the docked row to 4 in the last.
    for (int row = s.row, j = 0; row >= 1 && row > s.row - 4; --row, ++j) {
        const float push = static_cast<float>(7 - j);
        float d = 0.4f, u = block ? 15.0f : 8.0f;
        for (int col = 0; col < cols(); ++col) {
            Bubble* b = Get(row, col);
            if (!b) continue;
            const int n = s.col - col;
            if (std::abs(n) > 2) continue;
            const int k = ToInt(b->type());
            const bool monster = k == 54 || k == 59 || k == 60;
            if (!block && monster) continue;  // the net's monsters stay still
            // Time and lift shrink with each bubble met from the left, not with distance. For a
            // net shot at (6, 5) with plain bubbles in columns 3 to 7, the one at (6, 4) is
            // second, so it goes 7 left and 6 up in 0.3 seconds.
            d -= 0.05f;
            u -= block ? 2.0f : 1.0f;
            eng::Transform* t = b->transform();
            // On the net a bubble pulses only if it already rests at the enlarged scale, and the
            // sequence brings it back to that scale.
            const bool pulse = block ? !(monster || k == 53) : t->localScale().x == kDipScale;
            if (pulse)
                eng::tween::NewSequence(t)
                    .Append(eng::tween::Scale(t, 1.0f, kDipTime).SetEase(eng::Ease::InOutSine))
                    .Append(eng::tween::Scale(t, glm::vec3(kDipScale, kDipScale, 1.0f), kDipTime)
                                .SetEase(eng::Ease::InOutSine));
            const glm::vec3 at = t->localPosition();
            // The docked column itself counts as left of the shot.
            SetPoint = glm::vec3(n >= 0 ? at.x - push : at.x + push, at.y + u, 0.0f);
            SetShark = glm::vec3(at.x, at.y, 0.0f);
            eng::tween::NewSequence(t)
                .Append(eng::tween::LocalMove(t, SetPoint, d).SetEase(eng::Ease::OutQuad))
                .Append(eng::tween::LocalMove(t, SetShark, d).SetEase(eng::Ease::OutBack));
        }
    }
}

}  // namespace bubble
