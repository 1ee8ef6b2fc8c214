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
    eng::GameObject* canvas = placeholder::CanvasRoot("Canvas");
    placeholder::FullPanel(canvas, "Background", {0.16f, 0.20f, 0.30f, 1.0f});
    placeholder::Caption(
        placeholder::Panel(canvas, "Title", {400, 60}, {0, 60}, {0, 0, 0, 0})->gameObject(),
        "Loading...", 32);
    if (eng::SceneManager::Has("WalkScene")) {
        eng::SceneManager::LoadScene("WalkScene");
        return;
    }
    eng::Log::Warning("Scene \"WalkScene\" is missing; back to \"GameScene\"");
    eng::SceneManager::LoadScene("GameScene");
}

}  // namespace

PG_SCENE("LoadingWalk", BuildLoadingWalkPlaceholder);
