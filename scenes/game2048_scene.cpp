// "Game2048": the 2048 board as build data. The board is drawn in the world
// by an orthographic camera (coloured squares with their numbers); score,
// coins, best, the buttons and the two panels are retained-mode interface.
//
// Placeholder art: flat colours, numbers as world text.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "game/minigames/puzzle/game2048/game.h"
#include "game/minigames/puzzle/game2048/tile.h"
#include "game/minigames/puzzle/game2048/tile_materials.h"
#include "scenes/mini_game_panels.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using placeholder::Label;
using placeholder::RetainedButton;
using placeholder::Sprite;

constexpr const char* kTileTemplate = "Game2048/Tile";
constexpr const char* kCellTemplate = "Game2048/Cell";

constexpr Color kSky{0.14f, 0.16f, 0.22f};
constexpr Color kBoard{0.27f, 0.30f, 0.39f};
constexpr Color kCell{0.36f, 0.40f, 0.50f};
constexpr Color kHud{0.20f, 0.23f, 0.31f};
constexpr Color kRestart{0.30f, 0.55f, 0.85f};
constexpr Color kExit{0.75f, 0.33f, 0.30f};
// Big numbers, the score bar's height apart.
constexpr placeholder::CounterStyle kCounter{.numberHeight = 44, .captionRise = 22, .fontSize = 34};

eng::MaterialPtr Flat(const Color& c, const std::string& name) {
    auto m = eng::Material::Create(c, name);
    m->shader = "Unlit/Color";
    return m;
}

GameObject* Square(const std::string& name, const eng::MaterialPtr& material) {
    GameObject* go = eng::CreatePrimitive(eng::PrimitiveType::Quad, name);
    go->GetComponent<eng::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// The tile: a flat square whose material shows its value, and its number.
GameObject* BuildTile() {
    GameObject* tile = Square("Tile", Game2048::LoadTileMaterial(std::string(Game2048::kMaterialPath) + "2"));
    tile->tag = Game2048::Game::kTileTag;
    tile->transform()->SetLocalScale(Game2048::TileAnimator::kFullScale);
    tile->AddComponent<Game2048::Tile>();
    tile->AddComponent<Game2048::TileAnimator>();

    GameObject* number = GameObject::Create("Number", tile->transform());
    number->transform()->SetLocalPosition({0.0f, 0.0f, -0.5f});  // just in front of the face
    auto* text = number->AddComponent<eng::TextMesh>();
    text->fontSize = 10;
    text->anchor = eng::TextAnchor::MiddleCenter;
    text->alignment = eng::TextAlignment::Center;
    text->fontStyle = eng::FontStyle::Bold;
    text->sortingOrder = 1;
    return tile;
}

GameObject* BuildCell() {
    static const eng::MaterialPtr material = Flat(kCell, "Cell");
    return Square("Cell", material);
}

PG_TEMPLATE(kTileTemplate, BuildTile);
PG_TEMPLATE(kCellTemplate, BuildCell);

// A full-screen root above the board with a dialog box, hidden at start.
GameObject* Dialog(const std::string& name, int depth, glm::vec2 size, glm::vec2 at = {0, 0}) {
    return placeholder::Dialog({.name = name, .depth = depth, .size = size, .at = at});
}

eng::UILabel* Counter(GameObject* parent, const std::string& name, const std::string& caption, glm::vec2 pos,
                      int depth) {
    return placeholder::Counter(parent, name, caption, pos, depth, kCounter);
}

void BuildGame2048Scene() {
    GameObject* gameGo = GameObject::Create("Game");
    auto* game = gameGo->AddComponent<Game2048::Game>();
    game->slider = kTileTemplate;
    game->cell = kCellTemplate;

    // The board's centre and side, from the controller's square positions.
    const glm::vec3 first = game->worldPosition(0, 0, 0.0f);
    const glm::vec3 last = game->worldPosition(Game2048::SIZE - 1, Game2048::SIZE - 1, 0.0f);
    const glm::vec3 centre = (first + last) * 0.5f;
    const float side = (last.x - first.x) + game->tileSize + 2.0f * game->spacing;

    // The board sits a little below the middle, under the score bar.
    placeholder::FlatCamera(5.2f, kSky, {centre.x, centre.y + 0.3f, -10.0f});

    GameObject* back = Square("Board", Flat(kBoard, "Board"));
    back->transform()->SetPosition({centre.x, centre.y, 0.0f});
    back->transform()->SetLocalScale({side, side, 1.0f});

    // In-play bar: score, coins, best; restart and exit below the board.
    GameObject* hud = placeholder::RetainedRoot("UI Root");
    Sprite(hud, "ScoreBar", {460, 110}, {0, 350}, kHud);
    Label(hud, "Title", "2048", {120, 50}, {-170, 350}, 40, 1)->bold = true;
    game->_text_Score = Counter(hud, "Score", "Score", {-40, 350}, 1);
    game->_text_coin = Counter(hud, "Coin", "Coins", {70, 350}, 1);
    game->_text_Best = Counter(hud, "Best", "Best", {175, 350}, 1);
    RetainedButton(hud, "ButtonRestart", "Restart", {180, 64}, {-100, -330}, kRestart,
                   eng::EventDelegate(game, "RestartGame"));
    RetainedButton(hud, "ButtonExit", "Exit", {180, 64}, {100, -330}, kExit,
                   eng::EventDelegate(game, "ButtonIsExitGame"));

    // Leave the game? Yes ends the round, No goes on playing.
    game->Game_IsExit = placeholder::LeaveQuestion("Game_IsExit", game);

    // The round's result; exit pays the coins and leaves.
    // Over the board (a little below the middle), wide and tall enough to cover it.
    GameObject* over = Dialog("Game_Over", 20, {464, 464}, {0, -25});
    Label(over, "Title", "Game Over", {360, 60}, {0, 150}, 40, 2)->bold = true;
    game->_text_over_score = Counter(over, "OverScore", "Score", {-130, 50}, 2);
    game->_text_over_coin = Counter(over, "OverCoin", "Coins", {0, 50}, 2);
    game->_text_over_bestscore = Counter(over, "OverBest", "Best", {130, 50}, 2);
    RetainedButton(over, "ButtonRestart", "Restart", {160, 64}, {-90, -120}, kRestart,
                   eng::EventDelegate(game, "RestartGame"), 2);
    RetainedButton(over, "ButtonExit", "Exit", {160, 64}, {90, -120}, kExit, eng::EventDelegate(game, "ExitGame"), 2);
    game->Game_Over = over;
}

}  // namespace

PG_SCENE("Game2048", BuildGame2048Scene);
