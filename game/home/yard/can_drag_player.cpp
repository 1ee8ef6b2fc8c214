/*
 * Lets the player drag the pet while a button is held. A press starts the touch guide and sets
 * IsDrag; OnUpdate then waits for the pointer to touch the pet and enables its DragPlayerAni,
 * which the release disables again. Until the unlock is saved, a press may open the unlock panel
 * instead, and the video started from there saves the unlock. HoldPet moves the whole arrangement
 * to a new pet model.
 */
#include "game/home/yard/can_drag_player.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "engine/anim/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/home/panels/ui_out_door.h"
#include "game/home/yard/drag_player_ani.h"
#include "game/home/yard/yard_unlocks.h"
#include "game/services/ads/mobile_ads_manager.h"

PG_METHODS(CanDragPlayer) {
    PG_METHOD(CanDragPlayer, ClickButton);
    PG_METHOD(CanDragPlayer, WatchVideoAds);
    PG_METHOD(CanDragPlayer, Cancel);
    PG_METHOD(CanDragPlayer, HideLight);
}

eng::Ptr<CanDragPlayer> CanDragPlayer::instance;

using yard::SetShown;
using yard::Shown;

void CanDragPlayer::OnCreate() { instance = this; }

void CanDragPlayer::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void CanDragPlayer::OnStart() {
    if (Button) {
        // The callback lives on the button's object, so it checks the captured pointer on each
        // press in case this component is gone.
        eng::Ptr<CanDragPlayer> self(this);
        eng::UIEventListener::Get(Button.get())->onPress = [self](eng::GameObject* go, bool pressed) {
            if (self) self->ButtonPress(go, pressed);
        };
    }
    // Taken before the first guide tween moves the object; StopGuide puts it back here.
    if (TouchGuide) GuideStartPos = TouchGuide->transform()->localPosition();
}

void CanDragPlayer::OnEnable() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    // When the feature is locked and no video is ready, neither branch runs and the badge keeps
    // its present state.
    if (yard::Unlocked(yard::kHaveBuyBall))
        SetShown(ButtonPoint, false);
    else if (ads && ads->IsVideoReady())
        SetShown(ButtonPoint, true);
    SetShown(UpgradeLight, false);
    ShowButton("");
    SetShown(AdsIcon, ads && ads->IsVideoReady() && eng::Prefs::GetInt("Action_4", 0) == 0);
    SetShown(TouchGuide, false);
    SetShown(Progress, false);
}

// Leaving the yard ends a drag that is under way, held or not.
void CanDragPlayer::OnDisable() {
    if (DragPlayerSet && DragPlayerSet->enabled()) DragPlayerSet->SetEnabled(false);
    StopGuide();
    IsDrag = false;
}

void CanDragPlayer::HoldPet(const PetRoomModel& pet) {
    Pet = pet.controller;
    if (!pet.model) return;
    // A model that brings its own DragPlayerAni keeps its own settings. Only a newly added one is
    // filled in below.
    DragPlayerAni* drag = pet.model->GetComponentInChildren<DragPlayerAni>(true);
    if (!drag) {
        drag = pet.model->AddComponent<DragPlayerAni>();
        // The limits and the particle come from the component used so far, so the drag area stays
        // the same after a model swap.
        if (DragPlayerSet) {
            drag->MinX = DragPlayerSet->MinX, drag->MaxX = DragPlayerSet->MaxX;
            drag->MinZ = DragPlayerSet->MinZ, drag->MaxZ = DragPlayerSet->MaxZ;
            drag->SelectParticle = DragPlayerSet->SelectParticle;
        }
        drag->Player = pet.model->transform();
        drag->PlayerAni = pet.animator;
        drag->PlayerControl = pet.controller;
    }
    // Stops a drag still running on the old model before the pointer to it is replaced, as nothing
    // here could stop it afterwards.
    if (DragPlayerSet && DragPlayerSet.get() != drag && DragPlayerSet->enabled()) DragPlayerSet->SetEnabled(false);
    DragPlayerSet = drag;
}

// The button is held back only while the feature is locked, a video is ready and the badge is
// shown. With no video to offer, dragging works without the unlock.
bool CanDragPlayer::Works() const {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    return yard::Unlocked(yard::kHaveBuyBall) || !ads || !ads->IsVideoReady() || !Shown(ButtonPoint);
}

void CanDragPlayer::ButtonPress(eng::GameObject*, bool pressed) {
    if (!Works()) {
        if (!Shown(UnLockPanel)) SetShown(UnLockPanel, true);
        return;
    }
    if (pressed)
        StartGuide();
    else {
        if (DragPlayerSet && DragPlayerSet->enabled()) DragPlayerSet->SetEnabled(false);
        StopGuide();
    }
    // Set even if StartGuide gave up early: the guide is only a hint, and the drag does not depend
    // on it.
    IsDrag = pressed;
}

