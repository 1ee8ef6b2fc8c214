// Small lookups the pet's behaviour-tree tasks share.
#pragma once

#include "game/core/voice/repeat_state_machine.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng
class PlayerAniController;

namespace pet_tasks {

// The pet controller on the tree's own model, or null.
PlayerAniController* OwnPet(const eng::GameObject* owner);
// The first pet controller among the children of the model's parent: the
// main pet, seen from a companion beside it. Null without one.
PlayerAniController* SiblingPet(const eng::GameObject* owner);
// Writes the pet's voice repeat, when there are a pet and a voice repeat.
void SetVoice(PlayerAniController* pet, RepeatStateMachine::RepeatStates state);
// The base layer's current state carries the tag (false without an animator).
bool CurrentTagged(const eng::Animator* animator, const char* tag);

}  // namespace pet_tasks
