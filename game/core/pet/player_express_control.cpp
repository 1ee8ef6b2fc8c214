/*
 * Shows the pet's face through the eye randomiser's shapes. The mood shape is the base; timed
 * expressions and a repeating blank replace it for a while and return to it through ChangeExpress.
 * Events from PlayerControl can switch to random shapes, which stop those timers until EndRandom
 * restores the mood and restarts the blank.
 */
#include "game/core/pet/player_express_control.h"

#include "engine/rig/eye_blink.h"
#include "game/core/pet/pet_mood.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/state/player_prefs_key.h"

PG_METHODS(PlayerExpressControl) {
    PG_METHOD(PlayerExpressControl, ChangeShapes);
    PG_METHOD(PlayerExpressControl, ChangeExpress);
    PG_METHOD(PlayerExpressControl, InitExpress);
    PG_METHOD(PlayerExpressControl, InvokeSet);
    PG_METHOD(PlayerExpressControl, AngryExpress);
    PG_METHOD(PlayerExpressControl, DeviousExpress);
    PG_METHOD(PlayerExpressControl, HappyExpress);
    PG_METHOD(PlayerExpressControl, ShriekExpress);
    PG_METHOD(PlayerExpressControl, OnStateValueChnage);
    PG_METHOD(PlayerExpressControl, RandomIdle);
}

namespace {
// Counted from InitExpress, the blank shows at 10, the mood returns at 13 and the next blank comes
// at 20. kBlankFor must stay below kBlankEvery, or each blank would cancel the return of the one
// before.
constexpr float kBlankEvery = 10;
constexpr float kBlankFor = 3;
}  // namespace

void PlayerExpressControl::OnEnable() {
    if (!subscribed_) {
        if (PlayerControl) {
            PlayerControl->MoveComplete.Add(this, &PlayerExpressControl::EndRandomExpress);
            PlayerControl->TouchCall.Add(this, &PlayerExpressControl::EndRandomExpress);
            PlayerControl->ListenCall.Add(this, &PlayerExpressControl::StartRandomExpress);
        }
        PlayerPrefsKey::PlayerStateChange.Add(this, &PlayerExpressControl::OnStateValueChnage);
        subscribed_ = true;
    }
    // OnDisable leaves this flag alone, so a pet disabled during random shapes starts afresh here.
    IsRandomShape = false;
    if (eyeRandomiser) eyeRandomiser->SetRandomShapesEnabled(false);
    ChangeShapes("None");
    if (AutoInit) InitExpress();
}

void PlayerExpressControl::OnDisable() {
    if (subscribed_) {
        if (PlayerControl) {
            PlayerControl->MoveComplete.Remove(this, &PlayerExpressControl::EndRandomExpress);
            PlayerControl->TouchCall.Remove(this, &PlayerExpressControl::EndRandomExpress);
            PlayerControl->ListenCall.Remove(this, &PlayerExpressControl::StartRandomExpress);
        }
        PlayerPrefsKey::PlayerStateChange.Remove(this, &PlayerExpressControl::OnStateValueChnage);
        subscribed_ = false;
    }
    CancelInvoke();
}

void PlayerExpressControl::ChangeShapes(std::string ShapeName) {
    if (eyeRandomiser) eyeRandomiser->ShowCustomShape(ShapeName);
}

void PlayerExpressControl::ChangeExpress() { ChangeShapes(IsSad() ? "Sad" : "Smile"); }

void PlayerExpressControl::InitExpress() {
    ChangeExpress();
    // Cancelled first, so calling InitExpress again restarts the cycle instead of adding a second
    // one.
    CancelInvoke("RandomIdle");
    InvokeRepeating("RandomIdle", kBlankEvery, kBlankEvery);
}

void PlayerExpressControl::InvokeSet(float time) {
    // One pending return at a time: a new expression, or the blank, replaces the timer of the
    // previous one.
    CancelInvoke("ChangeExpress");
    Invoke("ChangeExpress", time);
}

void PlayerExpressControl::Timed(const char* shape, float time) {
    ChangeShapes(shape);
    InvokeSet(time);
}

void PlayerExpressControl::AngryExpress(float time) { Timed("Angry", time); }
void PlayerExpressControl::DeviousExpress(float time) { Timed("Devious", time); }
void PlayerExpressControl::HappyExpress(float time) { Timed("Happy", time); }
void PlayerExpressControl::ShriekExpress(float time) { Timed("Shriek", time); }
void PlayerExpressControl::RandomIdle() { Timed("None", kBlankFor); }
void PlayerExpressControl::OnStateValueChnage(int) { ChangeExpress(); }

void PlayerExpressControl::StartRandomExpress(eng::Object*, int name) {
    // Only 2 starts random shapes. Any other value, or 2 again while they run, ends them.
    if (name == 2 && !IsRandomShape) {
        // Without a name this stops both the blank cycle and a pending return to the mood, either
        // of which would show its own shape over the random ones.
        CancelInvoke();
        IsRandomShape = true;
        ChangeShapes("None");
        if (eyeRandomiser) eyeRandomiser->SetRandomShapesEnabled(true);
        return;
    }
    if (IsRandomShape) EndRandom();
}

void PlayerExpressControl::EndRandomExpress(eng::Object*, int name) {
    // -1 does not end the random shapes, and without them running there is nothing to restore.
    if (name == -1 || !IsRandomShape) return;
    EndRandom();
}

void PlayerExpressControl::EndRandom() {
    IsRandomShape = false;
    // Random shapes go off before the mood is shown, so they cannot replace it. The blank cycle
    // then starts from zero, with its first blank 10 later.
    if (eyeRandomiser) eyeRandomiser->SetRandomShapesEnabled(false);
    ChangeExpress();
    CancelInvoke("RandomIdle");
    InvokeRepeating("RandomIdle", kBlankEvery, kBlankEvery);
}
