// The four-step celebration of a won level: the flash and the drop, the
// leftover balls, the fireworks, and the stars, saved progress and coins.
#include <string>

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/audio_bubble.h"
#include "game/bubble/board/model/saved_progress.h"
#include "game/bubble/board/pieces/fall_effect.h"
#include "game/bubble/board/pieces/sprite_animation.h"

namespace bubble {

// Both end flags go up before DropAllBull, so code reached from the drop already sees the level as
// paused and finished. A TopRow level also gets its markers switched on and its own firework chain
// started.
void BubbleManager::showNext0() {
    if (eng::Templates::Has(kFlashTemplate))
        if (eng::GameObject* flash = eng::Instantiate(kFlashTemplate, {0.0f, 0.0f, 10.0f})) {
            flash->SetActive(true);
            eng::Destroy(flash, 0.3f);
        }
    CommonDataBubble::game_is_pause = true;
    CommonDataBubble::game_is_end = true;
    if (AudioBubble* audio = Singleton<AudioBubble>::Instance()) audio->PlayMusic(win_end_bg, 1.0f);
    DropAllBull();
    if (sprite_animation) sprite_animation->Shoot_win();
    if (CommonDataBubble::current_game_type == BubbleGameType::TopRow) {
        for (auto& m : top_nume)
            if (m) m->SetActive(true);
        StartRoutine(GameComplateFireWorkChain());
    }
}

// Works in two passes: the occupied cells are gathered first, then each ball leaves the grid and
// either bursts on the spot or falls. In this loop only the falling balls add to the score, by
// G::bull_fraction apiece.
void BubbleManager::DropAllBull() {
    DropMovingBoards();
    std::vector<Index> cells;
    for (int r = 0; r < G::rows; ++r)
        for (int c = 0; c < G::cols; ++c)
            if (_grid->Get(r, c)) cells.emplace_back(r, c);
    for (Index i : cells) {
        Bubble* b = _grid->Get(i);
        const int k = ToInt(b->type());
        // Types 47 to 49, 69, 71, 97 to 99 and 201 to 208 burst in place. Type 98, for example, is
        // destroyed with the Color1 effect and no score, while type 3 shows its own effect, gets a
        // FallEffect and scores.
        const bool obstacle = k == 47 || k == 48 || k == 49 || k == 69 || k == 71 || (k >= 97 && k <= 99) ||
                              (k >= 201 && k <= 208);
        _grid->Remove(i);
        if (obstacle) {
            AddBullBoomEffect(BubbleType::Color1, b->transform()->position());
            eng::Destroy(b->gameObject());
            continue;
        }
        AddBullBoomEffect(b->type(), b->transform()->position());
        b->transform()->SetParent(nullptr, true);
        b->gameObject()->AddComponent<FallEffect>();
        ChangeFraction(G::bull_fraction);
    }
}

void BubbleManager::showNext1() {
    if (CommonDataBubble::current_game_type == BubbleGameType::TopRow)
        for (size_t k = 0; k < top_nume.size(); ++k)
            StartRoutine(TopBallANimtion(top_nume[k], 0.15f * static_cast<float>(k)));
    shooterAllBull();
}

// Turns what the player has left into a number of thrown balls, chosen by game type. The loaded
// and next balls are removed first, because ShooterIng makes its own balls at the launcher.
void BubbleManager::shooterAllBull() {
    RemoveBall(_shooter);
    RemoveBall(_next);
    int n = 0;
    const int type = CommonDataBubble::current_game_type;
    if (type == BubbleGameType::Timed) {
        // A target of 60 with 45 elapsed gives 15 balls, and an elapsed time beyond the target
        // gives 0 instead of a negative count. Setting the time to the target afterwards uses up
        // the remainder.
        n = std::max(CommonDataBubble::current_target_quliity - CommonDataBubble::current_game_time, 0);
        CommonDataBubble::current_game_time = CommonDataBubble::current_target_quliity;
    } else if (type == BubbleGameType::Pressure) {
        n = 10;
    } else {
        n = CommonDataBubble::current_bull_number;
        CommonDataBubble::current_bull_number = 0;
        ShowBalls();
    }
    StartRoutine(ShooterIng(0.8f, n));
}

// The loop creates its balls without waiting between them, so the stagger comes from the k *
// spacing handed to ShooterBall. If _buildSerial changed during the delay, nothing is thrown.
eng::Routine BubbleManager::ShooterIng(float delay, int n) {
    const int serial = _buildSerial;
    co_await eng::WaitForSeconds(delay);
    if (serial != _buildSerial) co_return;
    const float spacing = ThrowSpacing(n);
    for (int k = n; k >= 0; --k) {
        Bubble* b = GetShooterBubbleAtPosition(GetShooterPosition(), getBullType(eng::Random::Range(1, 7)));
        if (!b) continue;
        b->StartRoutine(b->ShooterBall(static_cast<float>(k) * spacing));
        // Thrown balls fall away like dropped ones; the fall ends below the screen.
        b->gameObject()->AddComponent<FallEffect>()->keepBody = true;
    }
}

void BubbleManager::showNext2() {
    Play(winhecai);
    // The method is named by string here, and showNext3 cancels it by the same string, so a rename
    // has to change both. Until then a firework is tried every half second.
    InvokeRepeating("randomPlayFireWord", 0.0f, 0.5f);
}

void BubbleManager::randomPlayFireWord() {
    static constexpr int kBig[] = {G::effect_firework_blue, G::effect_firework_orange, G::effect_firework_green,
                                   G::effect_firework_red};
    // The upper bound of Range is exclusive, which keeps the index within the four entries; the
    // spot names likewise run from FireWork1 to FireWork4. If no such object exists, the sound
    // still plays.
    const int effect = kBig[eng::Random::Range(0, 4)];
    if (eng::GameObject* spot = eng::GameObject::Find("FireWork" + std::to_string(eng::Random::Range(1, 5))))
        createEffect(effect, spot->transform()->position());
    Play(winflower);
}

void BubbleManager::showNext3() {
    CancelInvoke("randomPlayFireWord");
    // This has to run before the labels are filled, since it sets the coin amount that
    // RewardLabelNum shows.
    Manipulationdata();
    if (planwin) planwin->SetActive(true);
    ShowLabel(RewardLabelNum, std::to_string(CommonDataBubble::current_level_add_coin));
    ShowLabel(WinLabelscore, std::to_string(static_cast<long long>(CommonDataBubble::current_Fraction)));
    CommonDataBubble::UI_win_isvisble = true;
    if (planbg) planbg->SetActive(true);
}

void BubbleManager::Manipulationdata() {
    const int stars = StarsFor(CommonDataBubble::current_Fraction, CommonDataBubble::max_Fraction);
    CommonDataBubble::current_game_star = stars;
    GameDataManager* data = Singleton<GameDataManager>::Instance();
    if (!data) return;
    // The win is booked under the level just played, so level_number may only advance afterwards.
    // Without a GameDataManager the stars are still set, but the coins and the level number stay
    // as they were.
    const GameDataManager::WinBooking booked = data->BookWin(CommonDataBubble::level_number, stars);
    CommonDataBubble::current_level_add_coin = booked.starCoins;
    CommonDataBubble::level_number = NextLevelInCycle(CommonDataBubble::level_number);
}

}  // namespace bubble
