// Resolution of a docked shot: special shots, the chain with its combo, the
// drop of cut-off bubbles, the removal dispatcher, the goal count and score.
#include <string>

#include "engine/core/game_object.h"
#include <algorithm>
#include <cmath>

#include "engine/data/number_text.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/controller/shot_reach.h"
#include "game/bubble/board/model/saved_progress.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/bubble/board/pieces/fall_effect.h"
#include "game/bubble/board/pieces/obstacle_components.h"

namespace bubble {

// Fires a docked special shot, chosen by its type; p serves only to place effects. For 11, 13 and
// 14 the result is true when the gathered list held any cell, while 12 answers true without
// looking. Other types answer false and change nothing.
bool BubbleManager::CheckShootBull(Index cell, const glm::vec3& p) {
    Bubble* shot = _grid->Get(cell);
    if (!shot) return false;
    std::vector<Index> list;
    switch (ToInt(shot->type())) {
        case 11:
            list = GetClearobstacles(cell);
            Play(boom_clean);
            RemoveBubbles(list, RemoveType::OtherRemoval);
            return !list.empty();
        case 12:
            GetWithball(cell);
            Play(boom_color);
            return true;
        case 13:
            // The reach is gathered while the ball still sits in its cell. That cell is emptied
            // before RemoveBubbles runs, so if the list names it, the null check there passes over
            // it.
            list = GetDoubleRange(cell);
            // The blast ball itself goes without a burst of its own.
            if (Bubble* self = _grid->Get(cell)) {
                // _shooter is dropped only when it points at this very ball, so that it does not
                // go on referring to a destroyed object.
                if (_shooter.get() == self) _shooter.reset();
                eng::Destroy(self->gameObject());
                _grid->Remove(cell);
            }
            createEffect(G::effect_boom3, p);
            Play(boom_blast);
            RemoveBubbles(list, RemoveType::OtherRemoval);
            return !list.empty();
        case 14:
            list = Gethorizontal(cell);
            createEffect(G::effect_Lightning, {0.0f, p.y, p.z});
            Play(boom_transverse);
            RemoveBubbles(list, RemoveType::OtherRemoval);
            return !list.empty();
        default: return false;
    }
}

// Fewer than three cells in the chain break the combo and the shot stays docked; three or more
// raise the combo, remove the chain and add score. Bubbles left hanging are dropped by OnUnlink,
// not here.
void BubbleManager::OnChain(Index cell) {
    Bubble* shot = _grid->Get(cell);
    if (!shot) return;
    std::vector<Index> chain = _search.GetChain(_grid->cells(), cell, shot->type());
    int& combo = CommonDataBubble::Combo_number;
    const int type = CommonDataBubble::current_game_type;
    const bool monsterType = type == BubbleGameType::RotatingMonster || BubbleGameType::IsMonsterDrop(type);
    if (chain.size() < 3) {
        // The old combo must be read before it is cleared below.
        if (monsterType && combo >= 4) displays->MonsterHappy();
        combo = 0;
        displays->RewardSetValue(0);
        BullShake(cell);
        Play(stickClip);
        return;
    }
    // The counter is a reference to shared state, so OnUnlink later reads whatever is left in it.
    // A fifth chain in a row takes it from 4 to 5, passes 5 to the display and then sets it back
    // to 0, so both score tables below are read at index 0.
    if (combo <= 4) ++combo;
    if (combo > 1) displays->RewardSetValue(combo);
    if (combo == 5) {
        if (CommonDataBubble::level_number > 2) {
            CommonDataBubble::Combo_RewardBull = 1;
            if (GameDataManager* data = Singleton<GameDataManager>::Instance()) data->setBatterNumber();
        }
        combo = 0;
        if (monsterType) displays->MonsterScared();
    }
    if (combo == 3) Play(cool);
    if (combo == 4) Play(good);
    // Has to come before RemoveBubbles, which empties these cells.
    for (Index c : chain) CheckbundleBull(c);
    RemoveBubbles(chain, RemoveType::ChainRemoval);
    // Points are added per listed cell, then one bonus for the chain: five cells at combo 2 add
    // destroy_fraction[2] five times and additional_reward[2] once.
    for (size_t i = 0; i < chain.size(); ++i) ChangeFraction(G::destroy_fraction[static_cast<size_t>(combo)]);
    ChangeFraction(G::additional_reward[static_cast<size_t>(combo)]);
}

void BubbleManager::OnUnlink() {
    const bool round = BubbleGameType::IsRoundBoard(CommonDataBubble::current_game_type);
    std::vector<Index> list = round ? _search.GetUnlinkedRotate(_grid->cells()) : _search.GetUnlinked(_grid->cells());
    RemoveBubbles(list, RemoveType::UnlinkRemoval);
    // The combo picks the drop score, so after a missed chain entry 0 applies. The clamp keeps the
    // index within 0 to 9.
    const size_t combo = static_cast<size_t>(std::clamp(CommonDataBubble::Combo_number, 0, 9));
    for (size_t i = 0; i < list.size(); ++i) ChangeFraction(G::drops_fraction[combo]);
}

// Takes each listed cell off the grid in the way its kind needs. Handlers called from the loop may
// empty cells further down the list, so each cell is read afresh and an empty one is skipped.
void BubbleManager::RemoveBubbles(const std::vector<Index>& cells, RemoveType kind) {
    const int type = CommonDataBubble::current_game_type;
    if (type == BubbleGameType::TopRow) {
        int empty = 0;
        for (int c = 0; c < G::cols; ++c)
            if (!_grid->Get(0, c)) ++empty;
        // In this mode the goal number is recounted from row 0 rather than added to; the call with
        // 0 only refreshes the label.
        Target_current_number = empty;
        setTargetCurNum(0);
    }
    const bool unlink = kind == RemoveType::UnlinkRemoval;
    const size_t n = cells.size();
    // One sound is chosen from the size of the whole list: 4 cells give boom0, 5 or 6 boom1, 7 or
    // 8 boom2, and 9 or more boom3.
    const Clip& burst = n <= 4 ? boom0 : n <= 6 ? boom1 : n <= 8 ? boom2 : boom3;
    for (size_t i = 0; i < n; ++i) {
        const Index at = cells[i];
        Bubble* b = _grid->Get(at);
        if (!b) continue;
        const int k = ToInt(b->type());
        if (k >= 81 && k <= 88) NetAnchorRemoved(b);
        if (k == 53 && type == BubbleGameType::RotatingMonster) {
            setTargetCurNum(1);
            Play(dropMonster);
        }
        // Handlers by kind; a splash or bomb stays for its own blast.
        if (k == 30 && !b->isRanged) {
            // The flag is set before the blast starts. If the blast lists this cell again, the
            // bubble is no longer taken for an unfired one and goes through the ordinary removal
            // below.
            b->isRanged = true;
            RangeSplash(at, 0.0f, true);
            continue;
        }
        if ((k == 34 || k == 35) && !b->isRanged) {
            b->isRanged = true;
            CheckEffectByMoveBall3(at);
            continue;
        }
        if (k == 51) {
            setTargetCurNum(1);
            Play(savedog);
            SaveAnimalFriend(b, true, 1);
            eng::Destroy(b->gameObject());
            _grid->Remove(at);
            continue;
        }
        // The handlers below may destroy the bubble, so keep is tested after them before b is used
        // again. The position is copied now for the same reason.
        eng::Ptr<Bubble> keep(b);
        const glm::vec3 was = b->transform()->position();
        // These handlers get only the row and column and are skipped for cut-off bubbles, which
        // are dealt with one by one in the unlink branch.
        if (!unlink) {
            if (k == 48 || k == 49 || (k >= 201 && k <= 205)) RemoveWindMill(at.row, at.col);
            else if (k == 55 || k == 58) RemoveMiddleFriend(at.row, at.col);
            else if (k == 56 || k == 57) RemoveBigFriend(at.row, at.col);
            else if (k >= 69 && k <= 72) RemoveBounce(at.row, at.col);
            else if (k >= 73 && k <= 78) RemoveEnergyTrack(at.row, at.col);
            else if (k >= 97 && k <= 99) RemoveCreateBomb(at.row, at.col);
        }
        if (k >= 61 && k <= 68 && keep) DropCloud(b);
        if (k >= 91 && k <= 96 && keep) RemoveLaser(b, at.row, at.col, unlink);
        if (type == BubbleGameType::TopRow && at.row == 0)
            StartRoutine(showAfterRemove(was, 0.06f * static_cast<float>(i)));
        if (k == 50 && keep) {
            if (_Meshes) {
                if (auto* c = _Meshes->GetComponent<eng::CircleCollider2D>()) c->SetEnabled(false);
                if (auto* body = _Meshes->GetComponent<eng::Rigidbody2D>()) eng::Destroy(body);
            }
            if (energyField) energyField->SetActive(false);
            setTargetCurNum(1);
            eng::Destroy(b->gameObject());
            _grid->Remove(at);
            continue;
        }
        // A handler that took the cell itself leaves nothing more to do.
        if (!keep || _grid->Get(at) != b) continue;
        if (unlink) {
            // These kinds disappear at once when cut off, without falling.
            const bool vanish = k == 49 || k == 70 || k == 72 || k == 73 || k == 75 || k == 76 || k == 78 ||
                                (k >= 97 && k <= 99);
            if (vanish) {
                eng::Destroy(b->gameObject());
            } else if ((k == 55 || k == 56) && !b->isRanged) {
                // Here the flag makes sure the friend is counted towards the goal and saved once
                // only.
                b->isRanged = true;
                setTargetCurNum(1);
                SaveAnimalFriend(b, false, k == 55 ? 3 : 7);
                eng::Destroy(b->gameObject());
            } else {
                // Detached first, so that the falling bubble no longer follows its parent's
                // movement.
                b->transform()->SetParent(nullptr, true);
                if (k == 57 || k == 58)
                    if (auto* r = b->GetComponent<eng::SpriteRenderer>()) r->SetEnabled(true);
                if (k == 69 || k == 71)
                    if (auto* bounce = b->GetComponent<BounceControl>()) eng::Destroy(bounce);
                if (k == 74 || k == 77)
                    if (eng::Transform* e = b->transform()->Find("EnergyCon")) eng::Destroy(e->gameObject());
                if (k == 48 || (k >= 201 && k <= 205)) {
                    eng::Transform* c1 = b->transform()->Find("child");
                    eng::Transform* c2 = b->transform()->Find("child2");
                    if (c1 && c2) {
                        c1->gameObject()->SetActive(false);
                        c2->gameObject()->SetActive(true);
                    }
                }
                // Kind 54 is detached and leaves the grid but gets no FallEffect from here.
                if (k != 54) {
                    auto* fall = b->gameObject()->AddComponent<FallEffect>();
                    if (k == 32) fall->SetCollidRange(24.0f);
                }
            }
        } else {
            // The start is staggered by place in the list: the first bubble gets 0, the fifth 0.2.
            b->BeginRemove(0.05f * static_cast<float>(i), burst);
        }
        // The cell is freed at once, even though the bubble may still be falling or bursting, so
        // later grid searches already see the gap.
        _grid->Remove(at);
    }
}

void BubbleManager::BullShake(Index cell) {
    if (BubbleGameType::IsRoundBoard(CommonDataBubble::current_game_type)) _grid->BullShakeRotate(cell, _boundRect);
    else _grid->BullShake(cell, _boundRect);
}

// Despite its name this adds n to the count; 0 leaves the number alone and redraws the label.
void BubbleManager::setTargetCurNum(int n) {
    Target_current_number += n;
    displays->ChangeNumLabel();
}

void BubbleManager::ChangeFraction(float amount) {
    CommonDataBubble::current_Fraction += amount;
    displays->ChangeProgressBar();
    // The running total keeps its fraction; only the shown text is rounded, so many small amounts
    // do not lose points.
    const std::string text = eng::IntText(std::llround(CommonDataBubble::current_Fraction));
    ShowLabel(levelScore, text);
    if (iswinorlose) ShowLabel(WinLabelscore, text);
    displays->GiveStar();
}

}  // namespace bubble
