/*
 * Runs the yard's buttons and the back key of the home. Pet actions go to playerSet, which HoldPet
 * repoints when the model is swapped, and the locked action may first detour through a video whose
 * callback saves the unlock. The rate and exit dialogs stop time when they open, so they must be
 * closed through their own methods, which set the scale back to 1. Leaving for the mini games goes
 * either straight to the menu scene or through an interstitial. OnUpdate passes Escape to BackKey,
 * which handles one panel per press.
 */
#include "game/home/panels/ui_out_door.h"

#include <charconv>

#include "engine/app/engine.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/services/share.h"
#include "engine/services/url_opener.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/build_settings.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/furniture/ui_furniture_info.h"
#include "game/home/hud/hud_links.h"
#include "game/home/hud/ui_hud.h"
#include "game/home/panels/level_panels.h"
#include "game/services/ads/mobile_ads_manager.h"
#include "game/services/promo/store_page.h"
#include "game/services/share/screen_shot_control.h"

PG_METHODS(UIOutDoor) {
    PG_METHOD(UIOutDoor, ClickPlayerAni);
    PG_METHOD(UIOutDoor, ClickMoreApp);
    PG_METHOD(UIOutDoor, ShowRatePanel);
    PG_METHOD(UIOutDoor, CloseRatePanel);
    PG_METHOD(UIOutDoor, Share);
    PG_METHOD(UIOutDoor, Rate);
    PG_METHOD(UIOutDoor, SmallGames);
    PG_METHOD(UIOutDoor, ShowExitPanel);
    PG_METHOD(UIOutDoor, HideExitPanel);
    PG_METHOD(UIOutDoor, Exit);
    PG_METHOD(UIOutDoor, ResetBall);
    PG_METHOD(UIOutDoor, HideBall);
}

eng::Ptr<UIOutDoor> UIOutDoor::instance;

namespace {

const bool kLinked = [] {
    HudLinks::SetCommonPanel(HudLinks::Common::Yard, []() -> eng::GameObject* {
        return UIOutDoor::instance ? UIOutDoor::instance->CommonPanel() : nullptr;
    });
    return true;
}();

bool Open(const eng::Ptr<eng::GameObject>& go) { return go && go->activeSelf(); }
// Does nothing for a null object or one already in the wanted state, so callers need no checks of
// their own.
void SetShown(const eng::Ptr<eng::GameObject>& go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

// Name "4" gives the key "Action_4", which CanDragPlayer also reads to decide on the badge.
std::string ActionKey(const std::string& name) { return std::string(UIOutDoor::kActionKey) + name; }

}  // namespace

void UIOutDoor::OnCreate() {
    instance = this;
    eng::Time::SetTargetFrameRate(kFrameRate);
}

void UIOutDoor::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void UIOutDoor::OnStart() {
    // The scene may start after a dialog left time at scale 0.
    eng::Time::SetTimeScale(1);
    // A show cut off by a kill must not keep the pet from listening.
    PlayerPrefsKey::SetIsPlayFire(false);
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowBannerAds(eng::ScreenAnchor::UpperCenter);
    // The badge shows only while the action is still locked.
    if (eng::Prefs::GetInt(ActionKey(kLockedAction), 0) == 1) SetShown(AdsIcon, false);
}

eng::GameObject* UIOutDoor::CommonPanel() const {
    eng::Transform* t = transform()->Find(kCommonPanel);
    return t ? t->gameObject() : nullptr;
}

// A model without a controller leaves playerSet null, and the action and ball buttons then do
// nothing.
void UIOutDoor::HoldPet(const PetRoomModel& pet) { playerSet = pet.controller; }

// --- actions ------------------------------------------------------------------------

void UIOutDoor::ClickPlayerAni(std::string name) {
    if (PlayerPrefsKey::IsMouseOverUGUI()) return;
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    eng::VideoAdsService* video = eng::AdsServices::Video();
    // All the conditions must hold for the video to come first. If the badge is hidden, no video
    // is ready or the key is already saved, the tap falls through and the pet plays the action at
    // once.
    if (name == kLockedAction && Open(AdsIcon) && ads && video && ads->IsVideoReady() &&
        eng::Prefs::GetInt(ActionKey(name), 0) == 0) {
        video->Show(eng::kVideoPlacement,
                    eng::WhileAlive(*this, [this, name](eng::ShowResult r) { OnUnlockVideoEnded(name, r); }));
        // The tap ends here. The callback unlocks the action but does not play it, so the player
        // has to tap again.
        return;
    }
    // The promo window comes on top of the action and does not replace it: the pet still gets the
    // tap below.
    if (PlayerPrefsKey::IsFirstMore)
        if (PromoWindow* promo = HudLinks::Promo(); promo && promo->CanShowAds(12)) promo->ShowPromoWindow();
    if (playerSet) playerSet->ClickAniButton(name);
}

// A skipped or failed video unlocks the action too.
void UIOutDoor::OnUnlockVideoEnded(std::string name, eng::ShowResult) {
    eng::Prefs::SetInt(ActionKey(name), 1);
    SetShown(AdsIcon, false);
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    // The hint goes away only when no further video is ready; otherwise it stays as it is.
    if (ButtonPoint && ads && !ads->IsVideoReady()) SetShown(ButtonPoint, false);
}

void UIOutDoor::ResetBall() {
    if (playerSet) playerSet->ResetBall();
}

void UIOutDoor::HideBall() {
    if (playerSet) playerSet->HideBall();
}

// --- links ----------------------------------------------------------------------------

void UIOutDoor::ClickMoreApp(std::string ButtonName) {
    if (PlayerPrefsKey::IsMouseOverUGUI()) return;
    int index = -1;
    // The whole text must be a number within the list. With three links "2" opens the last one,
    // while "3", "-1", "2x" and an empty name end in the warning.
    const auto [end, ec] = std::from_chars(ButtonName.data(), ButtonName.data() + ButtonName.size(), index);
    if (ec != std::errc() || end != ButtonName.data() + ButtonName.size() || index < 0 ||
        index >= static_cast<int>(moreApp.size())) {
        eng::Log::Warning("UIOutDoor: no more-apps link \"" + ButtonName + "\" among " +
                          std::to_string(moreApp.size()));
        return;
    }
    eng::UrlOpener::OpenURL(moreApp[static_cast<std::size_t>(index)]);
}

void UIOutDoor::ShowRatePanel() {
    if (PlayerPrefsKey::IsMouseOverUGUI()) return;
    // Time stays stopped until CloseRatePanel runs, so hiding the panel object directly would
    // leave the game frozen.
    eng::Time::SetTimeScale(0);
    SetShown(RatePanel, true);
}

void UIOutDoor::CloseRatePanel() {
    // Runs even if the panel is missing or already hidden, so time is restored in every case.
    eng::Time::SetTimeScale(1);
    SetShown(RatePanel, false);
}

void UIOutDoor::Share() {
    // Closing first also restarts time, so the game is not left paused behind the share dialog.
    CloseRatePanel();
    eng::ShareService::ShareText(ScreenShotControl::kShareSubject, ScreenShotControl::ShareText(),
                                 ScreenShotControl::kShareChooser);
}

void UIOutDoor::Rate() {
    CloseRatePanel();
    OpenStorePage(BuildSettings::Current().AppIdentifier, "UIOutDoor");
}

// --- leaving -----------------------------------------------------------------------------

void UIOutDoor::SmallGames() {
    if (PlayerPrefsKey::IsMouseOverUGUI()) return;
    // Saved before any load, while this scene is still the active one.
    eng::Prefs::SetString(UIHUD::kPreviousSceneKey, eng::SceneManager::GetActiveScene().name);
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (ads) ads->HideBannerAds();
    // Without a ready interstitial the menu loads directly, and such a departure is not counted
    // for the pacing below.
    if (!ads || !ads->IsInterstitialReady()) {
        eng::SceneManager::LoadScene(UIHUD::kMenuScene);
        return;
    }
    if (BuildSettings::Current().PaceMiniGameAds) {
        // The current departure is counted before the pacing is asked. The count is reset only
        // when an ad is about to show, so departures without one keep adding up.
        ++PlayerPrefsKey::changeGameNumber;
        if (!PlayerPrefsKey::CanShowGameAds()) {
            eng::SceneManager::LoadScene(UIHUD::kMenuScene);
            return;
        }
        PlayerPrefsKey::changeGameNumber = 0;
        ++PlayerPrefsKey::changeGameShowAdsNumber;
    }
    // No scene is loaded here; the ads manager receives the menu scene's name along with the
    // request.
    ads->ShowInterstitialAds(UIHUD::kMenuScene);
}

void UIOutDoor::ShowExitPanel() {
    // BackKey ends here too, so unlike the rate dialog this one opens without asking whether the
    // pointer is over other interface.
    eng::Time::SetTimeScale(0);
    SetShown(ExitPanel, true);
}

void UIOutDoor::HideExitPanel() {
    eng::Time::SetTimeScale(1);
    SetShown(ExitPanel, false);
}

void UIOutDoor::Exit() {
    eng::Time::SetTimeScale(1);
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) {
        ads->DestroyBanner();
        ads->DestroyInterstitial();
    }
    if (eng::Engine* engine = eng::Engine::Current()) engine->Quit();
}

