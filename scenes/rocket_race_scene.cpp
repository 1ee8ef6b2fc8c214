// "GameRocketRace": the block-tap race of the rocket's pack, reached from the
// rocket's start screen and leaving back to it. A tower of three-block rows
// seen from the front; the gold block of the bottom row breaks. The race's
// HUD (time, points, hint, best) is canvas interface on "GUIManager".
//
// Placeholder art: gold blocks to break, blue blocks to avoid, grey broken
// ones; the tap sound is a generated tone.
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "game/minigames/action/rocket/block_race.h"
#include "game/minigames/action/rocket/scene_widgets.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/placeholder_widgets.h"
#include "scenes/rocket_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using namespace Rocket;
using rocketui::Label;

constexpr const char* kRight = "RocketRace/RightBlock";
constexpr const char* kWrong = "RocketRace/WrongBlock";
constexpr const char* kAdRare = "RocketRace/AdRare";
constexpr const char* kAd = "RocketRace/Ad";
constexpr const char* kTotalScore = "RocketRace/TotalScore";

constexpr Color kGold{1.0f, 0.80f, 0.20f};
constexpr Color kBlue{0.30f, 0.45f, 0.85f};
constexpr Color kPanel{0.08f, 0.10f, 0.18f, 0.92f};
constexpr Color kButton{0.30f, 0.55f, 0.85f};
constexpr Color kExit{0.75f, 0.33f, 0.30f};

// A block; its look is Graphics/BlockBase_00.
GameObject* Block(bool right) {
    GameObject* go = GameObject::Create(right ? "RightBlock" : "WrongBlock");
    // A flat collider takes the press (the race is seen straight from the front).
    go->AddComponent<eng::BoxCollider2D>()->SetSize({1.8f, 0.9f});
    GameObject* graphics = GameObject::Create("Graphics", go->transform());
    placeholder::Shape(graphics->transform(), PrimitiveType::Cube, "BlockBase_00", {0, 0, 0}, {1.8f, 0.9f, 1.0f},
                       right ? kGold : kBlue);
    auto* b = go->AddComponent<BlockBehavior>();
    b->canBeBroken = right;
    b->soundClip = "rocket_race/tap";
    return go;
}

GameObject* AdBanner(const std::string& text) {
    GameObject* go = GameObject::Create("RaceAd");
    go->transform()->SetPosition({0.0f, 7.2f, -1.0f});
    auto* t = go->AddComponent<eng::TextMesh>();
    t->text = text;
    t->fontSize = 6;
    t->anchor = eng::TextAnchor::MiddleCenter;
    t->alignment = eng::TextAlignment::Center;
    t->color = Color::white;
    t->sortingOrder = 10;
    return go;
}

// The race's final points, rising over the tower for a moment.
GameObject* FloatingScore() {
    GameObject* go = GameObject::Create("TotalScore");
    go->transform()->SetPosition({0.0f, 4.0f, -1.5f});
    auto* t = go->AddComponent<eng::TextMesh>();
    t->fontSize = 4;
    t->anchor = eng::TextAnchor::MiddleCenter;
    t->alignment = eng::TextAlignment::Center;
    t->color = kGold;
    t->sortingOrder = 11;
    go->AddComponent<TextBehavior>()->upVelocity = 0.01f;
    return go;
}

PG_TEMPLATE(kRight, [] { return Block(true); });
PG_TEMPLATE(kWrong, [] { return Block(false); });
PG_TEMPLATE(kAdRare, [] { return AdBanner("Wow! Now try the rocket!"); });
PG_TEMPLATE(kAd, [] { return AdBanner("Fly the rocket for coins!"); });
PG_TEMPLATE(kTotalScore, FloatingScore);

// The race is seen straight from the front.
void FrontCamera(Color background, float height) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 6.0f;
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    cam->transform()->SetPosition({0.0f, height, -10.0f});
}

