// PLACEHOLDER, replaced by the walk scene's loading screen when it lands:
// "LoadingWalk" goes on to "WalkScene" when that scene exists, and until
// then says so and returns home, so the home's walk button never strands
// the player.
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "scenes/placeholder_widgets.h"

namespace {

void BuildLoadingWalkPlaceholder() {
    placeholder::LoadingCanvas();
    if (eng::SceneManager::Has("WalkScene")) {
        eng::SceneManager::LoadScene("WalkScene");
        return;
    }
    eng::Log::Warning("Scene \"WalkScene\" is missing; back to \"GameScene\"");
    eng::SceneManager::LoadScene("GameScene");
}

}  // namespace

PG_SCENE("LoadingWalk", BuildLoadingWalkPlaceholder);
