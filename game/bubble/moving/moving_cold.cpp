// Cold eruptions and clouds on a moving grid.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/controller/cold_eruption.h"
#include "game/bubble/displays/streak_bar.h"
#include "game/bubble/moving/moving_board.h"

namespace bubble {

// Freezes the cells a cold eruption reaches and runs the clouds that sit on bubbles. An eruption
// walks its lines outward, starting with its own cell, fills empty cells with Color38 bubbles and
// hands most others to EditBubbleColdType. Clouds are run by routines: CheckMoveCloud sends a
// cloud on to another bubble or drops it, and EditTypeOfBubble then gives the bubble it left a
// plain kind. After each wait the routines check again that the build, bubble or cloud they need
// is still there.
void MovingBoard::ColdEruption(Index e, int kind) {
    BubbleManager* m = bullmanger.get();
    Bubble* eruption = boxGrid ? boxGrid->Get(e) : nullptr;
    if (!m || !eruption) return;
    const glm::vec3 at = eruption->transform()->position();
    const ColdEruptionReach reach = ColdEruptionReachOf(e, kind, at);
    if (reach.lines.empty()) return;
    // Kinds left as they are, besides the core: 41 and 42 spare 38, 51 and 53; 43 spares 51 and 53
    // but not 38; 44 and 45 have no such list.
    const std::vector<int> passed = kind == 43 ? std::vector<int>{51, 53}
                                    : kind < 43 ? std::vector<int>{38, 51, 53}
                                                : std::vector<int>{};
    LaunchColdFlights(reach.flights, at);
    // Each direction ends at its first cell off the lattice.
    std::vector<Index> path{e};
    for (const auto& line : reach.lines)
        for (Index n : line) {
            if (!OnLattice(n)) break;
            path.push_back(n);
        }
    std::optional<Index> bomb;
    for (Index n : path) {
        Bubble* b = boxGrid->Get(n);
        if (!b) {
            CreateNewColdBubble(n.row, n.col);
            continue;
        }
        const int k = ToInt(b->type());
        if ((k == 34 || k == 35) && !b->isRanged) {
            bomb = n;  // a later bomb replaces an earlier one
            continue;
        }
        // The block's core is never frozen: a frozen core could not drop its block.
        if (k == 15 || std::find(passed.begin(), passed.end(), k) != passed.end()) continue;
        m->EditBubbleColdType(b);
    }
    // Set off once the walk is over: a blast inside the loop could empty cells further along the
    // path, and the loop would then fill them with new cold bubbles.
    if (bomb) CheckEffectByIndex(*bomb);
    ClearShot(false);
}

void MovingBoard::CreateNewColdBubble(int row, int col) {
    if (Bubble* b = MakeBubbleInCell(Index(row, col), BubbleType::Color38)) {
        if (auto* r = b->GetComponent<eng::SpriteRenderer>(); r && bullmanger)
            r->sprite = bullmanger->getBubbleSprite(BubbleType::Color38);
        // Lasts two hits in SnowBlock: the first takes the level to 1, the second to 0, which
        // removes it.
        b->current_level = 2;
    }
}

eng::Routine MovingBoard::CheckMoveCloud(Index index) {
    // A rebuild during the wait bumps _serial; index would then name a cell of the new build.
    const int serial = _serial;
    co_await eng::WaitForSeconds(0.5f);
    if (serial != _serial || !boxGrid || !bullmanger) co_return;
    Bubble* b = boxGrid->Get(index);
    if (!b || !b->moveColudCh) co_return;
    eng::GameObject* cloud = b->moveColudCh.get();
    b->moveColudCh.reset();
    auto* control = cloud->GetComponent<cloudMoveControl>();
    // A cloud without a control counts as 0 lives and is dropped, so control is never null past
    // the next branch.
    const int lives = control ? control->lives : 0;
    if (lives < 1) {
        b->moveColudCh = cloud;  // DropCloud takes it off and fades it
        bullmanger->DropCloud(b);
        StartRoutine(EditTypeOfBubble(eng::Ptr<Bubble>(b)));
        co_return;
    }
    std::vector<Bubble*> targets = boxGrid->GetAllBubbleCanMoveTo();
    if (targets.empty() && bullmanger->_grid) targets = bullmanger->_grid->GetAllBubbleCanMoveTo();
    if (targets.empty()) {
        b->moveColudCh = cloud;  // nowhere to go: it stays, one life fewer
        control->lives = lives - 1;
        co_return;
    }
    // A cloud with 1 life still moves and lands with 0; the next check on it drops it.
    control->lives = lives - 1;
    eng::Ptr<eng::GameObject> keep(cloud);
    BubbleManager::SendCloud(cloud, b, targets).OnComplete([this, keep] { onMoveCloudEnd(keep); });
    StartRoutine(EditTypeOfBubble(eng::Ptr<Bubble>(b)));
}

eng::Routine MovingBoard::EditTypeOfBubble(eng::Ptr<Bubble> b) {
    co_await eng::WaitForSeconds(0.7f);
    // A bubble removed meanwhile, or one that took a cloud again, is left alone.
    if (!b || b->moveColudCh) co_return;
    const int k = ToInt(b->type());
    // 63 becomes 3; a bubble that took a kind outside 61 to 68 during the wait keeps it.
    if (k >= 61 && k <= 68) b->SetType(ToType(k - 60));
}

void MovingBoard::onMoveCloudEnd(eng::Ptr<eng::GameObject> cloud) {
    if (cloud) cloud->transform()->SetLocalPosition(glm::vec3(0.0f));
}

}  // namespace bubble
