/*
 * Runs the walk scene's buttons and panels for machines, the wheel, balls, ads, pause and exit.
 * The Show calls for a machine, wheel or ball store the target in machineTemp, ThemeControl or
 * BallSet, and a later button press acts on it. A locked action notes its kind in ActionName and
 * opens AdsPanel; a completed ad leads to DelayAction, which saves the unlock and resumes that
 * action. Repair uses the same two kinds of ad but ends in DelayRepair. Leaving goes from ExitGame
 * through the delayed DelayExit to ExitWith.
 */
#include "game/walk/flow/ui_walk_scene.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "engine/input/input.h"
#include "engine/scenes/scenes.h"
#include "engine/services/ads_provider.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/touch_controls.h"
#include "game/services/ads/mobile_ads_manager.h"
#include "game/walk/flow/ui_machine_control.h"
#include "game/walk/machines/input_system.h"
#include "game/walk/machines/machine_control.h"
#include "game/walk/pet/audio_manager.h"
#include "game/walk/pet/player_move.h"
#include "game/walk/rides/ride_hooks.h"

eng::Ptr<UIWalkScene> UIWalkScene::Instance;

PG_METHODS(UIWalkScene) {
    PG_METHOD(UIWalkScene, EnterCar);
    PG_METHOD(UIWalkScene, GetOffCar);
    PG_METHOD(UIWalkScene, SetSirenState);
    PG_METHOD(UIWalkScene, RepairCar);
    PG_METHOD(UIWalkScene, HideRepairPanel);
    PG_METHOD(UIWalkScene, EnterWheel);
    PG_METHOD(UIWalkScene, GetOffWheel);
    PG_METHOD(UIWalkScene, PickBall);
    PG_METHOD(UIWalkScene, ThrowBall);
    PG_METHOD(UIWalkScene, PauseGame);
    PG_METHOD(UIWalkScene, ResumeGame);
    PG_METHOD(UIWalkScene, ExitGame);
    PG_METHOD(UIWalkScene, WatchAds);
    PG_METHOD(UIWalkScene, HideAdsPanel);
    PG_METHOD(UIWalkScene, HornOn);
    PG_METHOD(UIWalkScene, HornOff);
    // ExitGame starts this method by name through Invoke, so the string there and this entry must
    // stay the same.
    PG_METHOD(UIWalkScene, DelayExit);
}

