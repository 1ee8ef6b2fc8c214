/*
 * Runs the fetch as two walks joined by timed calls. StartMove sends the pet after the frisbee,
 * OnUpdate re-aims it until the frisbee is near and low or the chase runs out of time, and Catch
 * stops the pet and queues the swap to the mouth's copy and the walk home. IsMove gates the
 * per-frame work and IsFrisBeeBack tells the two walks apart. The normal finish and Stop both
 * leave through EndThroughCoordinator.
 */
#include "game/core/props/move_item_fris_bee.h"

#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/time/time.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/props/fris_bee_move.h"

PG_METHODS(MoveItemFrisBee) {
    PG_METHOD(MoveItemFrisBee, DelayDogAudio);
    PG_METHOD(MoveItemFrisBee, ShowMouseFris);
    PG_METHOD(MoveItemFrisBee, DelayMove);
    PG_METHOD(MoveItemFrisBee, ActionEnd);
}

void MoveItemFrisBee::OnStart() {
    PlayItem::OnStart();
    if (!FrisMoveSet && FrisBee) FrisMoveSet = FrisBee->GetComponent<FrisBeeMove>();
}

void MoveItemFrisBee::TakePet(PlayerAniController* pet) {
    PlayItem::TakePet(pet);
    eng::Transform* mouth = Player ? Player->Find("MouthFrisBee") : nullptr;
    MouthFrisBee = mouth ? mouth->gameObject() : nullptr;
}

void MoveItemFrisBee::StartMove() {
    if (FrisBee) FrisBee->SetActive(true);
    if (FrisMoveSet) FrisMoveSet->StartMove();
    IsMove = true;
    IsFrisBeeBack = false;
    chaseTime_ = 0;
    if (FrisBee) {
        const glm::vec3 at = FrisBee->transform()->position();
        SetPos = glm::vec3(at.x, 0, at.z);
        WalkTo(at);
    }
    if (PlayerAgent) PlayerAgent->angularSpeed = 120;
    PlayOneShot(MoveStartAudio);
    Invoke("DelayDogAudio", 0.5f);
}

void MoveItemFrisBee::DelayDogAudio() { PlayOneShot(DogAudio); }

void MoveItemFrisBee::OnUpdate() {
    if (!IsMove) return;
    if (IsFrisBeeBack) {
        if (!Arrived(0.1f)) return;
        SetRun(false);
        Trigger("Bows");
        StopAgent();
        IsMove = false;
        if (MouthFrisBee) MouthFrisBee->SetActive(false);
        if (FrisBee) {
            FrisBee->SetActive(true);
            if (FrisMoveSet && MouthFrisBee) FrisMoveSet->ShowWithGravity(*MouthFrisBee->transform());
        }
        Invoke("ActionEnd", 1.0f);
        return;
    }
    if (!FrisBee) {
        Catch();
        return;
    }
    const glm::vec3 at = FrisBee->transform()->position();
    // Compares x and z only, because SetPos keeps y at 0; a frisbee that merely falls causes no
    // new path request.
    if (at.x != SetPos.x || at.z != SetPos.z) {
        SetPos = glm::vec3(at.x, 0, at.z);
        if (PlayerAgent && !PlayerAgent->SetDestination(SetPos)) PlayerAgent->ResetPath();
    }
    chaseTime_ += eng::Time::deltaTime();
    // The height test keeps the pet from taking a frisbee still overhead: in range with the
    // frisbee at y 1.2 it waits, at y 0.5 it catches.
    if ((Arrived(2.0f) && at.y <= 0.5f) || chaseTime_ >= FetchTimeOut) Catch();
}

void MoveItemFrisBee::Catch() {
    SetRun(false);
    Trigger("Bows");
    StopAgent();
    // Holds OnUpdate off during the pick-up, so Catch cannot run again before DelayMove sets the
    // flag a second later.
    IsMove = false;
    Invoke("ShowMouseFris", 0.5f);
    Invoke("DelayMove", 1.0f);
}

void MoveItemFrisBee::ShowMouseFris() {
    if (FrisBee) FrisBee->SetActive(false);
    if (MouthFrisBee) MouthFrisBee->SetActive(true);
}

void MoveItemFrisBee::DelayMove() {
    IsMove = true;
    IsFrisBeeBack = true;
    if (PlayerPos) {
        SetPos = glm::vec3(PlayerPos->position().x, 0, PlayerPos->position().z);
        WalkTo(SetPos);
    }
    if (PlayerAgent) PlayerAgent->angularSpeed = 120;
}

void MoveItemFrisBee::ActionEnd() {
    IsMove = false;
    if (playerControl) playerControl->PlayAudio(DogAudio2, false, false);
    if (FrisBee) FrisBee->SetActive(false);
    EndThroughCoordinator();
}

void MoveItemFrisBee::Stop() {
    IsMove = false;
    IsFrisBeeBack = false;
    SetRun(false);
    // A pending DelayMove would otherwise set IsMove again and walk the pet after the item has
    // ended.
    CancelInvoke();
    StopAgent();
    if (MouthFrisBee) MouthFrisBee->SetActive(false);
    if (FrisBee) FrisBee->SetActive(false);
    EndThroughCoordinator();
}
