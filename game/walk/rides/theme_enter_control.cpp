/*
 * Runs a ride from the moment the pet steps into its trigger to the moment the pet is back. The
 * trigger offers the ride through UIWalkScene; Enter swaps cameras and hides the pet, and Exit
 * starts a one-second wait that leads through DelayExit, sometimes with an ad, to ExitCall. IsPlay
 * marks a ride in progress and leaving_ marks one that is already ending. Restore undoes what
 * Enter changed, and OnDestroy runs it too if the ride is cut short.
 */
#include "game/walk/rides/theme_enter_control.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/services/ads_provider.h"
#include "engine/time/random.h"
#include "game/services/ads/mobile_ads_manager.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/pet/audio_manager.h"
#include "game/walk/pet/player_move.h"

// Invoke and CancelInvoke below name these three methods by string, so a renamed method has to
// change here and in those strings together.
PG_METHODS(ThemeEnterControl) {
    PG_METHOD(ThemeEnterControl, Exit);
    PG_METHOD(ThemeEnterControl, DelayExit);
    PG_METHOD(ThemeEnterControl, ExitCall);
}

namespace {
void Play(const std::shared_ptr<eng::AudioClip>& clip) {
    if (clip && AudioManager::Instance) AudioManager::Instance->PlaySound(clip, 1.0f);
}
void Show(const eng::Ptr<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
void Rewind(eng::Animation* ani) {
    if (ani && !ani->clip.empty()) ani->Play(ani->clip);
}
}  // namespace

void ThemeEnterControl::OnTriggerEnter(eng::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player") || IsPlay) return;
    if (UIWalkScene::Instance) UIWalkScene::Instance->ShowEnterWheel(this);
    MoveSet = other->gameObject()->GetComponentInParent<PlayerMove>();
    // Effect doubles as the flag for a first visit: once switched off here, later entries play no
    // EffectClip.
    if (Effect && Effect->activeSelf()) {
        Effect->SetActive(false);
        Play(EffectClip);
    }
}

void ThemeEnterControl::OnTriggerExit(eng::Collider* other) {
    // Riding hides the pet, which reads as leaving: the ride stays remembered.
    if (!other || !other->gameObject()->CompareTag("Player") || IsPlay) return;
    if (UIWalkScene::Instance) UIWalkScene::Instance->HideEnterWheel();
}

void ThemeEnterControl::Enter() {
    if (IsPlay) return;
    IsPlay = true;
    leaving_ = false;
    Show(Sounds, true);
    Show(PlayCamera, true);
    Rewind(AniSet.get());
    MainCamera = eng::Camera::main();
    // PlayCamera is already on when the main camera is looked up, so the lookup may return the
    // ride's own camera. Switching that off would leave the ride without a view.
    if (MainCamera && PlayCamera && MainCamera->gameObject() != PlayCamera.get())
        MainCamera->gameObject()->SetActive(false);
    // Covers a ride started without a trigger entry that found a PlayerMove.
    if (!MoveSet && UIWalkScene::Instance) MoveSet = UIWalkScene::Instance->PlayerSet;
    if (MoveSet) MoveSet->SetSkinState(true);
    if (IsAutoExit && AniSet) Invoke("Exit", AniSet->GetClipLength(AniSet->clip));
}

void ThemeEnterControl::Exit() {
    // A manual leave cancels the automatic one; a second leave does nothing.
    CancelInvoke("Exit");
    if (!IsPlay || leaving_) return;
    leaving_ = true;
    Play(ClickClip);
    if (UIWalkScene::Instance) UIWalkScene::Instance->HideExitWheel();
    Invoke("DelayExit", 1.0f);
}

void ThemeEnterControl::DelayExit() { DelayExitWith(eng::Random::Range(0, 3)); }

// Draws 0 and 2 end the ride at once. Draw 1 tries an interstitial, then a video, and also ends at
// once when neither is ready.
void ThemeEnterControl::DelayExitWith(int draw) {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (draw == 1 && ads) {
        if (ads->IsInterstitialReady()) {
            ads->InterstitialClosed.Add(this, &ThemeEnterControl::AdsCall);
            ads->ShowInterstitial();
            Invoke("ExitCall", kAdWaitLimit);
            return;
        }
        eng::VideoAdsService* video = eng::AdsServices::Video();
        if (video && ads->IsVideoReady()) {
            // The callback holds a bare this, so WhileAlive ties it to the component's life.
            // OnVideo ignores the result: a skipped or failed video still brings the pet back.
            video->Show(eng::kVideoPlacement, eng::WhileAlive(*this, [this](eng::ShowResult r) { OnVideo(r); }));
            Invoke("ExitCall", kAdWaitLimit);
            return;
        }
    }
    ExitCall();
}

void ThemeEnterControl::OnVideo(eng::ShowResult) { ExitCall(); }

void ThemeEnterControl::AdsCall() {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->InterstitialClosed.Remove(this, &ThemeEnterControl::AdsCall);
    ExitCall();
}

void ThemeEnterControl::ExitCall() {
    // The ad's callback and the kAdWaitLimit timer can both arrive. The first clears IsPlay
    // through Restore, and the other stops here.
    if (!IsPlay) return;
    CancelInvoke("ExitCall");
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->InterstitialClosed.Remove(this, &ThemeEnterControl::AdsCall);
    Restore();
    Rewind(AniSet.get());
    if (UIWalkScene::Instance) UIWalkScene::Instance->ShowPauseButton();
}

void ThemeEnterControl::Restore() {
    IsPlay = false;
    leaving_ = false;
    Show(Sounds, false);
    Show(PlayCamera, false);
    if (MainCamera) MainCamera->gameObject()->SetActive(true);
    if (MoveSet) MoveSet->SetSkinState(false);
}

// However the ride ends, no camera and no pet stay hidden.
void ThemeEnterControl::OnDestroy() {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->InterstitialClosed.Remove(this, &ThemeEnterControl::AdsCall);
    if (IsPlay) Restore();
}