namespace {
// OnDestroy leaves Instance alone; the callback registered here is what sets it back to null.
const bool g_reset = eng::RegisterRunStaticReset([] { UIWalkScene::Instance = nullptr; });

void Show(const eng::Ptr<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
// A key that was never saved reads as 0 and so counts as locked.
bool Unlocked(const std::string& key) { return eng::Prefs::GetInt(key, 0) == 1; }
void Unlock(const std::string& key) {
    // A machine with an empty SaveName stores nothing here.
    if (!key.empty()) eng::Prefs::SetInt(key, 1);
}
}  // namespace

void UIWalkScene::OnCreate() {
    Instance = this;
    InputSet = GetComponent<InputSystem>();
}

void UIWalkScene::OnStart() {
    PlayerSet = eng::FindObjectOfType<PlayerMove>();
    SoccerSet = eng::FindObjectOfType<SoccerControl>();
    UIMachineSet = GetComponent<UIMachineControl>();
    if (PlayerSet) {
        PlayerAni = PlayerSet->gameObject()->GetComponentInChildren<eng::Animator>(true);
        PlayerTrans = PlayerSet->transform();
    }
}

void UIWalkScene::OnDestroy() {
    // However the scene ends, the home gets a running clock, its portrait
    // screen and live touch controls back.
    eng::Time::SetTimeScale(1.0f);
    eng::Screen::SetOrientation(eng::ScreenOrientation::Portrait);
    eng::TouchControls::SetEnabled(true);
}

// Also false when there is no animator, which is why LandWalker can use PlayerAni without a check
// of its own.
bool UIWalkScene::WalkerJumping() const {
    return PlayerAni && PlayerAni->GetCurrentAnimatorStateInfo(0).IsTag("Jump");
}

void UIWalkScene::LandWalker() {
    if (WalkerJumping()) PlayerAni->SetTrigger("Land");
}

bool UIWalkScene::AnyRewardReady() const {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    return ads && (ads->IsRewardedVideoReady() || ads->IsRewardedAdReady());
}

// --- machines ---------------------------------------------------------------------

void UIWalkScene::EnterCar() {
    // Entry passes the ad lock, then the fire check, then boards. Both checks return before the
    // walker, the buttons or the machine have been changed.
    AudioManager::Click();
    MachineControl* m = machineTemp.get();
    if (m) {
        // A locked machine opens the panel whether or not an ad is ready, unlike the wheel and the
        // balls, which are let through when none is.
        if (m->CurrentGetType == MachineControl::MachineGetType::Video && !Unlocked(m->SaveName)) {
            ActionName = "Machine";
            // Remembered apart from machineTemp, which HideEnterButton may clear or
            // ShowEnterButton replace while the ad runs.
            offeredMachine_ = m;
            Show(AdsPanel, true);
            return;
        }
        if (m->CurrentType == MachineControl::MachineType::CommonCar && m->HasDamageEffect()) {
            // A burning car is not boarded; the player gets the repair offer instead.
            if (m->IsOnFire()) {
                Show(RepairPanel, true);
                return;
            }
            // Dents are enabled for the drive; GetOffCar and GetOffCarWater disable them again for
            // a common car.
            m->SetDeformerEnabled(true);
        }
        if (PlayerSet) PlayerSet->SetState(true);
        Show(CarButton, false);
        Show(GetOffButton, true);
        LandWalker();
        if (PlayerSet) PlayerSet->SetSkinState(true);
        if (InputSet) InputSet->EnterCar(m, PlayerTrans.get(), PlayerSet.get());
        if (SirenButton) {
            if (m->CurrentType == MachineControl::MachineType::CommonCar && m->HasSirenSound()) {
                // Index 0 shows a siren that is playing, index 1 a silent one.
                SirenButton->sprite = SirenSprites[m->IsPlaySirenSound() ? 0 : 1];
                SirenButton->gameObject()->SetActive(true);
            } else if (m->CurrentType != MachineControl::MachineType::Helicopter) {
                // A helicopter takes neither branch, so the button stays as it was.
                SirenButton->gameObject()->SetActive(false);
            }
        }
        if (UIMachineSet) UIMachineSet->machineControl = m;
        m->EnterCar();
    }
    if (MachineButton) {
        // Without a machine mode is false, so the sprite is not read through a null pointer and
        // the button is hidden.
        const bool mode = m && m->HaveMachineMode;
        if (mode) MachineButton->sprite = m->EnterMachineSprite;
        MachineButton->gameObject()->SetActive(mode);
    }
}

// Also called by VehicleDamageEffect when the driven car catches fire. If IsInCar is false the
// walker's steps are skipped, but the machine is still released below.
void UIWalkScene::GetOffCar() {
    AudioManager::Click();
    MachineControl* m = machineTemp.get();
    if (!m) return;
    if (PlayerSet && PlayerSet->IsInCar) {
        // This return comes before any state has changed, so a helicopter in the air keeps its
        // driver, its buttons and its stick target.
        if (m->CurrentType == MachineControl::MachineType::Helicopter && !m->IsOnGround()) return;
        Show(GetOffButton, false);
        PlayerSet->SetSkinState(false);
        if (InputSet) InputSet->GetOffCar(PlayerTrans.get(), PlayerSet.get());
        if (m->CurrentType == MachineControl::MachineType::CommonCar) {
            m->SetControllerEnabled(false);
            m->SetDeformerEnabled(false);
        }
    }
    if (UIMachineSet) UIMachineSet->machineControl = nullptr;
    // The machine's own buttons leave with it.
    if (SirenButton) SirenButton->gameObject()->SetActive(false);
    if (MachineButton) MachineButton->gameObject()->SetActive(false);
    m->ExitCar();
    // From here EnterCar boards nothing until a target is set again, as ShowEnterButton does.
    machineTemp = nullptr;
}

// Puts only the walker out. Unlike GetOffCar it does not call ExitCar, keeps machineTemp and the
// stick target, and makes no ground check for a helicopter.
void UIWalkScene::GetOffCarWater() {
    MachineControl* m = machineTemp.get();
    if (!m || !PlayerSet || !PlayerSet->IsInCar) return;
    Show(GetOffButton, false);
    PlayerSet->SetSkinState(false);
    if (InputSet) InputSet->GetOffCar(PlayerTrans.get(), PlayerSet.get());
    if (m->CurrentType == MachineControl::MachineType::CommonCar) m->SetDeformerEnabled(false);
}

void UIWalkScene::SetSirenState() {
    MachineControl* m = machineTemp.get();
    if (!m) return;
    const bool playing = m->IsPlaySirenSound();
    // The sprite is picked for the state after the toggle: a playing siren is about to stop, so it
    // gets index 1.
    if (SirenButton) SirenButton->sprite = SirenSprites[playing ? 1 : 0];
    m->SetSirenPlaying(!playing);
}

void UIWalkScene::HornOn() {
    if (machineTemp) machineTemp->HornOn();
}

void UIWalkScene::HornOff() {
    if (machineTemp) machineTemp->HornOff();
}

void UIWalkScene::ShowEnterButton(MachineControl* machine) {
    Show(CarButton, true);
    // The same pointer holds the machine on offer now and the driven one after EnterCar.
    machineTemp = machine;
}

void UIWalkScene::HideEnterButton() {
    Show(CarButton, false);
    machineTemp = nullptr;
}

// --- repair -------------------------------------------------------------------------

void UIWalkScene::RepairCar() {
    AudioManager::Click();
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    // The video is tried first and the rewarded ad second, the reverse of WatchAds. With neither
    // ready the panel simply stays open.
    if (ads->IsRewardedVideoReady()) {
        if (eng::VideoAdsService* video = eng::AdsServices::Video())
            video->Show(eng::kRewardedVideoPlacement,
                        eng::WhileAlive(*this, [this](eng::ShowResult r) { OnRepairVideo(r); }));
    } else if (ads->IsRewardedAdReady()) {
        // Subscribed before the ad is shown, so that its closing cannot be missed.
        ads->RewardAdClosed.Add(this, &UIWalkScene::RepairAdCall);
        ads->ShowRewardedAd();
    }
}

void UIWalkScene::OnRepairVideo(eng::ShowResult r) {
    if (r == eng::ShowResult::Finished) DelayRepair();
}

void UIWalkScene::RepairAdCall() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    // RewardAdClosed also serves the unlock panel. Removing the handler before the reward check
    // means that an ad closed without a reward leaves nothing behind to fire after the next one.
    ads->RewardAdClosed.Remove(this, &UIWalkScene::RepairAdCall);
    if (ads->IsRewardFinished) DelayRepair();
}

