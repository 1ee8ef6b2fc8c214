/*
 * Swaps the ball button and the fireworks button and passes their clicks on to UIOutDoor and
 * ChristmasSet. A click on the ball button branches on the saved unlock: with it the ball is reset
 * at once, without it the unlock panel opens. WatchVideoAds ends in AdsFinishedCall, which saves
 * the unlock and resets the ball in the same go, so no second click is needed. ChristmasSet calls
 * Hide and Show when the theme changes, while OnEnable picks the button from the saved theme.
 */
#include "game/home/yard/can_show_button.h"

#include "engine/core/game_object.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/panels/ui_out_door.h"
#include "game/home/yard/christmas_set.h"
#include "game/home/yard/yard_unlocks.h"
#include "game/services/ads/mobile_ads_manager.h"

PG_METHODS(CanShowButton) {
    PG_METHOD(CanShowButton, Show);
    PG_METHOD(CanShowButton, Hide);
    PG_METHOD(CanShowButton, ClickButton);
    PG_METHOD(CanShowButton, WatchVideoAds);
    PG_METHOD(CanShowButton, Cancel);
    PG_METHOD(CanShowButton, ClickFireButton);
    PG_METHOD(CanShowButton, HideLight);
}

using yard::SetShown;
using yard::Shown;

void CanShowButton::OnStart() {
    if (!ChrisSet) ChrisSet = eng::FindObjectOfType<ChristmasSet>(true);
}

// The theme branch sets the buttons directly instead of calling Hide, so enabling in the theme
// leaves the light and the ball untouched.
void CanShowButton::OnEnable() {
    if (!PlayerPrefsKey::IsInChristmas()) return Show();
    SetShown(ButtonFire, true);
    SetShown(ButtonPoint, false);
    SetShown(Button, false);
}

void CanShowButton::Show() {
    yard::ShowUnlockButton(Button, ButtonPoint);
    SetShown(UpgradeLight, false);
    SetShown(ButtonFire, false);
}

void CanShowButton::Hide() {
    if (Shown(Button)) {
        SetShown(ButtonPoint, false);
        SetShown(Button, false);
    }
    SetShown(UpgradeLight, false);
    SetShown(ButtonFire, true);
    if (UIOutDoor* yard = UIOutDoor::instance.get()) yard->HideBall();
}

void CanShowButton::ClickButton() {
    if (yard::Unlocked(yard::kHaveBuyBall)) {
        if (UIOutDoor* yard = UIOutDoor::instance.get()) yard->ResetBall();
        return;
    }
    if (!Shown(UnLockPanel)) SetShown(UnLockPanel, true);
}

void CanShowButton::WatchVideoAds() { yard::ShowRewarded(*this, [this] { AdsFinishedCall(); }); }

// Saved first: the unlock holds even when the yard panel is gone.
void CanShowButton::AdsFinishedCall() {
    yard::SaveUnlock(yard::kHaveBuyBall);
    UIOutDoor* yard = UIOutDoor::instance.get();
    if (!yard) return;
    yard->ResetBall();
    SetShown(ButtonPoint, false);
    SetShown(UpgradeLight, true);
    SetShown(UnLockPanel, false);
    // The light goes out by a timer that finds HideLight by its name, so a rename has to change
    // this string too.
    Invoke("HideLight", yard::kLightTime);
}

void CanShowButton::Cancel() { SetShown(UnLockPanel, false); }
void CanShowButton::HideLight() { SetShown(UpgradeLight, false); }

void CanShowButton::ClickFireButton() {
    if (ChrisSet) ChrisSet->ShowFireWork();
}
