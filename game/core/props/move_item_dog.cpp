/*
 * Links the pet, the yard's five items and their buttons. When the pet raises MoveComplete with a
 * code from 1 to 5, HandleMoveComplete starts the matching item and hides its button; MoveItemEnd
 * later brings the button back and returns the pet. MoveType carries the code from one to the
 * other. While no pet is held, OnUpdate looks for one under PetPlace and passes it to each item.
 */
#include "game/core/props/move_item_dog.h"

#include "engine/core/game_object.h"
#include "game/core/pet/pet_hand_over.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/props/move_item_ball.h"
#include "game/core/props/move_item_bone.h"
#include "game/core/props/move_item_fris_bee.h"
#include "game/core/props/move_item_lighting.h"
#include "game/core/props/move_item_tornado.h"
#include "game/core/props/yard_action_buttons.h"
#include "game/core/voice/repeat_state_machine.h"

PG_METHODS(MoveItemDog) {
    PG_METHOD(MoveItemDog, MoveItemEnd);
    PG_METHOD(MoveItemDog, HideProgress);
    PG_METHOD(MoveItemDog, SetProgress);
    PG_METHOD(MoveItemDog, HideSpecialButton);
}

namespace {
const char* ButtonName(int code) {
    static const char* kNames[] = {"Item1", "Item2", "Item3", "Item4", "Item5"};
    // Codes count from 1, so 3 reads index 2, "Item3". Any other code gives null, which
    // MoveItemEnd tests for.
    return code >= 1 && code <= 5 ? kNames[code - 1] : nullptr;
}
}  // namespace

PlayItem* MoveItemDog::ItemOf(int code) const {
    switch (code) {
        case 1: return FrisBeeControl.get();
        case 2: return BoneControl.get();
        case 3: return TornadoControl.get();
        case 4: return BallControl.get();
        case 5: return LightingControl.get();
        default: return nullptr;
    }
}

void MoveItemDog::OnEnable() {
    if (!DragSet) DragSet = eng::FindObjectOfType<YardActionButtons>();
}

void MoveItemDog::OnStart() { Subscribe(); }

void MoveItemDog::Subscribe() {
    // Both OnStart and OnUpdate come here; the flag keeps the handlers from being added twice,
    // which would start an item twice for one event.
    if (!playerControl || subscribed_) return;
    playerControl->MoveComplete.Add(this, &MoveItemDog::HandleMoveComplete);
    playerControl->DragEvent.Add(this, &MoveItemDog::OnDrag);
    subscribed_ = true;
}

void MoveItemDog::OnUpdate() {
    if (playerControl || !PetPlace) return;
    PlayerAniController* pet = PetPlace->gameObject()->GetComponentInChildren<PlayerAniController>(true);
    if (!pet) return;
    playerControl = pet;
    // The flag may still speak of an earlier pet, and Subscribe would then return without hooking
    // the new one.
    subscribed_ = false;
    Subscribe();
    for (int code = 1; code <= 5; ++code)
        if (PlayItem* item = ItemOf(code)) item->TakePet(pet);
}

void MoveItemDog::OnDestroy() {
    if (!subscribed_ || !playerControl) return;
    playerControl->MoveComplete.Remove(this, &MoveItemDog::HandleMoveComplete);
    playerControl->DragEvent.Remove(this, &MoveItemDog::OnDrag);
}

void MoveItemDog::OnDrag(eng::Object*, int) {}

void MoveItemDog::HandleMoveComplete(eng::Object*, int code) {
    if (code < 1 || code > 5) return;
    YardActionButtons* buttons = DragSet.get();
    MoveType = code;
    if (code == 5) {
        MoveItemLighting* lighting = LightingControl.get();
        // Must be read before StartMove below, since it tells a first strike from a repeat. With
        // no lighting item every event counts as a first.
        if (!lighting || !lighting->IsMove) {
            LightingNumber = 0;
            if (buttons) {
                buttons->HideButton("Item5");
                buttons->ShowProgerss();
            }
            if (playerControl) playerControl->AddPlayerStateValue(5);
        } else {
            // The first strike adds 5, and repeats during the same run add 4, 3, 2 and 1. At the
            // fifth repeat LightingNumber is 4, k is 0 and nothing more is added.
            const int k = 4 - LightingNumber;
            ++LightingNumber;
            if (k > 0 && playerControl) playerControl->AddPlayerStateValue(static_cast<float>(k));
        }
        if (lighting) lighting->StartMove();
        // The lightning leaves the tree and the voice as the pet left them.
        if (playerControl) playerControl->IsMove = true;
        return;
    }
    if (PlayItem* item = ItemOf(code)) item->StartMove();
    if (buttons) {
        buttons->HideButton(ButtonName(code));
        // Of the items handled here only the tornado and the ball show the progress display; the
        // lightning showed it in its own branch above.
        if (code == 3 || code == 4) buttons->ShowProgerss();
    }
    PetHandOver::TakeOver(playerControl.get());
}

void MoveItemDog::MoveItemEnd() {
    YardActionButtons* buttons = DragSet.get();
    if (buttons) {
        if (const char* name = ButtonName(MoveType)) buttons->ShowButton(name);
    }
    PetHandOver::HandBack(playerControl.get());
    if (buttons) buttons->HideProgerss();
}

void MoveItemDog::OnDisable() {
    // Frees the pet and sets its voice to Idle directly, so this does not depend on the item's own
    // ending.
    if (PlayerAniController* pet = playerControl.get(); pet && pet->repeatSet) {
        pet->IsMove = false;
        pet->repeatSet->SetCurrentState(RepeatStateMachine::RepeatStates::Idle);
    }
    // MoveType is not cleared when an item ends, so this can reach one that has already finished.
    if (PlayItem* item = ItemOf(MoveType)) item->Stop();
}

void MoveItemDog::SetProgress(float v) {
    if (DragSet) DragSet->SetProgress(v);
}

void MoveItemDog::HideProgress() {
    if (DragSet) DragSet->HideProgerss();
}

void MoveItemDog::HideSpecialButton(const std::string& name) {
    if (DragSet) DragSet->HideButton(name);
}