void UIWalkScene::DelayRepair() {
    Show(RepairPanel, false);
    if (machineTemp) machineTemp->ResetDeformation();
}

void UIWalkScene::HideRepairPanel() {
    AudioManager::Click();
    Show(RepairPanel, false);
}

// --- ferris wheel ---------------------------------------------------------------------

void UIWalkScene::EnterWheel() {
    AudioManager::Click();
    // While no ad is ready the wheel can be ridden without unlocking it; the key stays unset, so
    // the offer returns once an ad is available.
    if (!Unlocked("ActionWheel") && AnyRewardReady()) {
        ActionName = "Wheel";
        Show(AdsPanel, true);
        return;
    }
    LandWalker();
    StartRide();
}

void UIWalkScene::StartRide() {
    // DelayAction can arrive here after HideEnterWheel has cleared the target; then no ride starts
    // and the buttons stay as they are.
    if (!ThemeControl) return;
    Show(WhellButton, false);
    Show(ExitWhellButton, true);
    ThemeControl->Enter();
}

void UIWalkScene::GetOffWheel() {
    AudioManager::Click();
    // Only tells the ride to end; the exit button is hidden separately by HideExitWheel.
    if (ThemeControl) ThemeControl->Exit();
}

void UIWalkScene::ShowEnterWheel(ThemeEnterControl* theme) {
    // A driver is not offered the wheel, and any earlier target is left in place.
    if (PlayerSet && PlayerSet->IsInCar) return;
    ThemeControl = theme;
    Show(WhellButton, true);
}

