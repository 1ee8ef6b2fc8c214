/*
 * Flies the parrot along waypoint paths for five action props and two idle flights. A code equal
 * to a prop's CurrentAniType starts its path; waypoint numbers, or the ends of separate legs, then
 * switch animator flags, sounds and effects until HideChildItem closes the flight. Another code,
 * or a drag, runs the prop's clean-up hook and then EndFlight. The idle flights keep their own
 * subscriptions and state. IsMove marks a running flight in both, and PlayerTween is the handle
 * through which the action props pause, resume and kill theirs.
 */
#include "game/core/props/parrot_flights.h"

#include "engine/anim/animator.h"
#include "engine/tween/tweens.h"

PG_METHODS(MoveParrotOne) {
    PG_METHOD(MoveParrotOne, InvokeShowEffect);
    PG_METHOD(MoveParrotOne, DelayAudio);
    PG_METHOD(MoveParrotOne, DelayMove);
    PG_METHOD(MoveParrotOne, DelayAudio2);
}
PG_METHODS(MoveParrotFour) {
    PG_METHOD(MoveParrotFour, DelayAudio);
    PG_METHOD(MoveParrotFour, DelayResume);
}
PG_METHODS(ParrotIdleMoveCall) {
    PG_METHOD(ParrotIdleMoveCall, FlyCall);
    PG_METHOD(ParrotIdleMoveCall, FlyCall2);
}

namespace {
// Codes that arrive on the same event as the action numbers; HandleMoveComplete gives each its own
// hook.
constexpr int kEnterRoom = -1;
constexpr int kWalkOrGrab = -2;
constexpr float kLookAhead = 0.01f;
}  // namespace

// --- the shared flight -----------------------------------------------------------------

ParrotFlightProp::ParrotFlightProp() {
    // The code that starts this prop; during its flight a different code counts as an
    // interruption.
    CurrentAniType = 2;
    listensToDrag_ = true;
}

void ParrotFlightProp::HandleMoveComplete(eng::Object*, int code) {
    if (code == CurrentAniType) {
        // A repeat of the same code in mid-flight is dropped, so the path does not start again
        // halfway.
        if (IsMove) return;
        // Clears older movement and puts the pet at its idle place, so the flight begins from
        // there.
        KillPetTweens();
        ResetPetIdlePos();
        // Set before StartFlight because a prop without a path finishes inside that call and
        // clears the flag there. Set afterwards, it would stay true with nothing flying.
        IsMove = true;
        StartFlight();
        return;
    }
    if (!IsMove) return;
    // The hook cleans up what the prop has shown; EndFlight then stops the path whichever hook
    // ran.
    if (code == kWalkOrGrab) OnWalk();
    else if (code == kEnterRoom) OnEnterRoom();
    else OnOtherAction();
    EndFlight();
}

void ParrotFlightProp::OnDrag(eng::Object*, int code) {
    if (code != 1 || !IsMove) return;
    OnDragged();
    EndFlight();
}

void ParrotFlightProp::EndFlight() {
    // Only this prop's own flight: left running, its waypoint steps would
    // show effects again and its end would reset the pet a second time.
    PlayerTween.Kill();
    PlayerTween = {};
}

void ParrotFlightProp::Fly(float delay, eng::Axis lock) {
    // With speedBased on, the duration field is read as a speed: a MoveSpeed of 4 means 4 units
    // per second, not a flight of 4 seconds.
    PlayerTween = RunPetPath(Path.get(), {.duration = MoveSpeed,
                                          .speedBased = true,
                                          .lookAhead = kLookAhead,
                                          .lockRotation = lock,
                                          .ease = eng::Ease::Linear,
                                          .delay = delay});
    if (!PlayerTween.IsActive()) {
        HideChildItem();  // no path to fly: the action ends at once
        return;
    }
    PlayerTween.OnWaypointChange(WhileAlive(std::function<void(int)>([this](int p) { WayPointChanged(p); })));
    PlayerTween.OnComplete(WhileAlive([this] { HideChildItem(); }));
}

