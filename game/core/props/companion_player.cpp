/*
 * Makes a second animal copy the main pet by turning four of the pet controller's events into
 * animator parameters and behaviour tree variables. Subclasses supply the highest touch code they
 * answer and the place they are put back to. ChickEyes listens to the same events but uses them
 * only to switch off an extra animator layer. Both subscribe in OnStart and unsubscribe in
 * OnDestroy, with a flag against doing either twice.
 */
#include "game/core/props/companion_player.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/core/pet/pet_task_support.h"
#include "game/core/pet/player_ani_controller.h"

PG_METHODS(CompanionPlayer) { PG_METHOD(CompanionPlayer, EnterSceneEnd); }
PG_METHODS(ChickPlayer) {}
PG_METHODS(HuskyPlayer) {}
PG_METHODS(ChickEyes) { PG_METHOD(ChickEyes, RotateState); }

namespace {
constexpr int kActionCount = 5;

bool Tagged(const eng::Animator* a, const char* tag) { return pet_tasks::CurrentTagged(a, tag); }
// During a blend the current state is still the old one, so an action just triggered shows up only
// as the next state. Without this test a second event in the blend would set the trigger again.
bool HeadingInto(const eng::Animator* a, const char* tag) {
    return a && a->IsInTransition(0) && a->GetNextAnimatorStateInfo(0).IsTag(tag);
}
}  // namespace

// --- companion ------------------------------------------------------------------------

void CompanionPlayer::OnCreate() {
    // The pet of its own room, never another room's.
    if (!playerControl) playerControl = pet_tasks::SiblingPet(gameObject());
    if (!PlayerAni) PlayerAni = GetComponent<eng::Animator>();
}

