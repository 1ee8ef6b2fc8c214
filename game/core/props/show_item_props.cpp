/*
 * Runs timed effects for the pet's actions: showing an object, playing a sound or putting the pet
 * in place. When a code equals CurrentAniType, a prop sets IsMove and queues its later steps with
 * Invoke; a repeat of the code is ignored until the last step or a stop clears the flag. Stops
 * cancel the queued steps, so that none of them reaches into the next run. MovePos is the
 * exception, with neither flag nor timer.
 */
#include "game/core/props/show_item_props.h"

#include "engine/scenes/scenes.h"

// Invoke takes its methods by name as a string, so a renamed method must be changed here and in
// the Invoke call together.
PG_METHODS(MoveSmallBalls) { PG_METHOD(MoveSmallBalls, InvokePlayerPos); }
PG_METHODS(MoveCheese) { PG_METHOD(MoveCheese, InvokePlayerPos); }
PG_METHODS(MoveRain) { PG_METHOD(MoveRain, DelayShow); }
PG_METHODS(MoveItemAudio) { PG_METHOD(MoveItemAudio, PlayAudio); }

namespace {
constexpr int kEnterRoom = -1;
}

// --- the show-item rule ----------------------------------------------------------------

ShowItemProp::ShowItemProp() { finding_ = Finding::Always; }

void ShowItemProp::HandleMoveComplete(eng::Object*, int code) {
    if (code == kEnterRoom && IsMove) {
        // A room entry hides the item but leaves the pet where it is, even for props that
        // otherwise reset it on a stop.
        Stop(false);
        return;
    }
    if (code == CurrentAniType) {
        if (IsMove) return;
        IsMove = true;
        Show(ChildItem.get());
        Invoke("HideChildItem", ShowSeconds());
        OnShown();
        return;
    }
    // Tests the object and not IsMove, so an item that is visible for another reason is hidden as
    // well.
    if (ChildItem && ChildItem->activeSelf()) Stop(resetsPetOnStop_);
}

void ShowItemProp::Stop(bool resetPet) {
    IsMove = false;
    // Without this, a 10 s show stopped at 4 s and started again at 6 s would be hidden by the old
    // timer at 10 s, after only 4 s.
    CancelInvoke();
    Hide(ChildItem.get());
    if (resetPet) ResetPetIdlePos();
}

void ShowItemProp::HideChildItem() {
    IsMove = false;
    Hide(ChildItem.get());
}

void MoveSmallBalls::OnShown() { Invoke("InvokePlayerPos", 0.3f); }

void MoveSmallBalls::InvokePlayerPos() {
    if (PlayerAniController* pet = Pet()) PlacePetAt(pet->PlayerPos.get());
}

// The cheese moves the pet to ResetPos, so an early stop has to bring it back to the idle anchor,
// as the normal end does.
MoveCheese::MoveCheese() { resetsPetOnStop_ = true; }

void MoveCheese::OnShown() {
    PlacePetAt(ResetPos.get());
    // Places the pet a second time, which overrides anything that moved it in the first 0.1 s.
    Invoke("InvokePlayerPos", 0.1f);
}

void MoveCheese::InvokePlayerPos() { PlacePetAt(ResetPos.get()); }

void MoveCheese::HideChildItem() {
    ShowItemProp::HideChildItem();
    ResetPetIdlePos();
}

// --- rain ------------------------------------------------------------------------------

MoveRain::MoveRain() { finding_ = Finding::Always; }

void MoveRain::HandleMoveComplete(eng::Object*, int code) {
    if (code == CurrentAniType) {
        if (IsMove) return;
        IsMove = true;
        // IsMove is set from here on, though nothing shows yet. With DelayTime 2 and MoveTime 10
        // the object appears at 2 s and goes at 12 s.
        Invoke("DelayShow", DelayTime);
        return;
    }
    // Either test is enough: during the delay only IsMove is set, as the object is still hidden.
    if (IsMove || (ChildItem && ChildItem->activeSelf())) Stop();
}

void MoveRain::DelayShow() {
    Show(ChildItem.get());
    Invoke("HideChildItem", MoveTime);
}

void MoveRain::Stop() {
    IsMove = false;
    CancelInvoke();
    Hide(ChildItem.get());
}

void MoveRain::HideChildItem() {
    IsMove = false;
    Hide(ChildItem.get());
}

// --- mirror ----------------------------------------------------------------------------

MoveMirror::MoveMirror() { finding_ = Finding::Always; }

void MoveMirror::HandleMoveComplete(eng::Object*, int code) {
    if (code == CurrentAniType) {
        if (IsMove) return;
        IsMove = true;
        DestroyMirror();
        if (eng::GameObject* copy = eng::Instantiate(MirrorTemplate, transform())) {
            // ChildItem only marks the spot. The copy takes its world pose before it is activated,
            // so it does not appear elsewhere first.
            if (ChildItem) {
                copy->transform()->SetPosition(ChildItem->transform()->position());
                copy->transform()->SetRotation(ChildItem->transform()->rotation());
            }
            copy->SetActive(true);
            Mirror = copy;
        }
        // Queued even when no copy was made, so IsMove is still cleared after MoveTime.
        Invoke("HideChildItem", MoveTime);
        return;
    }
    if (!IsMove) return;
    IsMove = false;
    CancelInvoke();
    DestroyMirror();
}

void MoveMirror::HideChildItem() {
    IsMove = false;
    DestroyMirror();
}

void MoveMirror::DestroyMirror() {
    if (!Mirror) return;
    // Off at once, so the copy stops drawing this frame; gone at its end.
    Mirror->SetActive(false);
    eng::Destroy(Mirror.get());
    Mirror = nullptr;
}

// --- audio, hold and place -----------------------------------------------------------------

MoveItemAudio::MoveItemAudio() { CurrentAniType = 2; }

void MoveItemAudio::HandleMoveComplete(eng::Object*, int code) {
    if (code == CurrentAniType) {
        if (IsMove) return;
        IsMove = true;
        // MoveTime is the wait before the sound, not its length. Another code during the wait
        // cancels the sound; once it has started, nothing here stops it.
        Invoke("PlayAudio", MoveTime);
        return;
    }
    if (!IsMove) return;
    IsMove = false;
    CancelInvoke();
}

void MoveItemAudio::PlayAudio() {
    if (PlayerAniController* pet = Pet()) pet->PlayAudio(Clip, false, false);
    IsMove = false;
}

MovePlayer::MovePlayer() {
    finding_ = Finding::Always;
    CurrentAniType = 2;
}

void MovePlayer::HandleMoveComplete(eng::Object*, int code) {
    if (code == CurrentAniType) {
        if (IsMove) return;
        IsMove = true;
        Invoke("HideChildItem", MoveTime);
        return;
    }
    if (!IsMove) return;
    IsMove = false;
    CancelInvoke();
    // On a room entry the pet's place is left alone; any other code that interrupts the hold sends
    // it back to the anchor.
    if (code != kEnterRoom) ResetPetIdlePos();
}

void MovePlayer::HideChildItem() {
    IsMove = false;
    ResetPetIdlePos();
}

MovePos::MovePos() { finding_ = Finding::Always; }

void MovePos::HandleMoveComplete(eng::Object*, int code) {
    // With no IsMove to hold it back, each matching code places the pet again.
    if (code != CurrentAniType) return;
    if (PlayerAniController* pet = Pet()) PlacePetAt(pet->PlayerPos.get());
}
