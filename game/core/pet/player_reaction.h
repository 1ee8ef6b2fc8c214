// Pet reactions: small shared data assets that a room object runs when it is
// tapped; each waits its own delay and then does one thing to the pet. A
// PLayerReactionCollection holds a list of them, prepares them before its
// first frame and runs them all at once; the waits belong to the collection,
// so deactivating or destroying it drops the pending reactions.
//
// A reaction asset may be listed by collections of several rooms, so what one
// run needs (the audio source found for it, the object to reach for) is
// handed to the reaction with the run and never stored on the asset.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng

class PLayerReactionCollection;

// What one run of a reaction works with.
struct PlayerReactionRun {
    eng::Ptr<eng::AudioSource> audiosource;     // the asset's, else the first one in the scene
    eng::Ptr<eng::GameObject> interactionObj;   // the collection's, for reactions that reach
};

class PlayerReaction {
public:
    virtual ~PlayerReaction() = default;

    float delay = 0;  // seconds between the collection's run and the reaction
    eng::Ptr<eng::AudioSource> audiosource;  // may be empty: the scene's first source

    // Before the collection's first frame: the reaction's own preparation.
    void Init() { SpecificInit(); }
    virtual void SpecificInit() {}
    virtual void ImmediateReaction(const PlayerReactionRun& run) = 0;
    // Reactions that reach for the collection's interaction object.
    virtual bool TakesCollectionObject() const { return false; }
};

using PlayerReactionPtr = std::shared_ptr<PlayerReaction>;

class PLayerReactionCollection : public eng::Component {
    PG_COMPONENT(PLayerReactionCollection, eng::Component)
public:
    std::vector<PlayerReactionPtr> reactions;
    eng::Ptr<eng::GameObject> interactionObj;  // callers set it before a run

    // Starts every reaction's wait; each fires once per call, after its delay
    // (never within this call, even with delay 0).
    void React();

    void OnStart() override;

private:
    eng::Routine Run(PlayerReactionPtr reaction, PlayerReactionRun run);
};
