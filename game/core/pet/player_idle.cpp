#include "game/core/pet/player_idle.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/data/number_text.h"
#include "engine/log/log.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/voice/repeat_state_machine.h"

PG_METHODS(PlayerIdleControl) { PG_METHOD(PlayerIdleControl, IdleCallBack); }
PG_METHODS(DragonIdleEffect) {
    PG_METHOD(DragonIdleEffect, IdleThunder);
    PG_METHOD(DragonIdleEffect, IdleFire);
}
PG_STATE_BEHAVIOUR(RandomBehavior);

using Voice = RepeatStateMachine::RepeatStates;

void PlayerIdleControl::SetIdleType(int v) {
    if (PlayerAnimator) PlayerAnimator->SetInteger("IdleType", v);
}

void PlayerIdleControl::PlayAction() {
    if (Repeat) Repeat->SetCurrentState(Voice::PlayAction);
}

// Straight to the source, restarting it, without the controller's repeat rule.
void PlayerIdleControl::PlayClip(const Clip& clip) {
    if (!AudioSet || !clip) return;
    AudioSet->SetClip(clip);
    AudioSet->Play();
}

void PlayerIdleControl::IdleCallBack(int t) {
    using P = PlayerType;
    const int r = eng::Random::Range(0, IdleLength);
    const P k = CurrentType;
    auto clipAt = [&](size_t i) { return i < IdleClip.size() ? IdleClip[i] : nullptr; };
    const bool family = k == P::PuppyAndChick || k == P::Basset || k == P::HuskyDog;
    if (k == P::Puppy && t == 2) {
        PlayAction();
        PlayClip(Idle2);
        SetIdleType(r + 2);
    } else if (k == P::Dinosaur) {
        if (t == 1) SetIdleType(r + 2);
        else if (t == 5) {
            PlayAction();
            PlayClip(Idle2);
        }
    } else if (k == P::Dog && t == 1) {
        Voice v = Repeat ? Repeat->currentState() : Voice::Idle;
        if (v != Voice::Pause && v != Voice::Stop) PlayAction();
        PlayClip(Idle2);
    } else if (k == P::Rabbit) {
        SetIdleType(r + 1);
    } else if ((k == P::PuppyAndChick || k == P::Basset) && t == 1) {
        SetIdleType(r + 1);
    } else if ((k == P::PuppyAndChick || k == P::Basset) && t == 10) {
        PlayClip(Idle2);
    } else if (k == P::HuskyDog && t == 1) {
        SetIdleType(r + 1);
    } else if (family && t == 7) {
        PlayClip(clipAt(1));
    } else if (family && t == 4) {
        PlayClip(clipAt(0));
    } else if (!family) {
        SetIdleType(r + 2);
    }
}

void RandomBehavior::OnLoad(const eng::BehaviourSettings& s) {
    const int given = s.GetInt("Range", 0);
    Range = std::clamp(given, 0, kMaxRange);
    if (Range != given)
        eng::Log::Warning("idle behaviour: \"Range\" " + eng::IntText(given) + " is outside 0.." +
                          eng::IntText(kMaxRange) + "; " + eng::IntText(Range) + " used");
}

void RandomBehavior::OnStateMachineEnter(eng::Animator& animator, int) {
    const int range = std::clamp(Range, 0, kMaxRange);
    int a = eng::Random::Range(0, range + 2);
    animator.SetInteger("IdleType", a < range ? a : 0);
}

void DragonIdleEffect::IdleThunder() {
    if (PlayerControl) {
        if (PlayerControl->repeatSet) PlayerControl->repeatSet->SetCurrentState(Voice::PlayAction);
        PlayerControl->PlayAudio(ThunderClip, false, false);
    }
    if (ThunderEffect) ThunderEffect->Play();
}

void DragonIdleEffect::IdleFire() {
    if (FirePos && !FireBall.empty())
        if (eng::GameObject* ball = eng::Instantiate(FireBall, FirePos->position(), FirePos->rotation())) {
            glm::vec3 aim = FirePos->forward();
            glm::vec3 own = transform()->forward();
            if (auto* body = ball->GetComponent<eng::Rigidbody>())
                body->AddForce(-5.0f * glm::vec3(aim.x, own.y, aim.z), eng::ForceMode::Impulse);
        }
    if (PlayerControl) {
        if (PlayerControl->repeatSet) PlayerControl->repeatSet->SetCurrentState(Voice::PlayAction);
        PlayerControl->PlayAudio(FireClip, false, false);
    }
}
