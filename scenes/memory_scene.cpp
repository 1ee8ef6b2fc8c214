// "GameMemory": the memory-cards table as build data. Cards are world sprites
// under an orthographic camera, on a green table whose width the deck fits;
// the score bar, the steps bar, the buttons and the two end panels are
// retained-mode interface.
//
// Placeholder art: flat cards with a symbol on their face, a "?" on their back.
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/ui_progress_bar.h"
#include "engine/ui/ui_sprite.h"
#include "game/minigames/puzzle/memory/game_memeoy_controller.h"
#include "scenes/mini_game_panels.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using placeholder::Label;
using placeholder::RetainedButton;
using placeholder::Sprite;

constexpr Color kSky{0.13f, 0.17f, 0.20f};
constexpr Color kTable{0.16f, 0.45f, 0.30f};
constexpr Color kHud{0.20f, 0.23f, 0.31f};
constexpr Color kBarBack{0.10f, 0.12f, 0.16f};
constexpr Color kBarFill{0.95f, 0.75f, 0.25f};
constexpr Color kRestart{0.30f, 0.55f, 0.85f};
constexpr Color kExit{0.75f, 0.33f, 0.30f};
constexpr Color kVideo{0.30f, 0.45f, 0.80f};

constexpr float kTableWidth = 5.0f;

// Faces: a symbol each, on its own colour; backs: a "?" on two colours.
struct Face {
    const char* symbol;
    glm::vec4 color;
};
constexpr Face kFaces[] = {
    {"\u2605", {0.98f, 0.86f, 0.35f, 1}}, {"\u2665", {0.95f, 0.55f, 0.60f, 1}},
    {"\u2666", {0.60f, 0.80f, 0.98f, 1}}, {"\u2663", {0.65f, 0.90f, 0.60f, 1}},
    {"\u2660", {0.80f, 0.75f, 0.95f, 1}}, {"\u2600", {0.99f, 0.70f, 0.40f, 1}},
    {"\u2602", {0.55f, 0.90f, 0.90f, 1}}, {"\u266A", {0.95f, 0.95f, 0.80f, 1}},
};

// Four to a row in the score bar.
eng::UILabel* Counter(GameObject* parent, const std::string& name, const std::string& caption, glm::vec2 pos) {
    return placeholder::Counter(parent, name, caption, pos, 2, {.width = 110});
}

eng::UIProgressBar* StepsBar(GameObject* parent, glm::vec2 size, glm::vec2 pos) {
    eng::UISprite* back = Sprite(parent, "StepsBar", size, pos, kBarBack, 1);
    eng::UISprite* fill = Sprite(back->gameObject(), "Fill", size - glm::vec2(8), {0, 0}, kBarFill, 2);
    fill->type = eng::UISprite::Type::Filled;
    auto* bar = back->gameObject()->AddComponent<eng::UIProgressBar>();
    bar->foregroundWidget = fill;
    return bar;
}

void BuildMemoryScene() {
    placeholder::FlatCamera(5.5f, kSky, {0.0f, 0.0f, -10.0f});

    // The table: its x scale is the deck's width.
    GameObject* table = placeholder::Shape(nullptr, eng::PrimitiveType::Quad, "Table", {0.0f, -0.2f, 1.0f},
                                           {kTableWidth, 7.6f, 1.0f}, kTable);
    table->GetComponent<eng::MeshRenderer>()->material()->shader = "Unlit/Color";

    GameObject* controllerGo = GameObject::Create("GameMemeoyController");
    auto* game = controllerGo->AddComponent<Memory::GameMemeoyController>();
    controllerGo->AddComponent<eng::AudioSource>()->SetPlayOnAwake(false);
    for (const Face& f : kFaces)
        game->spriteCardsFront.push_back(eng::Sprite::Placeholder("CardFace", f.color, f.symbol, 0.1f));
    game->spriteCardsBack = {eng::Sprite::Placeholder("CardBackBlue", {0.25f, 0.40f, 0.85f, 1}, "?", 0.1f),
                             eng::Sprite::Placeholder("CardBackRed", {0.80f, 0.30f, 0.30f, 1}, "?", 0.1f)};
    for (const auto& back : game->spriteCardsBack) back->labelColor = {1, 1, 1, 0.8f};
    game->spriteCardShadow = eng::Sprite::Placeholder("CardShadow", {0.0f, 0.0f, 0.0f, 0.35f}, {}, 0.1f);
    game->soundDealCard = eng::AudioClips::Load("memory/deal_card");
    game->soundUncoverCard = eng::AudioClips::Load("memory/uncover_card");
    game->soundFoundPair = eng::AudioClips::Load("memory/found_pair");
    game->soundNoPair = eng::AudioClips::Load("memory/no_pair");

    // Play panel: score, best, coins and steps above the table; restart and exit below.
    GameObject* main = placeholder::RetainedRoot("GameMain", 1);
    Sprite(main, "ScoreBar", {470, 130}, {0, 345}, kHud);
    game->label_socre = Counter(main, "Score", "Score", {-170, 370});
    game->label_bestscore = Counter(main, "Best", "Best", {-57, 370});
    game->label_coin = Counter(main, "Coin", "Coins", {57, 370});
    game->label_step = Counter(main, "Step", "Steps", {170, 370});
    game->slider_step = StepsBar(main, {440, 26}, {0, 305});
    RetainedButton(main, "ButtonRestart", "Restart", {180, 64}, {-100, -370}, kRestart,
                   eng::EventDelegate(game, "RestartGame"));
    RetainedButton(main, "ButtonExit", "Exit", {180, 64}, {100, -370}, kExit,
                   eng::EventDelegate(game, "BackTOSelectGameScene"));
    game->gamemain = main;

    // Out of steps: go on with full steps for a video, or see the result.
    GameObject* ads = placeholder::Dialog({.name = "GameAds", .depth = 10, .size = {400, 320}});
    Label(ads, "Title", "Out of steps!", {360, 60}, {0, 100}, 36, 2)->bold = true;
    RetainedButton(ads, "ButtonVideo", "Watch a video\nto continue", {260, 80}, {0, 10}, kVideo,
                   eng::EventDelegate(game, "ShowRewardedAd"), 2);
    RetainedButton(ads, "ButtonClose", "No thanks", {200, 60}, {0, -95}, kExit,
                   eng::EventDelegate(game, "CloseGameAds"), 2);
    game->gameads = ads;

    // The round's result.
    GameObject* over = placeholder::Dialog({.name = "GameOver", .depth = 20, .size = {400, 380}});
    Label(over, "Title", "Game Over", {360, 60}, {0, 130}, 40, 2)->bold = true;
    game->label_youscore = Counter(over, "YouScore", "Score", {-80, 40});
    game->label_youcoin = Counter(over, "YouCoin", "Coins", {80, 40});
    RetainedButton(over, "ButtonRestart", "Restart", {160, 64}, {-90, -110}, kRestart,
                   eng::EventDelegate(game, "RestartGame"), 2);
    RetainedButton(over, "ButtonExit", "Exit", {160, 64}, {90, -110}, kExit,
                   eng::EventDelegate(game, "BackTOSelectGameScene"), 2);
    game->gameover = over;
}

}  // namespace

PG_SCENE("GameMemory", BuildMemoryScene);
