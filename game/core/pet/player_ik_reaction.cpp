#include "game/core/pet/player_ik_reaction.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"

void PLayerIkEnterReaction::Reach(eng::GameObject* target) const {
    if (!target) return;
    auto* obj = target->GetComponent<eng::InteractionObject>();
    if (!obj) {
        eng::Log::Warning("PLayerIkReaction: " + target->name + " is not an interaction object");
        return;
    }
    eng::InteractionSystem* system =
        interactionSystem ? interactionSystem.get() : eng::FindObjectOfType<eng::InteractionSystem>();
    if (system) system->StartInteraction(effect_type, obj, /*interrupt=*/true);
}

void PLayerIkEnterReaction::ImmediateReaction(const PlayerReactionRun&) { Reach(interactionObj.get()); }

void PLayerIkTransferReaction::ImmediateReaction(const PlayerReactionRun& run) { Reach(run.interactionObj.get()); }
