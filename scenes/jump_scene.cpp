// "GameJump": the platform jumper. Rows of sliding platforms lie ahead, one
// jump apart, alternately coming from the right and from the left; each tap
// jumps the figure one row forward. Small platforms score more (1, 2, 3
// points); coins ride on some of them; missing every platform ends the run.
//
// Placeholder art: boxes, a capsule figure and cylinder coins; the sounds are
// generated tones.
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/animation.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scenes/scenes.h"
#include "game/minigames/action/jump/pieces.h"
#include "game/minigames/action/jump/round.h"
#include "game/minigames/action/jump/services.h"
#include "game/minigames/action/jump/ui.h"
#include "scenes/action_scene_parts.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/mini_game_panels.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using placeholder::kButtonColor;
using placeholder::kExitColor;
using placeholder::kPlayColor;
using placeholder::Label;
using placeholder::RetainedButton;
using placeholder::Shape;
using placeholder::Sprite;
namespace GJ = GameJump;

// These names tie the templates registered below to the manager, which receives the names and not
// the objects. Both sides use the constants, so a path is changed in one place.
constexpr const char* kRow = "GameJump/Row";
constexpr const char* kCoin = "GameJump/Coin";
constexpr const char* kSpark = "GameJump/Spark";
// Ordered from the widest to the narrowest; the template registrations and the manager's list use
// the same indices.
constexpr const char* kPlanes[] = {"GameJump/PlaneWide", "GameJump/PlaneMiddle", "GameJump/PlaneSmall"};

constexpr Color kSky{0.40f, 0.55f, 0.85f};
constexpr Color kPanel{0.10f, 0.12f, 0.18f, 0.92f};

GameObject* BuildRow() {
    // A row starts with its spawner alone; the platforms are templates of their own.
    GameObject* row = GameObject::Create("Row");
    row->AddComponent<GJ::SpawnerController>();
    return row;
}

// A platform of `width`: the smaller, the more its landing scores.
GameObject* BuildPlane(GJ::PlaneType type, float width, Color color) {
    GameObject* plane = GameObject::Create("Plane");
    plane->tag = GJ::PlaneController::kTag;
    // The box is lowered by half its height, so the plane's origin lies on its top surface: it
    // spans y -0.5 to 0. The collider below repeats the same size and centre and must change with
    // it, or the figure would land beside what is drawn.
    placeholder::SizedBox(plane, {width, 0.5f, 2.0f}, {0, -0.25f, 0}, color);
    plane->AddComponent<eng::BoxCollider>()->size = {width, 0.5f, 2.0f};
    plane->GetComponent<eng::BoxCollider>()->center = {0, -0.25f, 0};
    auto* body = plane->AddComponent<eng::Rigidbody>();
    // A kinematic body is moved by code and isn't pushed by the figure landing on it; gravity is
    // off as well, so the platform keeps its height.
    body->isKinematic = true;
    body->useGravity = false;
    plane->AddComponent<GJ::PlaneController>()->type = type;
    return plane;
}

GameObject* BuildCoin() {
    GameObject* coin = GameObject::Create("Coin");
    placeholder::SizedBox(coin, {0.6f, 0.6f, 0.1f}, {0, 0, 0}, {1.0f, 0.82f, 0.15f});
    // It floats above the platform and reaches down to the figure that lands or jumps through.
    auto* box = coin->AddComponent<eng::BoxCollider>();
    // Much taller than the coin drawn: centred 1.1 below the coin's middle, it reaches from 2.4
    // under it to 0.2 over it.
    box->size = {1.0f, 2.6f, 1.2f};
    box->center = {0, -1.1f, 0};
    // A trigger reports the touch without blocking, so a coin can't stop or deflect a jump.
    box->isTrigger = true;
    coin->AddComponent<GJ::GoldController>();
    return coin;
}

GameObject* BuildSpark() { return placeholder::Burst("Spark", {1.0f, 0.85f, 0.3f}, 0.6f); }

PG_TEMPLATE(kRow, BuildRow);
// Width and type go together: as the platforms shrink from 3.2 to 2.4 to 1.6, the type rises from
// One to Three. Changing a width alone alters the difficulty but not the type used for scoring.
PG_TEMPLATE(kPlanes[0], [] { return BuildPlane(GJ::PlaneType::One, 3.2f, {0.35f, 0.75f, 0.45f}); });
PG_TEMPLATE(kPlanes[1], [] { return BuildPlane(GJ::PlaneType::Two, 2.4f, {0.95f, 0.70f, 0.25f}); });
PG_TEMPLATE(kPlanes[2], [] { return BuildPlane(GJ::PlaneType::Three, 1.6f, {0.90f, 0.35f, 0.40f}); });
PG_TEMPLATE(kCoin, BuildCoin);
PG_TEMPLATE(kSpark, BuildSpark);

