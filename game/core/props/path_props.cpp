/*
 * Turns codes from the pet's controller into path tweens and puts the pet back at its idle anchor
 * when a run ends. A run starts in RunPetPath and ends in HideChildItem, which is called by the
 * tween's completion, directly when no tween could start, or by a timer for the unicorn. Action
 * paths and the unicorn's entrance hold IsMove during a run and ignore a repeated start code,
 * while the bird's and cat's entrances start over. Stops and entrances kill the pet's tweens
 * first, so that two movements do not compete for its transform.
 */
#include "game/core/props/path_props.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/core/pet/pet_links.h"
#include "game/core/pet/player_express_cat.h"

PG_METHODS(MoveUnicornPrologue) {
    PG_METHOD(MoveUnicornPrologue, ResetPlayerStartPos);
    PG_METHOD(MoveUnicornPrologue, DelayMove);
}

namespace {
constexpr int kEnterRoom = -1;
constexpr int kWalkOrGrab = -2;

// The controller hands a room entry to the cat's entrance when nothing
// listens yet: the entrance that follows that pet, else the scene's first.
const bool g_catPrologueLinked = (PetLinks::SetCatPrologueHandler([](PlayerAniController* sender, int name) {
                                      MoveCatPrologue* chosen = nullptr;
                                      for (MoveCatPrologue* p : eng::FindObjectsOfType<MoveCatPrologue>()) {
                                          if (p->playerControl.get() == sender) {
                                              chosen = p;
                                              break;
                                          }
                                          if (!chosen) chosen = p;
                                      }
                                      if (chosen) chosen->HandleMoveComplete(sender, name);
                                  }),
                                  true);

void StandUpright(eng::Transform* t) {
    if (t) t->SetRotation(glm::quat(1, 0, 0, 0));
}
}  // namespace

// --- action paths ----------------------------------------------------------------------

PathActionProp::PathActionProp() {
    CurrentAniType = 2;
    listensToDrag_ = true;
}

void PathActionProp::Halt() {
    KillPetTweens();
    IsMove = false;
    CancelInvoke();
}

void PathActionProp::HandleMoveComplete(eng::Object*, int code) {
    if ((code == kWalkOrGrab || code == kEnterRoom) && IsMove) {
        Halt();
        return;
    }
    if (code == CurrentAniType) {
        if (IsMove) return;
        IsMove = true;
        eng::Tween tw = RunPetPath(Path.get(), {.duration = MoveTime});
        // An inactive tween has no completion to wait for, and IsMove would stay set and block a
        // repeat of this action.
        if (!tw.IsActive()) {
            HideChildItem();  // nowhere to go: the action ends at once
            return;
        }
        tw.OnComplete(WhileAlive([this] { HideChildItem(); }));
        return;
    }
    if (!IsMove) return;
    // The tween goes before the reset; in the other order its next step could pull the pet off the
    // anchor again.
    Halt();
    ResetPetIdlePos();
}

void PathActionProp::OnDrag(eng::Object*, int code) {
    if (code == 1) Halt();
}

void PathActionProp::HideChildItem() {
    IsMove = false;
    SetPetTrigger("EnterIdle");
    ResetPetIdlePos();
}

// --- entrances -------------------------------------------------------------------------

void EntrancePathProp::HandleMoveComplete(eng::Object*, int code) {
    if (code != kEnterRoom) return;
    // There is no IsMove test here, so a second entry drops the running path and begins a new one
    // from where the pet stands.
    KillPetTweens();
    PathRun run{.duration = MoveTime};
    if (uprightOnPath_) run.lockRotation = eng::Axis::X | eng::Axis::Z;
    eng::Tween tw = RunPetPath(Path.get(), run);
    if (!tw.IsActive()) {
        HideChildItem();
        return;
    }
    tw.OnComplete(WhileAlive([this] { HideChildItem(); }));
}

void EntrancePathProp::HideChildItem() {
    StandUpright(PetTransform());
    SetPetTrigger("EnterIdle");
    ResetPetIdlePos();
    // Last, so that the behaviour tree takes over a pet that already stands at its anchor.
    EnablePetTree();
}

void EntrancePathProp::OnDisable() { KillPetTweens(); }

MoveBirdPrologue::MoveBirdPrologue() { subscribing_ = Subscribing::WhenCreated; }

MoveCatPrologue::MoveCatPrologue() {
    finding_ = Finding::Never;
    subscribing_ = Subscribing::WhenCreatedIfSet;
    uprightOnPath_ = true;
}

void MoveCatPrologue::HideChildItem() {
    EntrancePathProp::HideChildItem();
    if (CatExpressSet) CatExpressSet->InitExpress();
}

MoveUnicornPrologue::MoveUnicornPrologue() {
    finding_ = Finding::Never;
    subscribing_ = Subscribing::WhenCreatedIfSet;
}

bool MoveUnicornPrologue::IsUnicorn() const {
    return Pet() && Pet()->CurrentPlayerType == PlayerType::Unicorn;
}

void MoveUnicornPrologue::OnEnable() {
    if (IsUnicorn()) SetPetBool("Prologue", true);
}

void MoveUnicornPrologue::HandleMoveComplete(eng::Object*, int code) {
    if (code != kEnterRoom || IsMove) return;
    IsMove = true;
    KillPetTweens();
    ResetPlayerStartPos();
    Invoke("DelayMove", 0.1f);
}

void MoveUnicornPrologue::ResetPlayerStartPos() {
    eng::Transform* t = PetTransform();
    if (!t || !StartPos) return;
    // Local values are copied, so the pet lands on StartPos only if both have matching parent
    // spaces. Without a StartPos the pet starts from where it is.
    t->SetLocalPosition(StartPos->localPosition());
    t->SetLocalRotation(StartPos->localRotation());
}

void MoveUnicornPrologue::DelayMove() {
    RunPetPath(Path.get(), {.duration = MoveTime, .lookAhead = 0.01f, .lockRotation = eng::Axis::X | eng::Axis::Z});
    // The timer is set whether or not a path started, so the entrance ends in either case. With
    // MoveTime 10 the pet sets off 0.1 s after the entry code and the end comes at about 10.1 s.
    Invoke("HideChildItem", MoveTime);
}

void MoveUnicornPrologue::HideChildItem() {
    StandUpright(PetTransform());
    if (IsUnicorn()) SetPetBool("Prologue", false);
    else SetPetTrigger("EnterIdle");
    ResetPetIdlePos();
    EnablePetTree();
    IsMove = false;
}

void MoveUnicornPrologue::OnDisable() {
    if (!Pet()) return;
    KillPetTweens();
    // Drops a pending DelayMove or HideChildItem, which would otherwise still move the pet after
    // this prop is disabled.
    CancelInvoke();
    IsMove = false;
}
