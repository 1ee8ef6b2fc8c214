#include "game/core/pet/player_reaction.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

PG_METHODS(PLayerReactionCollection) { PG_METHOD(PLayerReactionCollection, React); }

void PLayerReactionCollection::OnStart() {
    for (auto& r : reactions)
        if (r) r->Init();
}

void PLayerReactionCollection::React() {
    eng::AudioSource* sceneSource = nullptr;
    bool looked = false;
    for (auto& r : reactions) {
        if (!r) continue;
        PlayerReactionRun run;
        run.audiosource = r->audiosource;
        if (!run.audiosource) {
            if (!looked) {
                sceneSource = eng::FindObjectOfType<eng::AudioSource>();
                looked = true;
            }
            run.audiosource = sceneSource;
        }
        if (r->TakesCollectionObject()) run.interactionObj = interactionObj;
        StartRoutine(Run(r, run));
    }
}

eng::Routine PLayerReactionCollection::Run(PlayerReactionPtr reaction, PlayerReactionRun run) {
    // A wait of 0 still waits for the next frame.
    if (reaction->delay > 0) co_await eng::WaitForSeconds(reaction->delay);
    else co_await eng::NextFrame();
    reaction->ImmediateReaction(run);
}
