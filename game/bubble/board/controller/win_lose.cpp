// The win and loss check of every game type, the lose offers and the two
// refills they buy.
#include <string>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/audio_bubble.h"
#include "game/services/ads/mobile_ads_manager.h"

namespace bubble {

// Gathers the board count, target progress, ball supply and loaded bubbles into one value, so the
// rules judge a win or loss without touching the manager or its scene objects.
LevelSnapshot BubbleManager::Snapshot() const {
    LevelSnapshot s;
    s.gameType = CommonDataBubble::current_game_type;
    s.boardCount = _grid->Count();
    s.target = Target_quantity;
    s.reached = Target_current_number;
    s.balls = CommonDataBubble::current_bull_number;
    s.hasShot = static_cast<bool>(_shooter);
    s.hasNext = static_cast<bool>(_next);
    s.rewardDue = CommonDataBubble::Combo_RewardBull;
    return s;
}

// Hands the snapshot to the rules, then acts on the events and verdict they return. Any verdict
// other than Won or Lost leaves the game running.
void BubbleManager::WinOrLose(float elapsed) {
    WinLoseRules::Events ev;
    const Verdict v = rules.Check(Snapshot(), elapsed, eng::Time::deltaTime(), &ev);
    if (ev.secondsAdded) {
        // The shared game time is copied after this call, so it holds the count the call leaves
        // behind. The tick sound can play only on a pass that also added seconds.
        setTargetCurNum(ev.secondsAdded);
        CommonDataBubble::current_game_time = Target_current_number;
        if (ev.tick) Play(daojishi);
    }
    if (v == Verdict::Won) {
        if (ev.monsterCleared) Play(dropMonster);
        winCallback();
    } else if (v == Verdict::Lost) {
        if (ev.timeOver) Play(timeover);
        loseCallback();
    }
}

void BubbleManager::winCallback() {
    iswinorlose = true;
    displays->RewardSetValue(0);
    if (ShootPort) {
        // The launcher turns back upright instead of snapping.
        eng::Transform* t = ShootPort->transform();
        // A turn still running on the launcher would compete with this one for the same rotation.
        eng::tween::Kill(t);
        eng::tween::LocalRotate(t, glm::vec3(0.0f), 0.3f);
    }
    ClearLingArrayPoint();
    // The delays depend on the game type. All four steps are queued at once by method name, so
    // renaming a showNext method means changing its string here too.
    const auto at = CelebrationSchedule(CommonDataBubble::current_game_type);
    Invoke("showNext0", at[0]);
    Invoke("showNext1", at[1]);
    Invoke("showNext2", at[2]);
    Invoke("showNext3", at[3]);
    Play(win);
    if (AudioBubble* audio = Singleton<AudioBubble>::Instance()) audio->PauseMusic();
    ReturnTrail();
    if (CommonDataBubble::current_game_type == BubbleGameType::Pressure) {
        // The cleared board slides up and away; the press line's caption goes when it is gone.
        if (pressLine) pressLine->SetActive(false);
        if (ball_parent) {
            eng::Transform* t = ball_parent->transform();
            // Ends any move already under way on the board parent, so that only the slide upward
            // drives it. Without a board parent there is no slide to wait for, and the top is
            // hidden at once.
            eng::tween::Kill(t);
            eng::tween::Move(t, glm::vec3(0.0f, 500.0f, 0.0f), 2.0f).OnComplete([this] { hidePressTop(); });
        } else {
            hidePressTop();
        }
    }
}

void BubbleManager::hidePressTop() {
    if (TopParent) TopParent->SetActive(false);
}

// Timed levels open the time panel whether or not a rewarded ad is ready; the ad only decides
// which of its two buttons shows. Other levels offer balls only when an ad is ready, and otherwise
// go straight to CancerPlayBuy.
void BubbleManager::loseCallback() {
    const bool reward = MobileAdsManager::Instance && MobileAdsManager::Instance->IsCanShowReward();
    if (CommonDataBubble::current_game_type == BubbleGameType::Timed) {
        if (planbuytime) planbuytime->SetActive(true);
        if (BuyTimeSet) BuyTimeSet->SetActive(reward);
        if (BuyTimeOk) BuyTimeOk->SetActive(!reward);
        if (loseText1) loseText1->SetActive(true);
        // Rows count from 0, so a lowest occupied row of 7 is shown as 8.
        ShowLabel(loseText1Label, std::to_string(_grid->MaxRow() + 1));
    } else if (reward) {
        if (BuyBubbleSet) BuyBubbleSet->SetActive(true);
        if (planbuybubble) planbuybubble->SetActive(true);
        if (loseText2) loseText2->SetActive(CommonDataBubble::current_game_type == BubbleGameType::TopRow);
        // What is still missing from the goal: a target of 12 with 9 reached shows 3.
        ShowLabel(loseText2Label, std::to_string(Target_quantity - Target_current_number));
    } else {
        CancerPlayBuy();
    }
    if (planbg) planbg->SetActive(true);
    CommonDataBubble::game_is_pause = true;
}

// Restarts the timed count at 0 of 20. The target is held both here and in the shared data, so the
// two must change together.
void BubbleManager::resetbuyTimeData() {
    Target_current_number = 0;
    Target_quantity = 20;
    CommonDataBubble::current_target_quliity = 20;
    CommonDataBubble::current_game_time = 0;
    CommonDataBubble::time_model_show = true;
}

void BubbleManager::resetbuyBallData() {
    // Sets the supply to 5 rather than adding to it, before the display is refreshed and the
    // shooter loaded.
    CommonDataBubble::current_bull_number = 5;
    ShowBalls();
    LoadShooterBubble();
}

}  // namespace bubble
