/*
 * Moves a pet between its behaviour tree and outside control by switching the tree, the voice
 * repeat and the IsMove flag together.
 */
#include "game/core/pet/pet_hand_over.h"

#include "engine/ai/behavior_tree.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/voice/repeat_state_machine.h"

namespace PetHandOver {

namespace {
// The voice repeat is optional, but `pet` must not be null; both callers check it first.
void SetVoice(PlayerAniController* pet, RepeatStateMachine::RepeatStates s) {
    if (pet->repeatSet) pet->repeatSet->SetCurrentState(s);
}
}  // namespace

void PauseTree(PlayerAniController* pet) {
    if (pet && pet->PlayerTree && pet->PlayerTree->enabled()) pet->PlayerTree->SetEnabled(false);
}

void ResumeTree(PlayerAniController* pet) {
    if (pet && pet->PlayerTree && !pet->PlayerTree->enabled()) pet->PlayerTree->SetEnabled(true);
}

bool IsTreePaused(const PlayerAniController* pet) {
    return pet && pet->PlayerTree && !pet->PlayerTree->enabled();
}

void TakeOver(PlayerAniController* pet) {
    if (!pet) return;
    // The tree first: its walks hand the voice back as they end.
    PauseTree(pet);
    SetVoice(pet, RepeatStateMachine::RepeatStates::Pause);
    pet->IsMove = true;
    pet->ResetPlayerIdlePos();
}

void HandBack(PlayerAniController* pet) {
    if (!pet) return;
    pet->IsMove = false;
    SetVoice(pet, RepeatStateMachine::RepeatStates::Idle);
    // The tree comes last, so nothing its tasks set as they start is overwritten by the Idle voice
    // or the cleared IsMove.
    ResumeTree(pet);
}

}  // namespace PetHandOver