void CanDragPlayer::StartGuide() {
    if (!TouchGuide) return;
    // Falls back on the yard panel's pet as long as HoldPet has supplied none.
    PlayerAniController* pet = Pet ? Pet.get() : (UIOutDoor::instance ? UIOutDoor::instance->playerSet.get() : nullptr);
    eng::Camera* cam = eng::Camera::main();
    auto* root = TouchGuide->GetComponentInParent<eng::UIRoot>();
    if (!pet || !cam || !root) return;
    // The pet's screen point in the guide's interface units.
    const glm::vec3 screen = cam->WorldToScreenPoint(pet->transform()->position());
    // Pixels become interface units measured from the screen's centre. With scale 2 and a screen
    // of 960 by 540 units, a pet at pixel (1200, 300) gives (600, 150) and then (120, -120). A
    // scale of zero or less counts as 1, which avoids dividing by zero.
    const float scale = root->pixelScale() > 0 ? root->pixelScale() : 1.0f;
    const glm::vec2 local = glm::vec2(screen) / scale - root->screenSize() * 0.5f;
    eng::Transform* guide = TouchGuide->transform();
    // The previous loop is killed and the guide put back first, so that the new tween starts from
    // GuideStartPos and not from halfway.
    guide_.Kill();
    guide->SetLocalPosition(GuideStartPos);
    guide_ = eng::tween::LocalMove(guide, {local, GuideStartPos.z}, kGuideTime).SetLoops(-1);
    SetShown(TouchGuide, true);
}

void CanDragPlayer::StopGuide() {
    guide_.Kill();
    if (!TouchGuide) return;
    TouchGuide->transform()->SetLocalPosition(GuideStartPos);
    SetShown(TouchGuide, false);
}

// The mask restricts the ray to the pet's layer, so other objects in front of the pet do not block
// the touch.
bool CanDragPlayer::PointerOnPet() const {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return false;
    const glm::vec3 pointer = eng::Input::mousePosition();
    return eng::Physics::Raycast(cam->ScreenPointToRay(glm::vec2(pointer)), kRayLength,
                                 eng::Layers::GetMask({kPetLayer}));
}

void CanDragPlayer::OnUpdate() {
    // One mouse cannot hold the button and touch the pet: the key holds it.
    if (eng::Input::GetKeyDown(HoldKey)) ButtonPress(Button.get(), true);
    // Without the IsDrag test, releasing the key after a refused press would reach the locked
    // branch of ButtonPress and open the unlock panel again.
    if (eng::Input::GetKeyUp(HoldKey) && IsDrag) ButtonPress(Button.get(), false);
    if (!IsDrag || !DragPlayerSet || DragPlayerSet->enabled()) return;
    // Tests for a held pointer and not a fresh press, so sliding onto the pet also starts the
    // drag.
    if (eng::Input::GetMouseButton(0) && PointerOnPet()) {
        DragPlayerSet->SetEnabled(true);
        StopGuide();
    }
}

// Looks only at the saved unlock, so the panel opens here even when no video is ready.
void CanDragPlayer::ClickButton() {
    if (!yard::Unlocked(yard::kHaveBuyBall) && !Shown(UnLockPanel)) SetShown(UnLockPanel, true);
}

void CanDragPlayer::WatchVideoAds() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    eng::VideoAdsService* video = eng::AdsServices::Video();
    if (!ads || !video || !ads->IsVideoReady() || !Shown(ButtonPoint)) return;
    // The skippable video unlocks whatever its result.
    video->Show(eng::kVideoPlacement, eng::WhileAlive(*this, [this](eng::ShowResult) { AdsFishedCall(); }));
}

void CanDragPlayer::AdsFishedCall() {
    yard::SaveUnlock(yard::kHaveBuyBall);
    SetShown(ButtonPoint, false);
    SetShown(UpgradeLight, true);
    SetShown(UnLockPanel, false);
    // The method is named by a string, which has to match the HideLight registered in the method
    // table above.
    Invoke("HideLight", yard::kLightTime);
}

void CanDragPlayer::Cancel() { SetShown(UnLockPanel, false); }
void CanDragPlayer::HideLight() { SetShown(UpgradeLight, false); }

// "Item5" leaves only the fifth button (index 4) visible, "Item5_1" hides just that one and leaves
// the others as they are, and any other name hides them all.
void CanDragPlayer::HideButton(const std::string& name) {
    for (std::size_t i = 0; i < ActionButtons.size(); ++i) {
        const eng::Ptr<eng::GameObject>& b = ActionButtons[i];
        if (!b) continue;
        if (name == "Item5")
            SetShown(b, i == 4);
        else if (name == "Item5_1") {
            if (i == 4) SetShown(b, false);
        } else
            SetShown(b, false);
    }
}

// The name is ignored: every button comes back, whichever HideButton call hid it.
void CanDragPlayer::ShowButton(const std::string&) {
    for (const auto& b : ActionButtons) SetShown(b, true);
}

void CanDragPlayer::ShowProgerss() {
    SetShown(Progress, true);
    // The bar starts full, whatever value the last use left in it.
    SetProgress(1);
}

void CanDragPlayer::HideProgerss() { SetShown(Progress, false); }

void CanDragPlayer::SetProgress(float v) {
    if (ProgressFill) ProgressFill->fillAmount = v;
}
