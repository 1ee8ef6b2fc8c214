// Pet reactions that make the pet reach out with a hand (the right one by
// default) for an interaction object. An Enter reaction reaches for the
// object set on it; a Transfer reaction for the one its collection was
// handed before the run (the kitchen's food).
//
// The interaction system is the one set on the reaction, else the first in
// the scene at the time the reaction fires: nothing found is kept on the
// shared reaction.
#pragma once

#include "engine/core/ptr.h"
#include "engine/rig/interaction.h"
#include "game/core/pet/player_reaction.h"

class PLayerIkEnterReaction : public PlayerReaction {
public:
    eng::Ptr<eng::InteractionSystem> interactionSystem;
    eng::Ptr<eng::GameObject> interactionObj;
    eng::FullBodyBipedEffector effect_type = eng::FullBodyBipedEffector::RightHand;

    void ImmediateReaction(const PlayerReactionRun& run) override;

protected:
    // Starts the reach, interrupting what that effector was doing.
    void Reach(eng::GameObject* target) const;
};

class PLayerIkTransferReaction : public PLayerIkEnterReaction {
public:
    void ImmediateReaction(const PlayerReactionRun& run) override;
    bool TakesCollectionObject() const override { return true; }
};
