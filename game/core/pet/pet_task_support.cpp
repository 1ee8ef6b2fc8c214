/*
 * Lookups from an owning object to the pet controller on it or beside it, with a voice write and a
 * state-tag test; each accepts null and passes null or false on, so a task can chain them
 * unchecked.
 */
#include "game/core/pet/pet_task_support.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/core/pet/player_ani_controller.h"

namespace pet_tasks {

PlayerAniController* OwnPet(const eng::GameObject* owner) {
    return owner ? owner->GetComponent<PlayerAniController>() : nullptr;
}

PlayerAniController* SiblingPet(const eng::GameObject* owner) {
    eng::Transform* parent = owner ? owner->transform()->parent() : nullptr;
    if (!parent) return nullptr;
    // The owner is among these children too, so an owner with a controller of its own can be the
    // one returned.
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* pet = parent->GetChild(i)->gameObject()->GetComponent<PlayerAniController>()) return pet;
    return nullptr;
}

void SetVoice(PlayerAniController* pet, RepeatStateMachine::RepeatStates state) {
    if (pet && pet->repeatSet) pet->repeatSet->SetCurrentState(state);
}

bool CurrentTagged(const eng::Animator* animator, const char* tag) {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsTag(tag);
}

}  // namespace pet_tasks