// This helper and the two below differ only in PlayAudio's last two flags, and all three do
// nothing when there is no pet.
void ParrotFlightProp::Plain(const Clip& c) const {
    if (PlayerAniController* pet = Pet()) pet->PlayAudio(c, false, false);
}
void ParrotFlightProp::Repeat(const Clip& c) const {
    if (PlayerAniController* pet = Pet()) pet->PlayAudio(c, true, false);
}
void ParrotFlightProp::OneShot(const Clip& c) const {
    if (PlayerAniController* pet = Pet()) pet->PlayAudio(c, false, true);
}

// Goes further than EndFlight: it calls KillPetTweens and also drops delayed calls. It hides no
// effects and does not return the pet to its idle place.
void ParrotFlightProp::Halt() {
    KillPetTweens();
    IsMove = false;
    CancelInvoke();
}

// --- one: lightning --------------------------------------------------------------------

void MoveParrotOne::StartFlight() {
    SetPetBool("Action1_running", false);
    Fly(0, eng::Axis::X | eng::Axis::Z);
}

void MoveParrotOne::WayPointChanged(int point) {
    switch (point) {
        case 1:
            OneShot(LightningLoop);
            Show(Effect.get());
            Invoke("InvokeShowEffect", 3.0f);
            // The first impact sound leads the collision effect by 0.07 seconds, 2.93 against 3.
            // InvokeShowEffect then plays the same clip again with the effect.
            Invoke("DelayAudio", 2.93f);
            break;
        case 3:
            // Pause and DelayMove are a pair: the parrot waits here for a second until that call
            // resumes the path. Cancelling the call leaves the flight paused, so an interruption
            // has to kill the tween as well, which EndFlight does.
            PlayerTween.Pause();
            SetSpeed(6);
            SetPetBool("Action1_running", true);
            Invoke("DelayMove", 1.0f);
            break;
        case 18:
            Plain(MoveAudio2);
            SetPetBool("Action1_running", false);
            SetPetBool("Action1_flying", true);
            break;
        case 29: SetPetBool("Action1_flying", false); break;
        default: break;
    }
}

void MoveParrotOne::InvokeShowEffect() {
    OneShot(LightningImpact);
    Show(EffectCollision.get());
}

void MoveParrotOne::DelayAudio() { OneShot(LightningImpact); }

void MoveParrotOne::DelayMove() {
    OneShot(MoveAudio1);
    Invoke("DelayAudio2", 0.6f);
    PlayerTween.Play();
}

void MoveParrotOne::DelayAudio2() { Plain(MoveAudio3); }

// The natural end of the flight, and also where Fly goes when there is no path.
void MoveParrotOne::HideChildItem() {
    IsMove = false;
    Hide(Effect.get());
    Hide(EffectCollision.get());
    SetPetTrigger("EnterIdle");
    ResetPetIdlePos();
}

void MoveParrotOne::HideCall() {
    IsMove = false;
    // Must cover the delayed calls of points 1 and 3: a late InvokeShowEffect would show the
    // collision effect again after it was hidden here.
    CancelInvoke();
    Hide(Effect.get());
    Hide(EffectCollision.get());
}

void MoveParrotOne::OnOtherAction() {
    // Lowers both flags, since the interruption can come before or after point 18, where running
    // gives way to flying.
    SetPetBool("Action1_running", false);
    SetPetBool("Action1_flying", false);
    HideCall();
    ResetPetIdlePos();
}

// --- two: circles ----------------------------------------------------------------------

void MoveParrotTwo::StartFlight() {
    SetPetBool("Action2_flying", true);
    Fly(1.0f);
}

void MoveParrotTwo::WayPointChanged(int point) {
    // The circles come on at points 5 and 15 and both stay visible until the flight ends or is
    // interrupted; point 29 only slows the parrot and ends the flying pose.
    switch (point) {
        case 1: SetSpeed(6); break;
        case 5:
            Plain(MoveAudio);
            Show(CircleOne.get());
            break;
        case 15:
            Plain(MoveAudio2);
            Show(CircleTwo.get());
            break;
        case 29:
            SetSpeed(1);
            SetPetBool("Action2_flying", false);
            break;
        default: break;
    }
}

void MoveParrotTwo::HideChildItem() {
    IsMove = false;
    Hide(CircleOne.get());
    Hide(CircleTwo.get());
    SetPetTrigger("EnterIdle");
    ResetPetIdlePos();
}

void MoveParrotTwo::HideCall() {
    SetPetBool("Action2_flying", false);
    Hide(CircleOne.get());
    Hide(CircleTwo.get());
    IsMove = false;
    CancelInvoke();
}

