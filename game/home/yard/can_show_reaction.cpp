/*
 * Runs the display side of the hit-ball game, while MoveItemRabbitBall runs the game itself. A
 * click registers this object as the game's MoveControl, swaps the yard's buttons for the bars and
 * starts the game. The HitBallReward overrides then fill the bars, show the reward and bring the
 * buttons back. What is owed sits in pending_ from ShowRewardEffect until Cancel or a finished
 * video pays it and sets it to zero.
 */
#include "game/home/yard/can_show_reaction.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/services/ads_provider.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/props/move_item_rabbit_ball.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/hud/ui_hud.h"
#include "game/home/panels/ui_out_door.h"
#include "game/home/yard/yard_unlocks.h"
#include "game/services/ads/mobile_ads_manager.h"

PG_METHODS(CanShowReaction) {
    PG_METHOD(CanShowReaction, ClickButton);
    PG_METHOD(CanShowReaction, WatchTvForReward);
    PG_METHOD(CanShowReaction, Cancel);
    PG_METHOD(CanShowReaction, HideLight);
    PG_METHOD(CanShowReaction, ShowEndPanel);
}

using yard::SetShown;
using yard::Shown;

void CanShowReaction::OnEnable() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (yard::Unlocked(yard::kHaveBuyHitBall)) {
        SetShown(ButtonPoint, false);
        SetShown(Button, true);
    } else if (yard::Unlocked(yard::kHaveBuyBall)) {
        SetShown(Button, true);
        SetShown(ButtonPoint, ads && ads->IsCanShowReward());
    } else {
        SetShown(Button, false);
    }
    SetShown(UpgradeLight, false);
}

void CanShowReaction::ClickButton() {
    // A true result from ShowRewarded ends the click here. On false the code falls through, so the
    // game starts even though the unlock is not saved.
    if (!yard::Unlocked(yard::kHaveBuyHitBall) && yard::ShowRewarded(*this, [this] { AdsFinishedCall(); })) return;
    MoveItemRabbitBall* game = MoveItemRabbitBall::Instance.get();
    if (!game || game->IsMove || !game->IsCanMove()) return;
    // MoveControl is set and the bars are reset before StartMove, so the game finds its display
    // ready from its first report.
    game->MoveControl = this;
    MoveStart();
    game->StartMove();
}

void CanShowReaction::AdsFinishedCall() {
    yard::SaveUnlock(yard::kHaveBuyHitBall);
    if (!UIOutDoor::instance) return;
    SetShown(ButtonPoint, false);
    SetShown(UpgradeLight, true);
    Invoke("HideLight", yard::kLightTime);
}

void CanShowReaction::HideLight() { SetShown(UpgradeLight, false); }

void CanShowReaction::MoveStart() {
    if (UIHUD* hud = UIHUD::instance.get()) hud->_Hide();
    for (const auto& b : Buttons) SetShown(b, false);
    SetShown(PanelProgress, true);
    SetShown(Progress, true);
    if (ProgressTex) ProgressTex->fillAmount = 1;
    ShowRewardProgress();
}

void CanShowReaction::ShowRewardProgress() {
    if (RewardProgress) RewardProgress->fillAmount = 0;
    SetShown(SmallGray, true);
    SetShown(BigGray, true);
}

void CanShowReaction::SetProgress(float v) {
    if (ProgressTex) ProgressTex->fillAmount = v;
}

void CanShowReaction::HideProgress() {
    SetShown(Progress, false);
    SetShown(PanelProgress, false);
    if (ProgressTex) ProgressTex->fillAmount = 0;
}

void CanShowReaction::SetRewardProgress(float v) {
    if (RewardProgress) RewardProgress->fillAmount = v;
    // The gray covers drop as the share passes their marks: at 0.5 the small one goes and the big
    // one stays, at 0.9 both are gone. A falling share does not bring them back,
    // ShowRewardProgress does.
    if (v >= kSmallReward && Shown(SmallGray)) SetShown(SmallGray, false);
    if (v >= kBigReward && Shown(BigGray)) SetShown(BigGray, false);
}

void CanShowReaction::ShowRewardEffect(float value, PlayerAniController* pet) {
    // Below 0.4 nothing is shown or owed. A share of 0.5 gives 10 coins, and 0.95 gives 20.
    if (value < kSmallReward) return;
    if (pet) pet->PlayAudio(RewardAudio, false, true);
    SetShown(PanelEffect, true);
    Invoke("ShowEndPanel", kEffectTime);
    GiveCoinNumber = value >= kBigReward ? kBigCoins : kSmallCoins;
    // The coins are owed from here on, before the panel opens, so a Cancel during the effect still
    // pays them.
    pending_ = GiveCoinNumber;
    if (CoinNumber) CoinNumber->text = "+ " + std::to_string(GiveCoinNumber);
}

void CanShowReaction::ShowEndPanel() {
    SetShown(PanelEffect, false);
    SetShown(PanelReward, true);
}

void CanShowReaction::MoveItemEnd() {
    if (UIHUD* hud = UIHUD::instance.get()) hud->_Show();
    const bool christmas = PlayerPrefsKey::IsInChristmas();
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        // MoveStart hid the whole row, so skipping an index is enough to keep that button hidden:
        // 6 in the theme, 8 outside it.
        if (christmas ? i == kBallButton : i == kFireButton) continue;
        SetShown(Buttons[i], true);
    }
}

// Collect: the reward pays once, whichever panel button takes it.
void CanShowReaction::Cancel() {
    if (pending_ > 0) PlayerPrefsKey::AddGameCoins(pending_);
    pending_ = 0;
    // Without this, a Cancel during the effect would be followed by the reward panel opening with
    // nothing left to pay.
    CancelInvoke("ShowEndPanel");
    SetShown(PanelEffect, false);
    SetShown(PanelReward, false);
}

void CanShowReaction::WatchTvForReward() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    eng::VideoAdsService* video = eng::AdsServices::Video();
    if (!ads || !video || !ads->IsRewardedVideoReady() || pending_ <= 0) return;
    video->Show(eng::kRewardedVideoPlacement, eng::WhileAlive(*this, [this](eng::ShowResult r) {
                    // Checked again because Cancel may have paid while the video ran. A video that
                    // did not finish leaves pending_ as it was, so the plain reward can still be
                    // collected.
                    if (r != eng::ShowResult::Finished || pending_ <= 0) return;
                    // The doubled number is the whole payment, not an extra: 10 owed becomes 20
                    // paid.
                    GiveCoinNumber *= 2;
                    pending_ = 0;
                    PlayerPrefsKey::AddGameCoins(GiveCoinNumber);
                    SetShown(PanelReward, false);
                }));
}
