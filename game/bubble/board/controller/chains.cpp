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
#include "game/bubble/board/pieces/fall_effect.h"

namespace bubble {

bool BubbleManager::CheckShootBull(Index cell, const glm::vec3&) {
    Bubble* shot = _grid->Get(cell);
    if (!shot) return false;
    ShotReach<eng::Ptr<Bubble>> reach(_grid->cells(), _boundRect);
    std::vector<Index> list;
    switch (ToInt(shot->type())) {
        case 11:
            list = reach.GetClearobstacles(cell);
            Play(boom_clean);
            RemoveBubbles(list, RemoveType::OtherRemoval);
            return !list.empty();
        case 12: {
            // Each neighbour's whole group of its kind goes, with the colour ball.
            Play(boom_color);
            std::vector<Index> around = reach.GetRange(cell);
            RemoveBubbles({cell}, RemoveType::OtherRemoval);
            for (Index n : around) {
                Bubble* b = _grid->Get(n);
                if (!b) continue;
                RemoveBubbles(_search.GetChain(_grid->cells(), n, b->type()), RemoveType::OtherRemoval);
            }
            return true;
        }
        case 13:
            list = reach.GetDoubleRange(cell);
            Play(boom_blast);
            RemoveBubbles(list, RemoveType::OtherRemoval);
            return !list.empty();
        case 14:
            list = reach.Gethorizontal(cell);
            Play(boom_transverse);
            RemoveBubbles(list, RemoveType::OtherRemoval);
            return !list.empty();
        default: return false;
    }
}

void BubbleManager::OnChain(Index cell) {
    Bubble* shot = _grid->Get(cell);
    if (!shot) return;
    std::vector<Index> chain = _search.GetChain(_grid->cells(), cell, shot->type());
    int& combo = CommonDataBubble::Combo_number;
    const int type = CommonDataBubble::current_game_type;
    const bool monsterType = type == BubbleGameType::RotatingMonster || BubbleGameType::IsMonsterDrop(type);
    if (chain.size() < 3) {
        if (monsterType && combo >= 4) displays->MonsterHappy();
        combo = 0;
        displays->RewardSetValue(0);
        _grid->BullShake(cell, _boundRect);
        Play(stickClip);
        return;
    }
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
    RemoveBubbles(chain, RemoveType::ChainRemoval);
    for (size_t i = 0; i < chain.size(); ++i) ChangeFraction(G::destroy_fraction[static_cast<size_t>(combo)]);
    ChangeFraction(G::additional_reward[static_cast<size_t>(combo)]);
}

void BubbleManager::OnUnlink() {
    const bool round = BubbleGameType::IsRoundBoard(CommonDataBubble::current_game_type);
    std::vector<Index> list = round ? _search.GetUnlinkedRotate(_grid->cells()) : _search.GetUnlinked(_grid->cells());
    RemoveBubbles(list, RemoveType::UnlinkRemoval);
    const size_t combo = static_cast<size_t>(std::clamp(CommonDataBubble::Combo_number, 0, 9));
    for (size_t i = 0; i < list.size(); ++i) ChangeFraction(G::drops_fraction[combo]);
}

void BubbleManager::RemoveBubbles(const std::vector<Index>& cells, RemoveType kind) {
    if (CommonDataBubble::current_game_type == BubbleGameType::TopRow) {
        int empty = 0;
        for (int c = 0; c < G::cols; ++c)
            if (!_grid->Get(0, c)) ++empty;
        Target_current_number = empty;
        setTargetCurNum(0);
    }
    const size_t n = cells.size();
    const Clip& burst = n <= 4 ? boom0 : n <= 6 ? boom1 : n <= 8 ? boom2 : boom3;
    for (size_t i = 0; i < n; ++i) {
        Bubble* b = _grid->Get(cells[i]);
        if (!b) continue;
        const int k = ToInt(b->type());
        if (k == 53 && CommonDataBubble::current_game_type == BubbleGameType::RotatingMonster) {
            setTargetCurNum(1);
            Play(dropMonster);
        }
        if (k == 51) {
            // An animal saved; its rescue flight comes with the obstacles.
            setTargetCurNum(1);
            eng::Destroy(b->gameObject());
            _grid->Remove(cells[i]);
            continue;
        }
        if (kind == RemoveType::UnlinkRemoval) {
            b->transform()->SetParent(nullptr, true);
            if (k != 54) b->gameObject()->AddComponent<FallEffect>();
        } else {
            b->BeginRemove(0.05f * static_cast<float>(i), burst);
        }
        _grid->Remove(cells[i]);
    }
}

void BubbleManager::setTargetCurNum(int n) {
    Target_current_number += n;
    displays->ChangeNumLabel();
}

void BubbleManager::ChangeFraction(float amount) {
    CommonDataBubble::current_Fraction += amount;
    displays->ChangeProgressBar();
    const std::string text = eng::IntText(std::llround(CommonDataBubble::current_Fraction));
    ShowLabel(levelScore, text);
    if (iswinorlose) ShowLabel(WinLabelscore, text);
    displays->GiveStar();
}

}  // namespace bubble
