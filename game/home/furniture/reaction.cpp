/*
 * Runs lists of reaction assets: an Interactable passes its use to a collection, whose React walks
 * the list in order. Restart has to come before React, because it prepares each reaction,
 * including the wait that a DelayedReaction then uses.
 */
#include "game/home/furniture/reaction.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/routines/routine.h"

PG_METHODS(ReactionCollection) {
    PG_METHOD(ReactionCollection, React);
    PG_METHOD(ReactionCollection, Restart);
}
PG_METHODS(Interactable) { PG_METHOD(Interactable, Interact); }

namespace {
eng::Routine WaitThenReact(std::shared_ptr<Reaction> keep, float seconds) {
    co_await eng::WaitForSeconds(seconds);
    keep->ImmediateReaction();
}
}  // namespace

// Copies delay once, so a later change to delay counts only from the next Init; before the first
// Init the wait is 0.
void DelayedReaction::Init() {
    wait_ = delay;
    SpecificInit();
}

void DelayedReaction::React(eng::Component& runner) {
    // The routine holds the asset alive while it waits.
    std::shared_ptr<Reaction> self = weak_from_this().lock();
    if (!self) return;  // only collections run reactions, and they hold them shared
    runner.StartRoutine(WaitThenReact(std::move(self), wait_));
}

// An empty entry is logged here only; React passes over it silently.
void ReactionCollection::Restart() {
    for (auto& r : reactions) {
        if (!r) {
            eng::Log::Error("ReactionCollection on " + gameObject()->name + ": an empty reaction is skipped");
            continue;
        }
        r->Init();
    }
}

void ReactionCollection::React() {
    for (auto& r : reactions)
        if (r) r->React(*this);
}

void Interactable::Interact() {
    if (defaultReactionCollection) defaultReactionCollection->React();
}
