// The two reward flights of the launcher: the gift box of a rewarded ad
// whose ball flies down and turns the loaded shot into a clean ball, and the
// blast ball that curves in from the board's centre after a settle.
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"

namespace bubble {

// Clearing AdsReward at once means later loads don't start a second gift for the same reward. From
// here _giftHolds and isGuide stay set until OnAdsRewardComplete or DropAdsRewardGift clears them.
// A missing box doesn't stop the gift.
void BubbleManager::StartAdsRewardGift() {
    if (!AdsReward) return;
    AdsReward = false;
    isGuide = true;
    eng::GameObject* box =
        eng::Templates::Has(kAdsRewardBoxTemplate) ? eng::Instantiate(kAdsRewardBoxTemplate, {0.0f, 0.0f, -5.0f}) : nullptr;
    if (box) box->SetActive(true);
    _giftHolds = true;
    _giftBox = box;
    StartRoutine(RewardAdsGiveBubble(eng::Ptr<eng::GameObject>(box)));
}

eng::Routine BubbleManager::RewardAdsGiveBubble(eng::Ptr<eng::GameObject> box) {
    const int serial = _buildSerial;
    co_await eng::WaitForSeconds(2.0f);
    // A changed _buildSerial means the gift belongs to an earlier build, so the box goes and
    // nothing is granted.
    if (serial != _buildSerial) {
        if (box) eng::Destroy(box.get());
        co_return;
    }
    const glm::vec3 from = box ? box->transform()->position() : glm::vec3(0.0f, 0.0f, -5.0f);
    if (box) eng::Destroy(box.get(), 0.5f);
    eng::GameObject* ball =
        eng::Templates::Has(kRewardBubbleTemplate) ? eng::Instantiate(kRewardBubbleTemplate, from) : nullptr;
    // Without the flying ball the reward is granted at once.
    if (!ball) {
        OnAdsRewardComplete(nullptr);
        co_return;
    }
    ball->SetActive(true);
    ball->transform()->SetPosition(from);
    _giftBall = ball;
    const glm::vec3 launch = GetShooterPosition();
    eng::Ptr<eng::GameObject> keep(ball);
    eng::tween::Move(ball->transform(), from + glm::vec3(0.0f, 200.0f, 0.0f), 0.2f)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this, keep, launch, serial] {
            if (!keep) return;
            // The flight ends 40 units above the launcher and keeps the ball's own depth: with the
            // launcher at y = -500 it stops at -460.
            const glm::vec3 to{launch.x, launch.y + 40.0f, keep->transform()->position().z};
            eng::tween::Move(keep->transform(), to, 0.8f)
                .SetDelay(0.8f)
                .SetEase(eng::Ease::Linear)
                .OnComplete([this, keep, serial] {
                    if (!keep) return;
                    // The serial is checked again because it can change during the flight; the
                    // ball is then destroyed without granting anything.
                    if (serial != _buildSerial) {
                        eng::Destroy(keep.get());
                        return;
                    }
                    OnAdsRewardComplete(keep.get());
                });
        });
}

// Accepts null for the case where no ball could be made. ExchangeColorBull does nothing when no
// shot is loaded; otherwise it stores the old type in bubble_tag, from which ExchangeShootBull can
// restore it.
void BubbleManager::OnAdsRewardComplete(eng::GameObject* ball) {
    if (ball) eng::Destroy(ball);
    _giftHolds = false;
    isGuide = false;
    ChangeCleanBallNum(1, 0);
    ExchangeColorBull(11);
}

// Abandons a running gift without granting it. Either piece may already be gone, so each is tested
// before it is destroyed, and the flight's callbacks return early once their ball is gone.
void BubbleManager::DropAdsRewardGift() {
    if (!_giftHolds) return;
    _giftHolds = false;
    isGuide = false;
    for (auto* piece : {&_giftBox, &_giftBall})
        if (*piece) eng::Destroy(piece->get());
    _giftBox.reset();
    _giftBall.reset();
}

void BubbleManager::RewardSpecialBall() { reward_is_special_ball = true; }

eng::Routine BubbleManager::playSpcialBallAnimation(float wait) {
    const int serial = _buildSerial;
    Play(reward_sound);
    co_await eng::WaitForSeconds(wait);
    if (serial != _buildSerial) co_return;
    // RewardBallComplete makes the same choice by game type, so the two must change together for
    // the flying ball to match the shot it announces.
    const BubbleType kind =
        CommonDataBubble::current_game_type == BubbleGameType::Timed ? BubbleType::Color14 : BubbleType::Color13;
    Bubble* b = GetShooterBubbleAtPosition(glm::vec3(0.0f), kind);
    // Without a ball to fly, the reward shot is loaded straight away.
    if (!b) {
        RewardBallComplete();
        co_return;
    }
    reward_ball = b;
    auto* look = b->GetComponent<eng::SpriteRenderer>();
    const int order = look ? look->sortingOrder : 0;
    if (look) look->sortingOrder = 2;
    const glm::vec3 p0 = b->transform()->position();
    // The ball starts at the origin, so the path runs through (0, 200) and (130, 0) before it
    // reaches the launcher.
    eng::tween::Path(b->transform(),
                     {p0 + glm::vec3(0.0f, 200.0f, 0.0f), glm::vec3(p0.x / 2 + 130.0f, p0.y / 2, 0.0f),
                      GetShooterPosition()},
                     1.9f, eng::PathType::CatmullRom, 5)
        .OnComplete([this, serial, order] {
            // The flying ball only shows the way; the reward shot is made anew.
            if (reward_ball)
                if (auto* r = reward_ball->GetComponent<eng::SpriteRenderer>()) r->sortingOrder = order;
            RemoveBall(reward_ball);
            // The flying ball is removed in either case, but the loaded shot is replaced only if
            // the build is still the one the flight began in.
            if (serial == _buildSerial) RewardBallComplete();
        });
}

}  // namespace bubble