// Makes the frame shared by the pause and game-over panels. The background is at depth 10 and the
// title at 12, over the running HUD at 5; widgets added to a card need 12 as well to show on it.
// The title sits 40 below the top edge, so at y 170 on a card 420 high.
GameObject* Card(GameObject* root, const std::string& name, const std::string& title, glm::vec2 size) {
    GameObject* panel = GameObject::Create(name, root->transform());
    Sprite(panel, "Card", size, {0, 0}, kPanel, 10);
    Label(panel, "Title", title, {size.x - 20, 50}, {0, size.y / 2 - 40}, 32, 12);
    return panel;
}

// The services outlive the scene: the copies of a later visit remove themselves.
void BuildServices() {
    GameObject::Create("ScoreManager")->AddComponent<GJ::ScoreManager>();
    GameObject::Create("CoinManager")->AddComponent<GJ::CoinManager>();
    GameObject* soundGo = GameObject::Create("SoundManager");
    // The source has to stay silent on its own, since sounds are meant to come from the clips
    // given to the sound player below.
    soundGo->AddComponent<eng::AudioSource>()->SetPlayOnAwake(false);
    auto* sound = soundGo->AddComponent<GJ::SoundManager>();
    sound->button.clip = eng::AudioClips::Load("jump/button");
    sound->hitItem.clip = eng::AudioClips::Load("jump/coin");
    sound->jump.clip = eng::AudioClips::Load("jump/jump");
    sound->gameOver.clip = eng::AudioClips::Load("jump/game_over");
    sound->tick.clip = eng::AudioClips::Load("jump/tick");
}