void BuildRaceScene() {
    FrontCamera({0.2f, 0.25f, 0.4f}, 3.0f);
    GameObject* sun = GameObject::Create("Directional Light");
    sun->AddComponent<eng::Light>()->intensity = 1.0f;
    sun->transform()->SetEulerAngles({30, -20, 0});

    GameObject* audio = GameObject::Create("AudioPlayer");
    audio->AddComponent<eng::AudioSource>()->SetPlayOnAwake(false);
    GameObject::Create("TwitterShare")->AddComponent<ShareFacebook>();

    GameObject* creator = GameObject::Create(BlockManager::kObjectName);
    auto* manager = creator->AddComponent<BlockManager>();
    manager->pointsPerBlock = 1;
    manager->rightBlocks = {kRight};
    manager->wrongBlocks = {kWrong};
    manager->colors = {{0.2f, 0.25f, 0.4f}, {0.35f, 0.2f, 0.4f}, {0.15f, 0.35f, 0.3f}};
    manager->adTemplateRare = kAdRare;
    manager->adTemplate = kAd;
    // The starting tower: rows at levels 0 to 5, one gold block each.
    for (int row = 0; row <= 5; ++row) {
        const int right = eng::Random::Range(0, 3);
        for (int i = 0; i < 3; ++i) {
            GameObject* go = eng::Instantiate(i == right ? kRight : kWrong,
                                              {2.0f * i - 2.0f, static_cast<float>(row), 0.0f}, {1, 0, 0, 0},
                                              creator->transform());
            auto* b = go->GetComponent<BlockBehavior>();
            b->startY = row;
            b->isInitial = true;
        }
    }

    GameObject* canvas = placeholder::CanvasRoot("GUIManager");
    rocketui::AddClickSound(canvas);
    auto* hud = canvas->AddComponent<RaceHUD>();
    Label(canvas, "TimeCaption", "Time", {140, 30}, {-120, 375}, 18);
    hud->timeLabel = Label(canvas, "Time", "01:01", {140, 44}, {-120, 345}, 32);
    Label(canvas, "PointsCaption", "Points", {140, 30}, {120, 375}, 18);
    hud->pointsLabel = Label(canvas, "Points", "0", {140, 44}, {120, 345}, 32);
    hud->hintLabel = Label(canvas, "Hint", "Tap the gold block in the bottom row!\nA blue one ends the race.",
                           {440, 60}, {0, -300}, 20);
    rocketui::Button(canvas, "BackButton", "Back", {110, 44}, {0, 355}, kExit,
                              [] { eng::SceneManager::LoadScene("GameRocket"); });

    GameObject* over = placeholder::Panel(canvas, "GameOver", {380, 320}, {0, -40}, kPanel)->gameObject();
    Label(over, "Title", "Race over", {340, 60}, {0, 110}, 36);
    Label(over, "ScoreCaption", "Points", {150, 30}, {-80, 50}, 18);
    hud->totalScoreLabel = Label(over, "Score", "0", {150, 44}, {-80, 18}, 30);
    Label(over, "BestCaption", "Best", {150, 30}, {80, 50}, 18);
    hud->bestLabel = Label(over, "Best", "0", {150, 44}, {80, 18}, 30);
    eng::Button* again = rocketui::Button(over, "AgainButton", "Again", {150, 60}, {-85, -90}, kButton,
                                          [] { eng::SceneManager::LoadScene("GameRocketRace"); });
    eng::Button* back = rocketui::Button(over, "RocketButton", "Rocket", {150, 60}, {85, -90}, kExit,
                                         [] { eng::SceneManager::LoadScene("GameRocket"); });
    // The panel's buttons grow in, so a tap meant for the last block does not
    // restart or leave at once.
    for (eng::Button* b : {again, back}) {
        auto* grow = b->gameObject()->AddComponent<ActivateButtonAfterTime>();
        grow->initialScale = {0.2f, 0.2f, 1.0f};
        grow->finalScale = {1.0f, 1.0f, 1.0f};
        grow->timeToActivate = 0.8f;
    }
    hud->floatingScoreTemplate = kTotalScore;
    over->SetActive(false);
    hud->gameOverPanel = over;
}

// The race's title card: fades in, chimes, then opens the race.
void BuildRaceLogoScene() {
    FrontCamera({0.05f, 0.06f, 0.12f}, 0.0f);

    GameObject* logo = GameObject::Create("RaceLogo");
    auto* sprite = logo->AddComponent<eng::SpriteRenderer>();
    sprite->sprite = eng::Sprite::Placeholder("RaceLogo", {1, 1, 1, 1}, "Block race", 0.2f);
    sprite->size = {5.6f, 2.2f};
    sprite->color = {kGold.r, kGold.g, kGold.b, 0.0f};
    auto* chime = logo->AddComponent<eng::AudioSource>();
    chime->SetPlayOnAwake(false);
    chime->SetClip(eng::MissingClipTone("rocket_race_logo"));
    auto* appear = logo->AddComponent<LogoAppears>();
    appear->loadScene = "GameRocketRace";
    appear->timeToLoad = 1.0f;
}

}  // namespace

PG_SCENE("GameRocketRace", BuildRaceScene);
PG_SCENE("GameRocketRaceLogo", BuildRaceLogoScene);
