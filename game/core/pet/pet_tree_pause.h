// Taking the pet over from its own mind: a component that moves the pet
// pauses the pet's behaviour tree and later resumes it. The tree may be
// absent; then both do nothing.
#pragma once

#include "engine/ai/behavior_tree.h"
#include "game/core/pet/player_ani_controller.h"

inline void PausePetTree(PlayerAniController& pet) {
    if (eng::BehaviorTree* tree = pet.PlayerTree.get()) tree->SetEnabled(false);
}

inline void ResumePetTree(PlayerAniController& pet) {
    if (eng::BehaviorTree* tree = pet.PlayerTree.get()) tree->SetEnabled(true);
}
