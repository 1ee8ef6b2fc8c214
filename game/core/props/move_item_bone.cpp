/*
 * Flies a bone along waypoints to the pet and plays one of two endings drawn at random. StartMove
 * draws Rand and OnMoveEnd branches on it: 0 goes on through ThrowAwayBone and a second flight to
 * ActionEnd, 1 waits 4 s and goes straight there. IsMove marks a run in progress.
 */
#include "game/core/props/move_item_bone.h"

#include "engine/core/game_object.h"
#include "engine/time/random.h"
#include "engine/tween/tweens.h"

PG_METHODS(MoveItemBone) {
    PG_METHOD(MoveItemBone, OnMoveEnd);
    PG_METHOD(MoveItemBone, ThrowAwayBone);
    PG_METHOD(MoveItemBone, ActionEnd);
}

void MoveItemBone::FlyBone(const std::vector<glm::vec3>& path, float duration, void (MoveItemBone::*then)()) {
    eng::Ptr<MoveItemBone> self(this);
    auto done = [self, then] {
        if (MoveItemBone* s = self.get()) (s->*then)();
    };
    // With nothing to fly the next step runs at once, so the sequence still reaches ActionEnd and
    // the pet is given back.
    if (!Bone || path.empty()) {
        done();
        return;
    }
    eng::tween::Kill(Bone->transform());
    eng::tween::Path(Bone->transform(), path, duration, eng::PathType::CatmullRom, 8)
        .SetEase(eng::Ease::Linear)
        .SetLockRotation(eng::Axis::X | eng::Axis::Z)
        .OnComplete(done);
}

void MoveItemBone::TakePet(PlayerAniController* pet) {
    PlayItem::TakePet(pet);
    eng::Transform* mouth = Player ? Player->Find("MouseBone") : nullptr;
    MouseBone = mouth ? mouth->gameObject() : nullptr;
}

void MoveItemBone::StartMove() {
    if (Bone) {
        if (BonePos) {
            Bone->transform()->SetLocalPosition(BonePos->localPosition());
            Bone->transform()->SetLocalRotation(BonePos->localRotation());
        }
        Bone->SetActive(true);
    }
    IsMove = true;
    Rand = eng::Random::Range(0, 2);
    if (Rand == 0) {
        // This ending starts the animation together with the throw; the other flies twice as long
        // and triggers its own only on arrival.
        Trigger("EatBone");
        FlyBone(Path, MoveTime, &MoveItemBone::OnMoveEnd);
    } else {
        FlyBone(Path3, 2 * MoveTime, &MoveItemBone::OnMoveEnd);
    }
}

void MoveItemBone::OnMoveEnd() {
    if (Rand == 0) {
        if (Bone) Bone->SetActive(false);
        if (MouseBone) MouseBone->SetActive(true);
        PlayOnVoice(DogAudio);
        Invoke("ThrowAwayBone", 1.4f);
        return;
    }
    Trigger("EatBone2");
    if (Bone) Bone->SetActive(false);
    Invoke("ActionEnd", 4.0f);
    PlayOnVoice(DogAudio2);
}

void MoveItemBone::ThrowAwayBone() {
    if (Bone && MouseBone) {
        // The loose bone takes the pose of the held one before it is shown, so the swap is not
        // seen as a jump.
        Bone->transform()->SetPosition(MouseBone->transform()->position());
        Bone->transform()->SetRotation(MouseBone->transform()->rotation());
        Bone->SetActive(true);
    }
    if (MouseBone) MouseBone->SetActive(false);
    FlyBone(Path2, MoveTime, &MoveItemBone::ActionEnd);
}

void MoveItemBone::ActionEnd() {
    IsMove = false;
    if (Bone) Bone->SetActive(false);
    EndThroughCoordinator();
}

void MoveItemBone::Stop() {
    // Read before the flag is cleared, as it decides at the end whether there is a pet to give
    // back.
    const bool running = IsMove;
    IsMove = false;
    SetRun(false);
    // A pending ThrowAwayBone would show the bone again after the stop, and a pending ActionEnd
    // would end the run a second time.
    CancelInvoke();
    if (Bone) {
        eng::tween::Kill(Bone->transform());
        Bone->SetActive(false);
    }
    if (MouseBone) MouseBone->SetActive(false);
    // Give the pet back too, or its behaviour tree stays paused.
    if (running) EndThroughCoordinator();
}
