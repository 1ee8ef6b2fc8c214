/*
 * Runs two pet skills behind one shared unlock. YardSkill handles the button, the unlock panel and
 * the rewarded ad, and calls the virtual ShowSkill once the unlock is saved. It also subscribes to
 * the pet's MoveComplete and forwards it to HandleMoveComplete, where each skill ends itself. The
 * tornado is a chain of tweens on the pet's transform guarded by IsMove, while the cracked ground
 * is an object switched on with timers for its sounds and its end.
 */
#include "game/home/yard/pet_kind_skills.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/home/panels/ui_out_door.h"
#include "game/home/yard/yard_unlocks.h"
#include "game/services/ads/mobile_ads_manager.h"

PG_METHODS(YardSkill) {
    // Invoke finds its target by name, so a method started that way, such as HideLight, has to be
    // registered here under the same spelling.
    PG_METHOD(YardSkill, ClickButton);
    PG_METHOD(YardSkill, WatchVideoAds);
    PG_METHOD(YardSkill, Cancel);
    PG_METHOD(YardSkill, HideLight);
}

PG_METHODS(DragonTornado) {}

PG_METHODS(ParrotEffect) {
    PG_METHOD(ParrotEffect, PlayHitSound);
    PG_METHOD(ParrotEffect, PlayExplosionSound);
    PG_METHOD(ParrotEffect, HideEffect);
}

using yard::SetShown;
using yard::Shown;

// --- the unlock, shared ---------------------------------------------------------------

PlayerAniController* YardSkill::Pet() {
    // The panel's pet is stored on first use, so later calls keep returning it while it exists.
    if (!playerControl && UIOutDoor::instance) playerControl = UIOutDoor::instance->playerSet;
    return playerControl.get();
}

void YardSkill::OnStart() {
    if (PlayerAniController* pet = Pet()) {
        pet->MoveComplete.Add(this, &YardSkill::OnMoveComplete);
        // The pet subscribed to is remembered separately, so OnDestroy unsubscribes from that one
        // even if playerControl has since changed.
        subscribed_ = pet;
    }
}

void YardSkill::OnDestroy() {
    if (subscribed_) subscribed_->MoveComplete.Remove(this, &YardSkill::OnMoveComplete);
}

void YardSkill::OnEnable() {
    yard::ShowUnlockButton(Button, ButtonPoint);
    SetShown(UpgradeLight, false);
}

void YardSkill::ClickButton() {
    if (yard::Unlocked(yard::kHaveBuyBall)) return ShowSkill();
    if (!Shown(UnLockPanel)) SetShown(UnLockPanel, true);
}

void YardSkill::WatchVideoAds() { yard::ShowRewarded(*this, [this] { AdsFishedCall(); }); }

void YardSkill::AdsFishedCall() {
    // The unlock is saved before the panel check, so a finished ad counts even when the yard panel
    // no longer exists.
    yard::SaveUnlock(yard::kHaveBuyBall);
    if (!UIOutDoor::instance) return;
    SetShown(ButtonPoint, false);
    SetShown(UpgradeLight, true);
    SetShown(UnLockPanel, false);
    Invoke("HideLight", yard::kLightTime);
}

void YardSkill::Cancel() { SetShown(UnLockPanel, false); }
void YardSkill::HideLight() { SetShown(UpgradeLight, false); }

// --- the dragon's tornado -------------------------------------------------------------------

void DragonTornado::Find() {
    PlayerAniController* pet = Pet();
    // Does nothing once the transform is known, so assigning TornadoTra in the scene skips the
    // search. It climbs two levels from the pet, and a missing level simply leaves it unset.
    if (TornadoTra || !pet) return;
    eng::Transform* parent = pet->transform()->parent();
    eng::Transform* grand = parent ? parent->parent() : nullptr;
    if (eng::Transform* t = grand ? grand->Find("Tornado") : nullptr) {
        TornadoTra = t;
        if (!TornadoPar) TornadoPar = t->gameObject()->GetComponentInChildren<eng::ParticleSystem>(true);
    }
}

