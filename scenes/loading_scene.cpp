// "Loading", the loading screen between the start screen and the home: a
// bar that fills while "GameScene" loads behind it.
#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "game/core/start/loading_scene_manager.h"
#include "scenes/placeholder_widgets.h"

namespace {

void BuildLoadingScene() {
    eng::GameObject* canvas = placeholder::LoadingCanvas();

    eng::Image* frame =
        placeholder::Panel(canvas, "ProgressFrame", {360, 36}, {0, -20}, {0.05f, 0.06f, 0.10f, 1});
    eng::Image* bar = placeholder::Panel(frame->gameObject(), "ProgressBar", {350, 26}, {0, 0},
                                         {0.96f, 0.72f, 0.20f, 1.0f});
    bar->type = eng::Image::Type::Filled;
    bar->fillMethod = eng::Image::FillMethod::Horizontal;
    bar->fillOrigin = 0;
    bar->fillAmount = 0.0f;

    auto* loading =
        eng::GameObject::Create("LoadingSceneManager")->AddComponent<LoadingSceneManager>();
    loading->LoadingProgressBar = bar;
}

}  // namespace

PG_SCENE("Loading", BuildLoadingScene);
