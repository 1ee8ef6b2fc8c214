// The yard's hit-ball game: its button (unlocked by a rewarded ad once the
// ball is), the game's time and hit bars, and the reward of 10 or 20 coins
// by the share of hits, collected or doubled by a rewarded video, paid once.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ptr.h"
#include "game/core/props/hit_ball_reward.h"

namespace eng {
class AudioClip;
class GameObject;
class UILabel;
class UISprite;
}  // namespace eng

class CanShowReaction : public HitBallReward {
    PG_COMPONENT(CanShowReaction, HitBallReward)
public:
    eng::Ptr<eng::GameObject> Button, ButtonPoint, UpgradeLight;
    std::vector<eng::Ptr<eng::GameObject>> Buttons;  // hidden during the game
    eng::Ptr<eng::GameObject> Progress;
    eng::Ptr<eng::UISprite> ProgressTex;
    eng::Ptr<eng::GameObject> PanelProgress;
    eng::Ptr<eng::UISprite> RewardProgress;
    eng::Ptr<eng::GameObject> SmallGray, BigGray;
    eng::Ptr<eng::GameObject> PanelEffect, PanelReward;
    int GiveCoinNumber = 20;
    eng::Ptr<eng::UILabel> CoinNumber;
    std::shared_ptr<eng::AudioClip> RewardAudio;

    static constexpr float kSmallReward = 0.4f;
    static constexpr float kBigReward = 0.9f;
    static constexpr int kSmallCoins = 10;
    static constexpr int kBigCoins = 20;
    static constexpr float kEffectTime = 5.0f;
    // In the theme the ball button's place (6) stays empty, outside it the fireworks' (8).
    static constexpr std::size_t kBallButton = 6;
    static constexpr std::size_t kFireButton = 8;

    void ClickButton();
    void WatchTvForReward();
    void Cancel();
    void MoveStart();
    void AdsFinishedCall();
    void HideLight();
    void ShowRewardProgress();
    void ShowEndPanel();

    void SetProgress(float v) override;
    void HideProgress() override;
    void SetRewardProgress(float v) override;
    void ShowRewardEffect(float value, PlayerAniController* pet) override;
    void MoveItemEnd() override;

    void OnEnable() override;

    // Coins waiting on the reward panel (0 once paid).
    int pendingCoins() const { return pending_; }

private:
    int pending_ = 0;
};