void DragonTornado::ShowSkill() {
    Find();
    PlayerAniController* pet = Pet();
    // A press while the whirlwind is still playing is ignored, so two spins never stack.
    if (!pet || !TornadoTra || !TornadoPar || TornadoPar->isPlaying()) return;
    IsMove = true;
    TornadoTra->SetPosition(pet->transform()->position());
    TornadoPar->Play();
    // The tween callbacks can run after this component is gone, so they hold a Ptr and test it
    // instead of using this.
    eng::Ptr<DragonTornado> self(this);
    eng::Transform* body = pet->transform();
    // 720 degrees in 3 s is two full turns, starting slowly because of the ease. The 30 unit rise
    // then takes 5 s, so an undisturbed show lasts 8 s.
    eng::tween::LocalRotateBy(body, {0, 720, 0}, kSpinTime).SetEase(eng::Ease::InCubic).OnComplete([self, body] {
        // Stop clears IsMove, which keeps a spin that was ended early from going on to the rise.
        if (!self || !self->IsMove) return;
        eng::tween::Move(body, body->position() + glm::vec3(0, kRise, 0), kRiseTime).OnComplete([self] {
            if (!self) return;
            self->IsMove = false;
            if (PlayerAniController* p = self->playerControl.get()) p->ResetPlayerIdlePos();
        });
    });
}

void DragonTornado::Stop() {
    IsMove = false;
    if (PlayerAniController* pet = playerControl.get()) {
        // The tweens are killed before the pose is reset; otherwise they would go on moving the
        // pet away from its idle position.
        eng::tween::Kill(pet->transform());
        pet->ResetPlayerIdlePos();
    }
    if (TornadoPar) TornadoPar->Stop();
}

void DragonTornado::HandleMoveComplete(eng::Object*, int code) {
    // Code -1 leaves the skill running. For other codes both signs of activity are checked,
    // because the particles and the pet's movement can end at different times.
    if (code != -1 && ((TornadoPar && TornadoPar->isPlaying()) || IsMove)) Stop();
}

void DragonTornado::OnDisable() {
    if (IsMove) Stop();
}

// --- the parrot's cracked ground -------------------------------------------------------------

void ParrotEffect::Find() {
    PlayerAniController* pet = Pet();
    if (TornadoTra || !pet) return;
    if (eng::Transform* parent = pet->transform()->parent())
        if (eng::Transform* t = parent->Find("CrackedGround")) TornadoTra = t->gameObject();
}

void ParrotEffect::ShowSkill() {
    Find();
    // The effect's active state doubles as the running flag: presses are ignored until HideEffect
    // switches it off.
    if (!TornadoTra || TornadoTra->activeSelf()) return;
    TornadoTra->SetActive(true);
    // A new show starts its own timers.
    CancelInvoke();
    // Measured from the press, the hit comes at 0.2 s, the explosion and gas at 1.9 s, and the
    // effect hides at 8 s.
    Invoke("PlayHitSound", kHitDelay);
    Invoke("PlayExplosionSound", kExplosionDelay);
    Invoke("HideEffect", kShowTime);
}

void ParrotEffect::PlayHitSound() {
    if (PlayerAniController* pet = Pet()) pet->PlayAudio(HitAudio, false, true);
}

void ParrotEffect::PlayExplosionSound() {
    PlayerAniController* pet = Pet();
    if (!pet) return;
    pet->PlayAudio(ExplosionAudio, false, true);
    pet->PlayAudio(GasAudio, false, false);
}

void ParrotEffect::HideEffect() {
    if (TornadoTra) TornadoTra->SetActive(false);
}

// A stopped effect takes its pending sounds with it.
void ParrotEffect::HandleMoveComplete(eng::Object*, int code) {
    if (code == -1) return;
    CancelInvoke();
    HideEffect();
}

void ParrotEffect::OnDisable() {
    // Hiding the effect here also resets the running flag, so the skill can start again after the
    // component is re-enabled.
    CancelInvoke();
    HideEffect();
}
