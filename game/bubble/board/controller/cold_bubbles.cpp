// Ice, snow, the shot-count bubbles and the cold eruptions a docked shot
// touches: each takes the shot with it.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/controller/cold_eruption.h"
#include "game/bubble/board/model/cell_neighbours.h"
#include "engine/anim/animator.h"
#include "game/bubble/board/pieces/edit_pop_number.h"
#include "game/bubble/board/pieces/sprite_animation.h"

namespace bubble {

// Empty cells are left out, so either index may name a cell without a bubble. _shooter is cleared
// because the shot leaves the board here.
void BubbleManager::IceBlock(Index ice, Index shot) {
    std::vector<Index> list;
    if (_grid->Get(ice)) list.push_back(ice);
    if (_grid->Get(shot)) list.push_back(shot);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    _shooter.reset();
}

void BubbleManager::SnowBlock(Index snow, Index shot) {
    std::vector<Index> list;
    if (Bubble* b = _grid->Get(snow)) {
        // The level before the hit decides. A bubble at 2 drops to 1, changes its sprite and
        // stays; the next hit finds 1 and removes it. The shot is used up both times.
        const int before = b->current_level--;
        if (before <= 1) list.push_back(snow);
        else if (auto* r = b->GetComponent<eng::SpriteRenderer>()) r->sprite = crackedSnow ? crackedSnow : r->sprite;
    }
    if (_grid->Get(shot)) list.push_back(shot);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    _shooter.reset();
}

void BubbleManager::AddShooterBall(Index cell, Index shot) { ChangeShotCount(cell, shot, 3); }
void BubbleManager::ReduceShooterBall(Index cell, Index shot) { ChangeShotCount(cell, shot, -3); }

void BubbleManager::ChangeShotCount(Index cell, Index shot, int by) {
    std::vector<Index> list;
    if (Bubble* b = _grid->Get(cell)) {
        // The stock never goes below zero: 2 shots less 3 gives 0, though the pop-up still reads
        // -3. With no bubble in the cell the stock is unchanged, but the shot is removed all the
        // same.
        CommonDataBubble::current_bull_number = std::max(0, CommonDataBubble::current_bull_number + by);
        PopNumber(b->transform()->position(), by > 0 ? "" : "-3");
        list.push_back(cell);
    }
    if (_grid->Get(shot)) list.push_back(shot);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    _shooter.reset();
}

// The stock must be changed before this call, because the fallback at the end shows it straight
// away.
void BubbleManager::PopNumber(const glm::vec3& from, const std::string& text) {
    eng::GameObject* pop =
        eng::Templates::Has(kPopNumberTemplate) ? eng::Instantiate(kPopNumberTemplate, from) : nullptr;
    // An empty text keeps the template's own.
    if (pop && !text.empty()) {
        if (auto* label = pop->GetComponentInChildren<eng::UILabel>()) label->text = text;
        if (auto* words = pop->GetComponentInChildren<eng::TextMesh>()) words->text = text;
    }
    // Without its flight the label shows the new stock at once.
    if (!pop || !pop->GetComponent<EditPopNumber>()) {
        if (pop) eng::Destroy(pop);
        ShowBalls();
    }
}

// --- freezing -----------------------------------------------------------------------------------

void BubbleManager::EditBubbleColdType(Bubble* b) {
    if (!b) return;
    // The old kind is read before SetType overwrites it, as all the clean-up below depends on it.
    // The bubble is changed in place and keeps its object and cell.
    const int k = ToInt(b->type());
    if ((k >= 21 && k <= 28) || k == 39 || k == 40)
        if (eng::Transform* child = b->transform()->Find("child")) child->gameObject()->SetActive(false);
    if (k == 32)
        if (auto* spin = b->GetComponent<eng::Animator>()) {
            // The animator goes before the new sprite is set, so it cannot keep changing the
            // picture afterwards.
            spin->SetEnabled(false);
            eng::Destroy(spin);
        }
    auto* r = b->GetComponent<eng::SpriteRenderer>();
    if (k >= 41 && k <= 45 && r) r->sortingOrder = -1;
    b->SetType(BubbleType::Color38);
    if (r) r->sprite = getBubbleSprite(BubbleType::Color38);
    // Level 2 means two hits in SnowBlock: one to crack it, one to remove it.
    b->current_level = 2;
}

void BubbleManager::CreateNewColdBubble(int row, int col) {
    if (Bubble* b = MakeBubbleInCell(Index(row, col), BubbleType::Color38)) b->current_level = 2;
}

void BubbleManager::CheckEffectByIndex(Index start) {
    Bubble* b = _grid->Get(start);
    if (!b || b->isRanged) return;
    const int k = ToInt(b->type());
    if (k != 34 && k != 35) return;
    // Marked before the blast, so a blast that reaches this cell again does not set it off twice.
    b->isRanged = true;
    // Type and position are read before the blast, which may remove the bubble.
    AddBullBoomEffect(b->type(), b->transform()->position());
    if (k == 35) HorizontalBoom(start);
    else RangeBoom(start);
    // The blast can cut other bubbles off, so hanging ones are dropped right after it.
    OnUnlink();
}

void BubbleManager::ColdEruption(Index e, int kind) {
    Bubble* eruption = _grid->Get(e);
    if (!eruption) return;
    const glm::vec3 at = eruption->transform()->position();
    const ColdEruptionReach reach = ColdEruptionReachOf(e, kind, at);
    // With no line to freeze nothing has been touched yet, and _shooter is kept.
    if (reach.lines.empty()) return;
    std::vector<Index> path{e};
    for (const auto& line : reach.lines) path.insert(path.end(), line.begin(), line.end());
    // Kinds the cold passes over. An eruption below 43 leaves a Color38 bubble at its present
    // level, while 43 and above freeze it again and put its level back to 2.
    const std::vector<int> spared = kind == 43 ? std::vector<int>{50, 51, 53}
                                    : kind < 43 ? std::vector<int>{38, 50, 51, 53}
                                                : std::vector<int>{};
    LaunchColdFlights(reach.flights, at);
    _shooter.reset();
    std::optional<Index> bomb;
    for (size_t i = 0; i < path.size(); ++i) {
        const Index n = path[i];
        // Lines may run past the edge, so the check comes before anything is frozen or created
        // there.
        if (!OnBoard(n)) continue;
        Bubble* b = _grid->Get(n);
        // The eruption's own cell comes first in the path and is frozen whatever the spared list
        // says.
        if (i == 0) {
            EditBubbleColdType(b);
            continue;
        }
        if (!b) {
            // Empty cells on the path are filled with new cold bubbles, so an eruption also adds
            // to the board.
            CreateNewColdBubble(n.row, n.col);
            continue;
        }
        const int k = ToInt(b->type());
        if ((k == 34 || k == 35) && !b->isRanged) {
            bomb = n;  // a farther bomb replaces a nearer one
            continue;
        }
        if (std::find(spared.begin(), spared.end(), k) != spared.end()) continue;
        EditBubbleColdType(b);
    }
    // The bomb waits until the whole path is frozen, so its blast and the drop that follows work
    // on the finished board. At most one goes off from here; other unfired ones on the path stay
    // unfrozen.
    if (bomb) CheckEffectByIndex(*bomb);
}

}  // namespace bubble