// Leaves out the idle reset that OnOtherAction makes, so this hook does not pull the pet away from
// where the walk or grab found it.
void MoveParrotTwo::OnWalk() {
    KillPetTweens();
    HideCall();
}

void MoveParrotTwo::OnOtherAction() {
    HideCall();
    ResetPetIdlePos();
}

// --- three: tornado --------------------------------------------------------------------

void MoveParrotThree::StartFlight() {
    // Shown at once, a second before the parrot starts along the path.
    Show(Tornado.get());
    SetPetBool("Action3_glide", false);
    Fly(1.0f);
}

void MoveParrotThree::WayPointChanged(int point) {
    switch (point) {
        case 1: SetSpeed(6); break;
        case 13:
            // The trails start with the glide but outlast it: point 45 ends the pose, while the
            // trails stay until one of the clean-up methods hides them.
            SetSpeed(4);
            Show(LeftTrail.get());
            Show(RightTrail.get());
            SetPetBool("Action3_glide", true);
            Repeat(MoveAudio);
            break;
        case 45:
            SetSpeed(2);
            SetPetBool("Action3_glide", false);
            break;
        default: break;
    }
}

void MoveParrotThree::HideChildItem() {
    IsMove = false;
    Hide(Tornado.get());
    Hide(LeftTrail.get());
    Hide(RightTrail.get());
    SetPetTrigger("EnterIdle");
    ResetPetIdlePos();
}

void MoveParrotThree::HideCall() {
    IsMove = false;
    CancelInvoke();
    Hide(Tornado.get());
    Hide(LeftTrail.get());
    Hide(RightTrail.get());
}

void MoveParrotThree::OnOtherAction() {
    // HideCall leaves the animator alone, so the glide flag is lowered here.
    SetPetBool("Action3_glide", false);
    HideCall();
    ResetPetIdlePos();
}

// --- four: flight and walk -------------------------------------------------------------

void MoveParrotFour::StartFlight() {
    SetPetBool("Action4_flying", true);
    Fly(1.0f);
}

void MoveParrotFour::WayPointChanged(int point) {
    switch (point) {
        case 1: SetSpeed(6); break;
        case 3: Repeat(MoveAudio1); break;
        case 19:
            // Changes from flying to walking while the path is held. DelayAudio switches the sound
            // after 0.6 seconds, and DelayResume switches it again and releases the path after 2.
            // The parrot then walks on until point 30.
            PlayerTween.Pause();
            SetSpeed(2);
            SetPetBool("Action4_flying", false);
            SetPetBool("Action4_walking", true);
            Invoke("DelayAudio", 0.6f);
            Invoke("DelayResume", 2.0f);
            break;
        case 30:
            SetSpeed(1);
            SetPetBool("Action4_walking", false);
            break;
        default: break;
    }
}

void MoveParrotFour::DelayAudio() { Repeat(MoveAudio2); }

void MoveParrotFour::DelayResume() {
    Repeat(MoveAudio3);
    PlayerTween.Play();
}

void MoveParrotFour::HideChildItem() {
    IsMove = false;
    SetPetTrigger("EnterIdle");
    ResetPetIdlePos();
}

// Drops the state and the delayed calls without resetting the pet; the caller's EndFlight kills
// the path, which may be paused at point 19.
void MoveParrotFour::OnEnterRoom() {
    IsMove = false;
    CancelInvoke();
}

void MoveParrotFour::OnOtherAction() {
    SetPetBool("Action4_walking", false);
    IsMove = false;
    CancelInvoke();
    ResetPetIdlePos();
}

// --- five: four legs -------------------------------------------------------------------