// --- the back key ------------------------------------------------------------------------

void UIOutDoor::OnUpdate() {
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) BackKey();
}

// The order of the tests is the order of closing, and every branch that closes something returns.
// With the rate and exit dialogs both open, the first press closes the rate dialog and the second
// the exit dialog. When nothing is open the press brings up the exit dialog, and the next press
// closes it again.
void UIOutDoor::BackKey() {
    if (Open(RatePanel)) return CloseRatePanel();
    if (Open(ExitPanel)) return HideExitPanel();
    if (Open(UnlockPanel)) return SetShown(UnlockPanel, false);
    UIHUD* hud = UIHUD::instance.get();
    if (hud && Open(hud->LoadName)) return UIPanelLoadName::Hide();
    if (hud && Open(hud->AdsPanel)) return hud->CloseAdsPanel();
    if (hud && Open(hud->UpGrade)) return UIUpgrade::Hide();
    if (hud && Open(hud->panellevel)) return UIPanelLevel::Hide();
    // The shop object can be active while its panel is not shown. The key then moves on to the
    // tests below instead of being swallowed.
    if (hud && Open(hud->FoodShop))
        if (auto* shop = hud->FoodShop->GetComponent<HomePanel>(); shop && shop->IsShown()) return shop->Back();
    if (UIFurnitureInfo* deco = UIFurnitureInfo::instance.get(); deco && deco->IsOpen()) {
        deco->_Hide();
        deco->Buttonback();
        return;
    }
    if (hud && Open(hud->MoreAppPanel2)) {
        // The download panel goes first, so with both open it takes two presses to close the
        // more-apps panel.
        if (Open(hud->DownLoadPanel))
            SetShown(hud->DownLoadPanel, false);
        else
            SetShown(hud->MoreAppPanel2, false);
        return;
    }
    if (hud) {
        auto* shot = hud->GetComponent<ScreenShotControl>();
        if (shot && shot->IsPanelOpen()) return shot->CloseScreenShot();
    }
    ShowExitPanel();
}
