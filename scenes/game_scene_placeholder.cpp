// PLACEHOLDER, replaced by the home scene when it lands: "GameScene" as an
// empty home with one button to the mini-game menu, so the road from the
// start screen through the loading screen to the menu and back can be walked.
#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "scenes/placeholder_widgets.h"

namespace {

void BuildGameScenePlaceholder() {
    eng::GameObject* canvas = placeholder::CanvasRoot("Canvas");
    placeholder::FullPanel(canvas, "Background", {0.40f, 0.62f, 0.30f, 1.0f});
    placeholder::Caption(
        placeholder::Panel(canvas, "Title", {440, 80}, {0, 200}, {0, 0, 0, 0})->gameObject(),
        "Home (placeholder)", 32);
    placeholder::CanvasButton(canvas, "ButtonGames", "Games", {220, 80}, {0, -40},
                              {0.93f, 0.55f, 0.20f, 1.0f},
                              [] { eng::SceneManager::LoadScene("Games"); });
}

}  // namespace

PG_SCENE("GameScene", BuildGameScenePlaceholder);