// Each enable returns the animal to its parent's origin with no rotation; the quaternion is
// written w first, so (1, 0, 0, 0) is the identity.
void CompanionPlayer::OnEnable() {
    transform()->SetLocalPosition(glm::vec3(0));
    transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void CompanionPlayer::OnStart() {
    if (PlayerAniController* pet = playerControl.get(); pet && !subscribed_) {
        pet->MoveComplete.Add(this, &CompanionPlayer::HandleMoveComplete);
        pet->TouchCall.Add(this, &CompanionPlayer::HandleTouchCall);
        pet->ListenCall.Add(this, &CompanionPlayer::HandleListenCall);
        pet->MoveCall.Add(this, &CompanionPlayer::HandleMoveCall);
        subscribed_ = true;
    }
    PlayerTree = GetComponent<eng::BehaviorTree>();
    if (PlayerTree) {
        // Both variables stay null when there is no tree, so the handlers test the tree and the
        // variable before writing.
        PlayerMove = PlayerTree->GetVariable<eng::SharedBool>("IsCanMove");
        PlayerAction = PlayerTree->GetVariable<eng::SharedBool>("IsAction");
    }
}

void CompanionPlayer::OnDestroy() {
    PlayerAniController* pet = playerControl.get();
    if (!pet || !subscribed_) return;
    pet->MoveComplete.Remove(this, &CompanionPlayer::HandleMoveComplete);
    pet->TouchCall.Remove(this, &CompanionPlayer::HandleTouchCall);
    pet->ListenCall.Remove(this, &CompanionPlayer::HandleListenCall);
    pet->MoveCall.Remove(this, &CompanionPlayer::HandleMoveCall);
    subscribed_ = false;
}

void CompanionPlayer::EnterSceneEnd() {
    if (PlayerTree) PlayerTree->SetEnabled(true);
}

void CompanionPlayer::HandleMoveComplete(eng::Object*, int name) {
    // Codes outside 1 to 5 are other events of the pet and leave the companion as it is.
    if (name < 1 || name > kActionCount || !PlayerAni) return;
    // A big action already playing is not started over; only its number changes.
    if (!Tagged(PlayerAni.get(), "BigAction") && !HeadingInto(PlayerAni.get(), "BigAction"))
        PlayerAni->SetTrigger("EnterAction");
    PlayerAni->SetInteger("ActionType", name);
}

void CompanionPlayer::HandleTouchCall(eng::Object*, int name) {
    // The limit comes from the subclass: code 8 is answered by the chick, whose last part is 8,
    // but ignored by the husky, whose last is 7.
    if (name < 1 || name > lastTouchPart() || !PlayerAni) return;
    PlayerAni->SetInteger("TouchType", name);
    PlayerAni->SetTrigger("EnterTouch");
}

void CompanionPlayer::HandleListenCall(eng::Object*, int name) {
    if (!PlayerAni) return;
    switch (name) {
        case 0: PlayerAni->SetBool("Listen", true); break;
        case 1: PlayerAni->SetBool("Listen", false); break;
        case 2: PlayerAni->SetBool("Speak", true); break;
        case 3: PlayerAni->SetBool("Speak", false); break;
        default: break;
    }
}

void CompanionPlayer::HandleMoveCall(eng::Object*, int name) {
    switch (name) {
        case 0:
            if (PlayerTree && PlayerMove) PlayerMove->Value = true;
            break;
        case -1:
            // Writes both variables or neither, so walking isn't stopped without the action being
            // raised.
            if (PlayerTree && PlayerMove && PlayerAction) {
                PlayerMove->Value = false;
                PlayerAction->Value = true;
            }
            break;
        // Only the position and rotation change here; the tree's variables keep their values.
        case 1: PutBack(); break;
        default: break;
    }
}

void ChickPlayer::PutBack() {
    transform()->SetLocalPosition(glm::vec3(0));
    transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void HuskyPlayer::PutBack() {
    // The anchor's world pose is copied, so the two may have different parents. Without a
    // controller or an anchor the dog stays where it is.
    eng::Transform* home = playerControl ? playerControl->PlayerPos.get() : nullptr;
    if (!home) return;
    transform()->SetPosition(home->position());
    transform()->SetRotation(home->rotation());
}

// --- the chick's eyes -------------------------------------------------------------------

void ChickEyes::RotateState(int type) {
    // Zero gives the layer full weight and any other value none. Layer 1 exists only when the
    // animator has at least two layers, hence the count test.
    if (PlayerAni && PlayerAni->layerCount() > 1) PlayerAni->SetLayerWeight(1, type != 0 ? 0.0f : 1.0f);
}

// The event's code is ignored: even a code the companion itself doesn't answer switches the layer
// off.
void ChickEyes::HandlePetEvent(eng::Object*, int) { RotateState(1); }

void ChickEyes::OnEnable() {
    // Fetched before the call below, which does nothing without an animator.
    if (!PlayerAni) PlayerAni = GetComponent<eng::Animator>();
    RotateState(1);
}

void ChickEyes::OnStart() {
    if (!playerControl) playerControl = pet_tasks::SiblingPet(gameObject());
    PlayerAniController* pet = playerControl.get();
    if (!pet || subscribed_) return;
    pet->MoveComplete.Add(this, &ChickEyes::HandlePetEvent);
    pet->TouchCall.Add(this, &ChickEyes::HandlePetEvent);
    pet->ListenCall.Add(this, &ChickEyes::HandlePetEvent);
    pet->MoveCall.Add(this, &ChickEyes::HandlePetEvent);
    subscribed_ = true;
}

void ChickEyes::OnDestroy() {
    // If the pet was destroyed first, the pointer is empty and there is nothing left to
    // unsubscribe from.
    PlayerAniController* pet = playerControl.get();
    if (!pet || !subscribed_) return;
    pet->MoveComplete.Remove(this, &ChickEyes::HandlePetEvent);
    pet->TouchCall.Remove(this, &ChickEyes::HandlePetEvent);
    pet->ListenCall.Remove(this, &ChickEyes::HandlePetEvent);
    pet->MoveCall.Remove(this, &ChickEyes::HandlePetEvent);
    subscribed_ = false;
}