void UIWalkScene::HideEnterWheel() {
    ThemeControl = nullptr;
    Show(WhellButton, false);
}

void UIWalkScene::HideExitWheel() {
    Show(ExitWhellButton, false);
    Show(PuseButton, false);
}

void UIWalkScene::ShowPauseButton() { Show(PuseButton, true); }

// --- balls ------------------------------------------------------------------------------

void UIWalkScene::PickBall() {
    AudioManager::Click();
    if (!BallSet) return;
    // The lock counts only while an ad is ready; otherwise the ball is picked up with nothing
    // saved. Each kind of ball has its own key, so unlocking one leaves the other locked.
    if (AnyRewardReady()) {
        const bool basket = BallSet->CurrentBallType == BallControl::BallType::Basket;
        const char* key = basket ? "ActionBasket" : "ActionSoccer";
        if (!Unlocked(key)) {
            ActionName = basket ? "Basket" : "Soccer";
            Show(AdsPanel, true);
            return;
        }
    }
    PickHeldBall();
}

void UIWalkScene::PickHeldBall() {
    // Checked again because DelayAction calls this directly, without passing through PickBall.
    if (!BallSet) return;
    Show(PickButton, false);
    Show(ThrowButton, true);
    const bool basket = BallSet->CurrentBallType == BallControl::BallType::Basket;
    eng::Transform* holder = nullptr;
    if (PlayerSet) holder = basket ? PlayerSet->BasketBallPos.get() : PlayerSet->SoccerBallPos.get();
    BallSet->Pick(PlayerTrans.get(), holder);
}

void UIWalkScene::ThrowBall() {
    if (!BallSet) return;
    AudioManager::Click();
    Show(ThrowButton, false);
    BallSet->Throw(PlayerTrans.get());
}

void UIWalkScene::ShowPickBall(BallControl* ball) {
    BallSet = ball;
    Show(PickButton, true);
}

// BallSet is kept when the button goes, because ThrowBall still needs the ball being held.
void UIWalkScene::HidePickBall() { Show(PickButton, false); }
void UIWalkScene::HideThrowButton() { Show(ThrowButton, false); }
void UIWalkScene::ShowExitSoccer() { Show(ExitSoccerButton, true); }
void UIWalkScene::HideExitSoccer() { Show(ExitSoccerButton, false); }

// --- the ad-unlock panel ---------------------------------------------------------------

void UIWalkScene::WatchAds() {
    AudioManager::Click();
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    // The rewarded ad is preferred here, with the video as the fallback.
    if (ads->IsRewardedAdReady()) {
        ads->RewardAdClosed.Add(this, &UIWalkScene::RewardAdCall);
        ads->ShowRewardedAd();
    } else if (ads->IsRewardedVideoReady()) {
        if (eng::VideoAdsService* video = eng::AdsServices::Video())
            video->Show(eng::kRewardedVideoPlacement,
                        eng::WhileAlive(*this, [this](eng::ShowResult r) { OnUnlockVideo(r); }));
    }
}

void UIWalkScene::OnUnlockVideo(eng::ShowResult r) {
    // Any other result unlocks nothing and leaves AdsPanel open for another try.
    if (r == eng::ShowResult::Finished) DelayAction();
}

