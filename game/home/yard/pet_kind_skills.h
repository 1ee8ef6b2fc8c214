// The yard's pet-kind skill buttons: the dragon's tornado (a whirlwind spins
// the pet twice and carries it up) and the parrot's cracked ground (a
// cracked-ground effect with its hit, explosion and gas sounds). The button
// is locked until one finished rewarded ad unlocks it for good
// ("HaveBuyBall", shared with the yard's item buttons). Any action, walk,
// drag or stop of the pet ends a skill at once; entering the screen does not.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/tween/tween.h"

namespace eng {
class AudioClip;
class GameObject;
class Object;
class ParticleSystem;
class Transform;
}  // namespace eng
class PlayerAniController;

class YardSkill : public eng::Component {
    PG_COMPONENT(YardSkill, eng::Component)
public:
    eng::Ptr<eng::GameObject> Button, ButtonPoint, UpgradeLight, UnLockPanel;
    // The yard's pet; the yard panel's when unset.
    eng::Ptr<PlayerAniController> playerControl;

    void ClickButton();
    void WatchVideoAds();
    void AdsFishedCall();
    void Cancel();
    void HideLight();

    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    virtual void ShowSkill() {}
    virtual void HandleMoveComplete(eng::Object* sender, int code) {
        (void)sender;
        (void)code;
    }
    PlayerAniController* Pet();

private:
    void OnMoveComplete(eng::Object* sender, int code) { HandleMoveComplete(sender, code); }
    eng::Ptr<PlayerAniController> subscribed_;
};

class DragonTornado : public YardSkill {
    PG_COMPONENT(DragonTornado, YardSkill)
public:
    eng::Ptr<eng::Transform> TornadoTra;  // the pet's grandparent's child "Tornado" when unset
    eng::Ptr<eng::ParticleSystem> TornadoPar;
    bool IsMove = false;

    static constexpr float kSpinTime = 3;
    static constexpr float kRiseTime = 5;
    static constexpr float kRise = 30;

    void OnDisable() override;

protected:
    void ShowSkill() override;
    void HandleMoveComplete(eng::Object* sender, int code) override;

private:
    void Find();
    void Stop();
};

class ParrotEffect : public YardSkill {
    PG_COMPONENT(ParrotEffect, YardSkill)
public:
    std::shared_ptr<eng::AudioClip> HitAudio, GasAudio, ExplosionAudio;
    eng::Ptr<eng::GameObject> TornadoTra;  // the pet's parent's child "CrackedGround" when unset

    static constexpr float kHitDelay = 0.2f;
    static constexpr float kExplosionDelay = 1.9f;
    static constexpr float kShowTime = 8;

    void PlayHitSound();
    void PlayExplosionSound();
    void HideEffect();

    void OnDisable() override;

protected:
    void ShowSkill() override;
    void HandleMoveComplete(eng::Object* sender, int code) override;

private:
    void Find();
};
