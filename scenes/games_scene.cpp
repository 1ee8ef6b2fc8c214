// "Games", the mini-game menu: a button per mini-game (kMiniGameScenes), the
// exit to the home, the too-tired dialog and the two loading panels.
#include <string>

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "game/home/menu/ui_games.h"
#include "scenes/mini_game_scenes.h"
#include "scenes/placeholder_widgets.h"

namespace {

using placeholder::Label;
using placeholder::RetainedButton;
using placeholder::Sprite;

constexpr eng::Color kBackground{0.20f, 0.46f, 0.36f, 1.0f};
constexpr eng::Color kGame{0.93f, 0.55f, 0.20f, 1.0f};
constexpr eng::Color kExit{0.55f, 0.30f, 0.30f, 1.0f};
constexpr eng::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr eng::Color kDialog{0.12f, 0.14f, 0.20f, 1.0f};
constexpr eng::Color kVideo{0.30f, 0.45f, 0.80f, 1.0f};
constexpr eng::Color kCoins{0.85f, 0.68f, 0.15f, 1.0f};

// A full-screen panel above the menu that takes every touch.
eng::GameObject* Overlay(const std::string& name, int depth, eng::Color color) {
    eng::GameObject* root = placeholder::RetainedRoot(name, depth);
    // The blocker has the size of the menu's background and takes raycasts, so a touch beside a
    // dialog's buttons ends here and does not reach the menu buttons underneath.
    Sprite(root, "Blocker", {480, 1000}, {0, 0}, color)->raycastTarget = true;
    return root;
}

void BuildGamesScene() {
    // The menu component comes first because the button delegates below are bound to it. The
    // objects it works on are handed over at the end, once they exist.
    eng::GameObject* menuGo = eng::GameObject::Create("UIGames");
    eng::Ptr<UIGames> menu = menuGo->AddComponent<UIGames>();

    eng::GameObject* root = placeholder::RetainedRoot("UI Root");
    Sprite(root, "Background", {480, 1000}, {0, 0}, kBackground);
    Label(root, "Title", "Mini-games", {440, 60}, {0, 360}, 36);

    eng::GameObject* list = eng::GameObject::Create("ScrowllView", root->transform());
    constexpr float kColumnX = 110.0f, kTop = 270.0f, kRow = 80.0f;
    for (std::size_t i = 0; i < kMiniGameScenes.size(); ++i) {
        const MiniGameScene& game = kMiniGameScenes[i];
        // Two columns fill from the top, left before right. The fourth game has i = 3, so x is 110
        // and, as 3 / 2 gives 1, y is 270 - 80 = 190.
        const float x = (i % 2 == 0) ? -kColumnX : kColumnX;
        const float y = kTop - kRow * static_cast<float>(i / 2);
        // The scene name is both the button's object name and the argument of SelectGames, so a
        // new entry in kMiniGameScenes gets its button without a change here.
        RetainedButton(
            list, game.scene, game.caption, {200, 64}, {x, y}, kGame,
            eng::EventDelegate(menu.get(), "SelectGames", eng::Arg(std::string(game.scene))));
    }
    // Clear of the bottom banner.
    RetainedButton(root, "ButtonExit", "Home", {200, 64}, {0, -300}, kExit,
                   eng::EventDelegate(menu.get(), "ExitGames"));

    eng::GameObject* tired = Overlay("NoEnergyPanel", 10, kDim);
    Sprite(tired, "Dialog", {400, 300}, {0, 0}, kDialog, 1);
    eng::UILabel* content = Label(tired, "Content", "", {360, 100}, {0, 70}, 22, 2);
    // Video and CostCoin share one place, size and depth, so they would cover each other if both
    // were on. The menu gets them as separate objects and can switch them separately.
    eng::GameObject* video =
        RetainedButton(tired, "Video", "Watch a video\n+50 sleep", {240, 70}, {0, -30}, kVideo,
                       eng::EventDelegate(menu.get(), "WatchTv"), 2)
            ->gameObject();
    eng::GameObject* cost =
        RetainedButton(tired, "CostCoin", "100 coins\n+50 sleep", {240, 70}, {0, -30}, kCoins,
                       eng::EventDelegate(menu.get(), "BuyEnergy"), 2)
            ->gameObject();
    RetainedButton(tired, "ButtonClose", "Close", {160, 50}, {0, -110}, kExit,
                   eng::EventDelegate(menu.get(), "CloseEnergy"), 2);
    tired->SetActive(false);

    // Depth 20 puts both loading panels over the menu and over the tired dialog at 10, and their
    // opaque colour hides what lies below.
    eng::GameObject* loadingGame = Overlay("LoadingPanel", 20, {0.08f, 0.10f, 0.14f, 1.0f});
    Label(loadingGame, "Text", "Loading...", {400, 60}, {0, 0}, 32, 2);
    loadingGame->SetActive(false);

    eng::GameObject* loadingHome = Overlay("LoadAniPanel", 20, {0.08f, 0.10f, 0.14f, 1.0f});
    Label(loadingHome, "Text", "Going home...", {400, 60}, {0, 0}, 32, 2);
    loadingHome->SetActive(false);

    menu->ScrowllView = list;
    menu->LoadingPanel = loadingGame;
    menu->LoadAniPanel = loadingHome;
    menu->NoEnergyPanel = tired;
    menu->Content = content;
    menu->Video = video;
    menu->CostCoin = cost;
}

}  // namespace

PG_SCENE("Games", BuildGamesScene);