void MoveParrotFive::Leg(const PathPoints* path, float speed, float delay, bool free,
                         void (MoveParrotFive::*onStart)(), void (MoveParrotFive::*onEnd)()) {
    // Each leg overwrites PlayerTween, so EndFlight reaches whichever leg is current. The speed is
    // in units per second.
    PathRun run{.duration = speed, .speedBased = true, .lookAhead = kLookAhead, .lockRotation = eng::Axis::X,
                .ease = eng::Ease::Linear, .delay = delay};
    // A free leg flies with neither look-ahead nor a rotation lock; the second leg is the one that
    // asks for it.
    if (free) {
        run.lookAhead = 0;
        run.lockRotation = eng::Axis::None;
    }
    PlayerTween = RunPetPath(path, run);
    // The callbacks still run in order, so with all four paths missing the chain falls through to
    // endComplete within StartFlight and the prop finishes at once. onStart may be null; onEnd
    // must not be.
    if (!PlayerTween.IsActive()) {
        // A missing leg is skipped: the next one starts now.
        if (onStart) (this->*onStart)();
        (this->*onEnd)();
        return;
    }
    // The start callback hangs on the tween rather than on this call, so the sound and pose of a
    // leg belong to its start, not to the end of the leg before.
    if (onStart) PlayerTween.OnStart(WhileAlive([this, onStart] { (this->*onStart)(); }));
    PlayerTween.OnComplete(WhileAlive([this, onEnd] { (this->*onEnd)(); }));
}

// Four legs run as a chain, each started by the completion of the one before: Path at speed 6,
// Path1 at 4, Path2 at 4 and Path3 at 3.
void MoveParrotFive::StartFlight() {
    SetPetBool("Action5_flying", true);
    Leg(Path.get(), 6, 1.0f, false, nullptr, &MoveParrotFive::firstComplete);
}

void MoveParrotFive::firstComplete() {
    SetPetBool("Action5_flying", false);
    Show(CollisionPar1.get());
    Repeat(MoveAudio1);
    Leg(Path1.get(), 4, 0, true, nullptr, &MoveParrotFive::secondComplete);
}

void MoveParrotFive::secondComplete() {
    Leg(Path2.get(), 4, 2.0f, false, &MoveParrotFive::startCall1, &MoveParrotFive::thirdComplete);
}

void MoveParrotFive::startCall1() {
    Repeat(MoveAudio3);
    SetPetBool("Action5_running", true);
}

void MoveParrotFive::thirdComplete() {
    SetPetBool("Action5_running", false);
    Show(CollisionPar2.get());
    Repeat(MoveAudio2);
    Leg(Path3.get(), 3, 2.0f, false, &MoveParrotFive::startCall, &MoveParrotFive::endComplete);
}

void MoveParrotFive::startCall() {
    Repeat(MoveAudio4);
    SetPetBool("Action5_walking", true);
}

void MoveParrotFive::endComplete() {
    SetPetBool("Action5_walking", false);
    // HideChildItem does not touch the two collision effects in this prop, so they are hidden
    // first.
    HideEffects();
    HideChildItem();
}

void MoveParrotFive::HideChildItem() {
    IsMove = false;
    SetPetTrigger("EnterIdle");
    ResetPetIdlePos();
}

void MoveParrotFive::HideEffects() {
    Hide(CollisionPar1.get());
    Hide(CollisionPar2.get());
}

void MoveParrotFive::HideCall() {
    IsMove = false;
    HideEffects();
    SetPetBool("Action5_walking", false);
    SetPetBool("Action5_running", false);
    // Drops delayed calls only. The current leg is stopped by the EndFlight that follows in the
    // caller, which also keeps the next leg from starting.
    CancelInvoke();
}

void MoveParrotFive::OnOtherAction() {
    HideCall();
    ResetPetIdlePos();
}

// --- idle flights ----------------------------------------------------------------------

void ParrotIdleMoveCall::OnStart() {
    PlayerAniController* pet = playerControl.get();
    if (!pet) return;
    // One handler serves three events, because each of them makes a running idle flight give way.
    // Touch has its own handler, which does not depend on IsMove.
    pet->MoveComplete.Add(this, &ParrotIdleMoveCall::HandleMoveComplete);
    pet->DragEvent.Add(this, &ParrotIdleMoveCall::HandleMoveComplete);
    pet->ListenCall.Add(this, &ParrotIdleMoveCall::HandleMoveComplete);
    pet->TouchCall.Add(this, &ParrotIdleMoveCall::HandleTouch);
    // Remembered so that OnDestroy unsubscribes from this very pet, even if playerControl points
    // to another one by then.
    subscribedTo_ = pet;
}

void ParrotIdleMoveCall::OnDestroy() {
    PlayerAniController* pet = subscribedTo_.get();
    if (!pet) return;
    pet->MoveComplete.Remove(this, &ParrotIdleMoveCall::HandleMoveComplete);
    pet->DragEvent.Remove(this, &ParrotIdleMoveCall::HandleMoveComplete);
    pet->ListenCall.Remove(this, &ParrotIdleMoveCall::HandleMoveComplete);
    pet->TouchCall.Remove(this, &ParrotIdleMoveCall::HandleTouch);
}