void UIWalkScene::RewardAdCall() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    ads->RewardAdClosed.Remove(this, &UIWalkScene::RewardAdCall);
    if (ads->IsRewardFinished) DelayAction();
}

void UIWalkScene::DelayAction() {
    Show(AdsPanel, false);
    if (ActionName == "Basket" || ActionName == "Soccer") {
        // The unlock is saved first, then the ball is picked up directly, without the lock check
        // in PickBall.
        Unlock(ActionName == "Basket" ? "ActionBasket" : "ActionSoccer");
        PickHeldBall();
    } else if (ActionName == "Wheel") {
        // The unlock is paid for even when the pet walked away during the ad.
        Unlock("ActionWheel");
        StartRide();
    } else if (ActionName == "Machine") {
        // The machine the panel was opened for gets the unlock, even if another is on offer by
        // now. If A was offered and machineTemp has since become B, A is unlocked and EnterCar
        // below runs for B, which opens the panel again if B is locked too.
        MachineControl* paid = offeredMachine_ ? offeredMachine_.get() : machineTemp.get();
        if (paid) Unlock(paid->SaveName);
        // Cleared before EnterCar, which may store a new offer in it.
        offeredMachine_ = nullptr;
        if (machineTemp) EnterCar();
    }
}

void UIWalkScene::HideAdsPanel() {
    AudioManager::Click();
    // ActionName and offeredMachine_ keep their old values; the next machine offer overwrites
    // both.
    Show(AdsPanel, false);
}

// --- pause and exit -----------------------------------------------------------------------

void UIWalkScene::PauseGame() {
    AudioManager::Click();
    eng::Time::SetTimeScale(0.0f);
    eng::TouchControls::SetEnabled(false);
    Show(PausePanel, true);
}

void UIWalkScene::ResumeGame() {
    AudioManager::Click();
    eng::Time::SetTimeScale(1.0f);
    Show(PausePanel, false);
    // Driving or riding, the walker's stick stays off.
    if (PlayerSet && PlayerSet->IsCanControl) eng::TouchControls::SetEnabled(true);
}

void UIWalkScene::ExitGame() {
    // Exit can follow PauseGame, which left the time scale at 0, so the clock is restored before
    // the delayed call is queued.
    eng::Time::SetTimeScale(1.0f);
    eng::Screen::SetOrientation(eng::ScreenOrientation::Portrait);
    AudioManager::Click();
    Invoke("DelayExit", kExitDelay);
}

void UIWalkScene::DelayExit() { ExitWith(eng::Random::Range(0, 3)); }

void UIWalkScene::ExitWith(int draw) {
    // Draw 1 goes home by way of an interstitial if there is an ads manager; any other draw, or no
    // manager, loads the home scene directly. The early return leaves the scene change to the ads
    // call, which is given the scene's name.
    if (draw == 1 && MobileAdsManager::Instance) {
        MobileAdsManager::Instance->ShowInterstitialAds(kHomeScene);
        return;
    }
    eng::SceneManager::LoadScene(kHomeScene);
}

// --- work-mode controls ------------------------------------------------------------------

void UIWalkScene::ShowJoyStick(const std::vector<std::string>& names) {
    // An empty list changes nothing; without this check it would hide every panel.
    if (names.empty()) return;
    for (auto& panel : JoySticks) {
        if (!panel) continue;
        // Panels are matched by object name: those listed are shown and the rest hidden, while a
        // name with no panel is ignored.
        const bool named = std::find(names.begin(), names.end(), panel->name) != names.end();
        panel->SetActive(named);
    }
}

void UIWalkScene::SetActionButtonState(int state) {
    // State 0 hides both buttons, 1 shows only the enter button, and any other value, such as 2,
    // shows only the exit button.
    Show(EnterActionButton, state == 1);
    Show(ExitActionButton, state != 0 && state != 1);
}

void UIWalkScene::SetMachineUIState(bool isShow) { Show(Machine_UI, isShow); }
