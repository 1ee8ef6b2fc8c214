// Reactions of the home's objects: a reaction is a shared data asset that
// does one thing; a ReactionCollection on a scene object runs its list in
// order; an Interactable hands its use to a collection. The goods categories
// are collections whose one reaction opens the decoration browser.
//
// A reaction asset may be listed by several collections, so it keeps no
// state of a run beyond what Init prepares.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "game/core/pet/pet_room_links.h"

namespace eng {
class Transform;
}

class Reaction : public std::enable_shared_from_this<Reaction> {
public:
    virtual ~Reaction() = default;
    // Prepares the reaction (before the collection's first frame and on Restart).
    virtual void Init() { SpecificInit(); }
    // Runs it; `runner` carries any wait.
    virtual void React(eng::Component& runner) {
        (void)runner;
        ImmediateReaction();
    }
    virtual void SpecificInit() {}
    virtual void ImmediateReaction() = 0;
};

// A reaction that fires `delay` seconds after its collection's React, in
// parallel with the rest of the list.
class DelayedReaction : public Reaction {
public:
    float delay = 0;
    void Init() override;
    void React(eng::Component& runner) override;
    // The wait Init prepared.
    float wait() const { return wait_; }

private:
    float wait_ = 0;
};

using ReactionPtr = std::shared_ptr<Reaction>;

// A dress-room category is a collection whose first reaction is its goods
// reaction: the model swap hands it the rebuilt pet's holder and suffixes.
class ReactionCollection : public eng::Component, public DressCategoryLink {
    PG_COMPONENT(ReactionCollection, eng::Component)
public:
    std::vector<ReactionPtr> reactions;

    void SetDressHolder(eng::GameObject* holder) override;
    void SetAddHat(const std::string& suffix) override;
    void SetAddGlasses(const std::string& suffix) override;

    // Prepares every reaction again (the objects they act on changed).
    void Restart();
    void React();
    void OnStart() override { Restart(); }
};

class Interactable : public eng::Component {
    PG_COMPONENT(Interactable, eng::Component)
public:
    eng::Ptr<eng::Transform> interactionLocation;
    eng::Ptr<ReactionCollection> defaultReactionCollection;
    void Interact();
};