void ParrotIdleMoveCall::KillPetTweens() const {
    // Reaches every tween on the pet's transform, including one that an action prop started.
    if (playerControl) eng::tween::Kill(playerControl->transform());
}

void ParrotIdleMoveCall::ClearIdleBools() const {
    if (!playerControl || !playerControl->playerAni) return;
    playerControl->playerAni->SetBool("Idle_Flying", false);
    playerControl->playerAni->SetBool("Idle2_Glide", false);
}

// Starts an idle path after half a second. FlyCall passes seconds with speedBased off; FlyCall2
// passes a speed of 3 units per second with it on. With no pet or no points, done runs at once and
// an empty tween comes back, so callers set IsMove first.
eng::Tween ParrotIdleMoveCall::Fly(const PathPoints* path, float duration, bool speedBased,
                                   void (ParrotIdleMoveCall::*done)()) {
    if (!playerControl || !path || path->points.empty()) {
        (this->*done)();
        return {};
    }
    eng::Tween tw = eng::tween::Path(playerControl->transform(), path->WorldPoints(), duration, eng::PathType::CatmullRom, 8);
    tw.SetSpeedBased(speedBased).SetEase(eng::Ease::Linear).SetLookAhead(kLookAhead).SetLockRotation(eng::Axis::X);
    tw.SetDelay(0.5f);
    eng::Ptr<ParrotIdleMoveCall> self(this);
    tw.OnComplete([self, done] {
        if (self) (self.get()->*done)();
    });
    return tw;
}

void ParrotIdleMoveCall::FlyCall() {
    if (playerControl && playerControl->playerAni) playerControl->playerAni->SetBool("Idle_Flying", true);
    IsMove = true;
    Fly(Path.get(), MoveSpeed, false, &ParrotIdleMoveCall::OnComplete);
}

void ParrotIdleMoveCall::FlyCall2() {
    // This flight starts without the glide; waypoint 9 raises the flag and OnComplete2 lowers it.
    if (playerControl && playerControl->playerAni) playerControl->playerAni->SetBool("Idle2_Glide", false);
    IsMove = true;
    eng::Tween tw = Fly(Path2.get(), 3, true, &ParrotIdleMoveCall::OnComplete2);
    eng::Ptr<ParrotIdleMoveCall> self(this);
    tw.OnWaypointChange([self](int p) {
        if (self) self->OnWayPintChange(p);
    });
}

void ParrotIdleMoveCall::OnWayPintChange(int point) {
    if (point == 9 && playerControl && playerControl->playerAni) playerControl->playerAni->SetBool("Idle2_Glide", true);
}

void ParrotIdleMoveCall::OnComplete() {
    IsMove = false;
    if (playerControl && playerControl->playerAni) playerControl->playerAni->SetBool("Idle_Flying", false);
    if (playerControl) playerControl->ResetPlayerIdlePos();
}

void ParrotIdleMoveCall::OnComplete2() {
    IsMove = false;
    if (playerControl && playerControl->playerAni) playerControl->playerAni->SetBool("Idle2_Glide", false);
    if (playerControl) playerControl->ResetPlayerIdlePos();
}

void ParrotIdleMoveCall::HandleMoveComplete(eng::Object*, int code) {
    if (!IsMove) return;
    // For codes 1 to 5 the matching action prop kills older tweens itself and may already have
    // started its path when this handler runs, so killing here could end the new flight. Code 3
    // therefore leaves the tweens alone, while -1 or 7 kills them.
    if (code < 1 || code > 5) KillPetTweens();
    IsMove = false;
    CancelInvoke();
    if (playerControl) playerControl->ResetPlayerIdlePos();
    ClearIdleBools();
}

// Works even when no idle flight is running: it also cancels a FlyCall or FlyCall2 still waiting
// to start, and puts the pet back at its idle place.
void ParrotIdleMoveCall::HandleTouch(eng::Object*, int) {
    KillPetTweens();
    CancelInvoke();
    if (playerControl) playerControl->ResetPlayerIdlePos();
    ClearIdleBools();
}