// Builds the manager first, then the first platform, the figure, the camera and the interface. The
// manager, the figure and the UI refer to one another, so each link is set as soon as both ends
// exist, which is why some of the manager's fields are filled further down.
void BuildJumpScene() {
    BuildServices();
    placeholder::Sun({50, 20, 0});

    GameObject* managerGo = GameObject::Create("GameManager");
    managerGo->tag = GJ::GameJumpManager::kTag;
    auto* manager = managerGo->AddComponent<GJ::GameJumpManager>();
    manager->spawner = kRow;
    manager->gold = kCoin;
    manager->planes = {kPlanes[0], kPlanes[1], kPlanes[2]};
    manager->goldFrequency = 0.3f;
    manager->reuseObjects = true;

    GameObject* start = GameObject::Create("FirstPlane");
    // Built like the moving platforms, with its top at y 0, but 3 by 3 so the figure has a broad
    // place to start from.
    placeholder::SizedBox(start, {3.0f, 0.5f, 3.0f}, {0, -0.25f, 0}, {0.85f, 0.85f, 0.9f});
    auto* startBox = start->AddComponent<eng::BoxCollider>();
    startBox->size = {3.0f, 0.5f, 3.0f};
    startBox->center = {0, -0.25f, 0};
    auto* startBody = start->AddComponent<eng::Rigidbody>();
    startBody->isKinematic = true;
    startBody->useGravity = false;
    auto* first = start->AddComponent<GJ::FirstPlaneController>();
    manager->firstPlane = start;

    GameObject* figure = GameObject::Create("Player");
    figure->tag = GJ::PlayerController::kTag;
    // The collider is 1 high and centred on the figure, so at y 0.5 its underside rests exactly on
    // the first platform's top at 0. Changing the collider's height means changing this too.
    figure->transform()->SetPosition({0, 0.5f, 0});
    Shape(figure->transform(), PrimitiveType::Capsule, "Body", {0, 0.1f, 0}, {0.6f, 0.45f, 0.6f}, {0.95f, 0.95f, 0.98f});
    Shape(figure->transform(), PrimitiveType::Sphere, "EyeL", {-0.13f, 0.35f, 0.26f}, {0.1f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f});
    Shape(figure->transform(), PrimitiveType::Sphere, "EyeR", {0.13f, 0.35f, 0.26f}, {0.1f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f});
    figure->AddComponent<eng::BoxCollider>()->size = {0.6f, 1.0f, 0.6f};
    auto* figureBody = figure->AddComponent<eng::Rigidbody>();
    // Keeps the figure upright when it lands on an edge; its position stays free, so it can still
    // jump and fall.
    figureBody->constraints = eng::RigidbodyConstraints::FreezeRotation;
    auto* clips = figure->AddComponent<eng::Animation>();
    // Otherwise the jump clip would play once as the scene opens, without a tap.
    clips->playAutomatically = false;
    clips->AddClip(eng::AnimationClip{"Jump", 0.4f, false, {eng::AnimationEvent{1.0f, "OnAnimationEnd", {}}}});
    auto* player = figure->AddComponent<GJ::PlayerController>();
    player->gameManager = manager;
    // Must equal the name of the clip added above, as the clip is found by that name.
    player->playerJump = "Jump";
    player->particle = kSpark;
    manager->playerController = player;
    // The first platform was made before the figure, so it gets its link to the player here.
    first->playerController = player;

    GameObject* cam = placeholder::MainCamera(nullptr, {0, 11.0f, -9.0f}, {0, 0, 5.0f}, kSky, 55.0f);
    auto* follow = cam->AddComponent<GJ::CameraController>();
    // The camera stays outside the figure's hierarchy and is given the figure to follow, so it
    // doesn't inherit the figure's every move.
    follow->parentPlayer = figure;
    follow->gameManager = manager;

    // --- interface --------------------------------------------------------------
    GameObject* root = placeholder::RetainedRoot("UI Root");
    // The UI component has its own object outside the root, so it stays active whichever panel is
    // hidden.
    GameObject* uiGo = GameObject::Create("UIManager");
    auto* ui = uiGo->AddComponent<GJ::UIManager>();
    ui->gameManager = manager;
    ui->parentPlayer = figure;
    manager->uiManager = ui;
    player->UIManager_ = ui;

    GameObject* main = GameObject::Create("PanelMain", root->transform());
    const placeholder::RunHud numbers = placeholder::RunHudBar(main, 5);
    // The shared HUD bar creates the three labels and the UI component keeps them, so the numbers
    // can be updated during a run.
    ui->score = numbers.score;
    ui->bestScore = numbers.best;
    ui->gold = numbers.coins;
    RetainedButton(main, "CloseButton", "End run", {120, 50}, placeholder::kRunHudButtonAt, kExitColor,
                   eng::EventDelegate(ui, "GameMainClose"), 5);
    Label(main, "Hint", "Tap to jump", {300, 30}, {0, -380}, 20, 5);
    ui->panelmain = main;

    GameObject* pause = Card(root, "PanelPause", "Platform jump", {400, 420});
    Label(pause, "Hint", "Tap to jump forward.\nLand on a platform: small ones\nscore more. Coins ride on some.",
          {380, 110}, {0, 95}, 19, 12);
    RetainedButton(pause, "PlayButton", "Play", {220, 64}, {0, -15}, kPlayColor, eng::EventDelegate(ui, "HandlePlayButton"), 12);
    // The sound player kept from an earlier visit answers, not this scene's copy.
    RetainedButton(pause, "MuteButton", "Sound on/off", {220, 50}, {0, -85}, kButtonColor, eng::EventDelegate([] {
                       if (GJ::SoundManager* sound = GJ::SoundManager::Instance.get()) sound->ToggleMute();
                   }),
                   12);
    RetainedButton(pause, "HomeButton", "Back to games", {220, 50}, {0, -150}, kExitColor, eng::EventDelegate(ui, "ExitLittleGame"), 12);
    ui->panelpause = pause;

    GameObject* over = Card(root, "PanelGameOver", "Game over", {400, 400});
    Label(over, "ScoreCaption", "score", {150, 24}, {-80, 110}, 16, 12);
    // The captions are fixed text; the UI keeps only the two number labels, which start at 0.
    ui->youscore = Label(over, "Score", "0", {150, 44}, {-80, 75}, 34, 12);
    Label(over, "CoinCaption", "coins", {150, 24}, {80, 110}, 16, 12);
    ui->youcoin = Label(over, "Coins", "0", {150, 44}, {80, 75}, 34, 12);
    RetainedButton(over, "RestartButton", "Play again", {220, 60}, {0, -20}, kPlayColor, eng::EventDelegate(ui, "GameMainRestart"), 12);
    RetainedButton(over, "HomeButton", "Back to games", {220, 56}, {0, -100}, kExitColor,
                   eng::EventDelegate(ui, "BackTOSelectGameScene"), 12);
    ui->panelgameover = over;
    // All three panels start hidden, and the UI component now holds each of them, so which one to
    // show is decided there and not in this builder.
    main->SetActive(false);
    pause->SetActive(false);
    over->SetActive(false);
}

}  // namespace

// Registers the builder under the scene's name. The function is local to this file, so opening the
// scene by that name is the way to reach it.
PG_SCENE("GameJump", BuildJumpScene);
