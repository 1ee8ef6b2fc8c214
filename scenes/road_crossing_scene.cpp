// "GameRoad": the road-crossing hopper. Lanes of grass (with trees that
// block), roads (cars that kill), rails (a waiting train with a warning
// light) lie across the world's x axis; coins and a score-doubling star are
// dropped on them; a red wall follows from behind; a golden lane ends the
// run after 60 lanes. The camera looks diagonally, so diagonal swipes, the
// arrow keys and the on-screen arrows move the hopper. The start panel
// offers the character shop, paid with the pet's coins.
//
// Placeholder art: boxes, spheres and cylinders; the sounds are generated tones.
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/animation.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/data/number_text.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "game/minigames/action/road/character_shop.h"
#include "game/minigames/action/road/rcg_block.h"
#include "game/minigames/action/road/rcg_game_controller.h"
#include "game/minigames/action/road/rcg_lane.h"
#include "game/minigames/action/road/rcg_player.h"
#include "game/minigames/action/road/scene_parts.h"
#include "scenes/action_scene_parts.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using placeholder::Shape;
namespace RC = RoadCrossing;
using RC::Types::TouchFunction;

// These names tie the templates registered below to the places that ask for them: lanes, traffic,
// drops and effects hold a name, not an object. Use the constant on both sides so the two cannot
// drift apart.
constexpr const char* kGrass = "GameRoad/Grass";
constexpr const char* kRoad = "GameRoad/Road";
constexpr const char* kRail = "GameRoad/Rail";
constexpr const char* kCar = "GameRoad/Car";
constexpr const char* kTrain = "GameRoad/Train";
constexpr const char* kCoin = "GameRoad/Coin";
constexpr const char* kStar = "GameRoad/Star";
constexpr const char* kFinish = "GameRoad/Finish";
constexpr const char* kCrash = "GameRoad/Crash";
constexpr const char* kSparkle = "GameRoad/Sparkle";

constexpr Color kSky{0.55f, 0.80f, 0.95f};
constexpr Color kGrassColor{0.45f, 0.75f, 0.35f};
constexpr Color kGrassDark{0.40f, 0.68f, 0.30f};
constexpr Color kAsphalt{0.30f, 0.30f, 0.33f};
constexpr Color kStripe{0.95f, 0.95f, 0.90f};
constexpr Color kGravel{0.55f, 0.50f, 0.45f};
constexpr Color kRailColor{0.45f, 0.35f, 0.30f};
constexpr Color kTrunk{0.50f, 0.33f, 0.20f};
constexpr Color kLeaves{0.20f, 0.55f, 0.25f};
constexpr Color kCoinColor{1.0f, 0.82f, 0.15f};
constexpr Color kWarning{1.0f, 0.15f, 0.10f};
constexpr Color kDeath{0.90f, 0.15f, 0.15f, 0.45f};
constexpr Color kGold{1.0f, 0.85f, 0.30f};

// Half the field's width along z. Cells run from -6 to 6, the edge trees stand at -7 and 7, and
// the ground, the kill walls and the red wall are all sized from this value.
constexpr float kLaneHalf = 7.0f;

// A trigger box of `size` on `go` with a block that sends `functions`.
RC::RCGBlock* Block(GameObject* go, glm::vec3 size, std::vector<TouchFunction> functions, glm::vec3 center = {}) {
    // The collider only reports touches and never pushes, so what a touch does is decided by the
    // block's functions alone. Each function gives a method name, the tag of its target and a
    // number; the tags used here are set on the hoppers and on the controller object.
    auto* box = go->AddComponent<eng::BoxCollider>();
    box->size = size;
    box->center = center;
    box->isTrigger = true;
    auto* block = go->AddComponent<RC::RCGBlock>();
    block->touchFunctions = std::move(functions);
    return block;
}

// The common base of every lane kind: one unit deep along x and 2 * 7 + 6 = 20 long along z,
// reaching past the edge trees. The ground's top lies at -0.55 + 0.05 = -0.5, the height that
// stripes and checks are laid on.
GameObject* Strip(const std::string& name, Color color) {
    GameObject* lane = GameObject::Create(name);
    Shape(lane->transform(), PrimitiveType::Cube, "Ground", {0, -0.55f, 0}, {1.0f, 0.1f, 2 * kLaneHalf + 6}, color);
    lane->AddComponent<RCGRemoveAfterDistance>()->distance = 12;
    return lane;
}

// `z` is in the lane's own space, so the tree moves and goes with its lane.
GameObject* BuildTree(eng::Transform* lane, float z) {
    GameObject* tree = GameObject::Create("Tree", lane);
    tree->transform()->SetLocalPosition({0, 0, z});
    Shape(tree->transform(), PrimitiveType::Cylinder, "Trunk", {0, -0.2f, 0}, {0.25f, 0.3f, 0.25f}, kTrunk);
    Shape(tree->transform(), PrimitiveType::Sphere, "Crown", {0, 0.45f, 0}, {0.8f, 0.9f, 0.8f}, kLeaves);
    // A tree sends the hopper back where it came from.
    Block(tree, {0.6f, 1.0f, 0.6f}, {TouchFunction{"CancelMove", "Player", 0.1f}});
    return tree;
}

// Ten of the thirteen cells can hold a tree, each with a chance of 0.18, so a lane has 1.8 inner
// trees on average. The middle cells are ruled out before the random draw and use up no number.
GameObject* BuildGrass() {
    const bool dark = eng::Random::value() > 0.5f;
    GameObject* lane = Strip("Grass", dark ? kGrassDark : kGrassColor);
    // Trees on whole cells, never on the middle three, so a way through stays open.
    for (int z = -6; z <= 6; ++z)
        if (std::abs(z) > 1 && eng::Random::value() < 0.18f) BuildTree(lane->transform(), static_cast<float>(z));
    // Trees along both edges mark the sides of the field.
    BuildTree(lane->transform(), -kLaneHalf);
    // The edge trees stand one cell beyond the loop's last one, so they never share a cell with an
    // inner tree.
    BuildTree(lane->transform(), kLaneHalf);
    return lane;
}

// The stripes are 0.02 thick and centred at -0.49, so they rest exactly on the ground's top at
// -0.5 and stay visible.
GameObject* BuildRoad() {
    GameObject* lane = Strip("Road", kAsphalt);
    for (int z = -6; z <= 6; z += 3)
        Shape(lane->transform(), PrimitiveType::Cube, "Stripe", {0.45f, -0.49f, static_cast<float>(z)}, {0.06f, 0.02f, 1.0f},
              kStripe);
    // The lane component is given the car by template name, with a low and a high value for both
    // the speed and the number of cars.
    auto* traffic = lane->AddComponent<RC::RCGLane>();
    traffic->movingObjects = {kCar};
    traffic->moveSpeed = {1.5f, 3.0f};
    traffic->movingObjectsNumber = {1, 3};
    return lane;
}

// A rail lane uses the same traffic component as a road, but with exactly one moving object. Even
// its slowest train, at 9, is three times as fast as the fastest car, at 3, which is why this lane
// has a warning light.
GameObject* BuildRail() {
    GameObject* lane = Strip("Rail", kGravel);
    for (float dx : {-0.3f, 0.3f})
        Shape(lane->transform(), PrimitiveType::Cube, "Rail", {dx, -0.45f, 0}, {0.06f, 0.08f, 2 * kLaneHalf + 6}, kRailColor);
    GameObject* light = Shape(lane->transform(), PrimitiveType::Sphere, "WarningLight", {0.55f, 0.9f, -5.5f},
                              {0.35f, 0.35f, 0.35f}, kWarning);
    // The lamp starts dark and is handed to the lane as its warning effect below. Being a child of
    // the lane, it belongs to this one rail only.
    light->SetActive(false);
    Shape(lane->transform(), PrimitiveType::Cylinder, "Pole", {0.55f, 0.2f, -5.5f}, {0.08f, 0.6f, 0.08f}, kStripe);
    auto* traffic = lane->AddComponent<RC::RCGLane>();
    traffic->movingObjects = {kTrain};
    traffic->movingObjectsNumber = {1, 1};
    traffic->moveSpeed = {9.0f, 11.0f};
    traffic->moveDelay = 4.0f;
    traffic->warningTime = 1.5f;
    traffic->warningEffect = light;
    return lane;
}

GameObject* BuildCar() {
    static const Color kColors[] = {{0.85f, 0.25f, 0.25f}, {0.25f, 0.45f, 0.85f}, {0.95f, 0.65f, 0.15f}, {0.6f, 0.3f, 0.7f}};
    // The index relies on Range leaving out its upper bound: 0 to 3 for four colours. Change the 4
    // together with the list.
    const Color body = kColors[eng::Random::Range(0, 4)];
    GameObject* car = GameObject::Create("Car");
    // The car drives along its own z axis.
    Shape(car->transform(), PrimitiveType::Cube, "Body", {0, -0.15f, 0}, {0.8f, 0.45f, 1.5f}, body);
    Shape(car->transform(), PrimitiveType::Cube, "Cabin", {0, 0.25f, -0.1f}, {0.7f, 0.35f, 0.8f}, {0.8f, 0.9f, 1.0f});
    // The box is as long and as wide as the body, so touching any side kills, not just the front.
    Block(car, {0.8f, 0.8f, 1.5f}, {TouchFunction{"Die", "Player", 0}});
    car->AddComponent<RCGRemoveAfterDistance>()->distance = 12;
    return car;
}

// The first wagon is the red head and the others trail behind it along -z, so the train must
// travel towards its own +z.
GameObject* BuildTrain() {
    GameObject* train = GameObject::Create("Train");
    for (int i = 0; i < 3; ++i)
        Shape(train->transform(), PrimitiveType::Cube, "Wagon", {0, 0.0f, -1.7f * i}, {0.9f, 0.9f, 1.6f},
              i == 0 ? Color{0.85f, 0.2f, 0.2f} : Color{0.35f, 0.35f, 0.45f});
    // The wagons are centred at 0, -1.7 and -3.4 and are 1.6 long, so the train reaches from 0.8
    // down to -4.2. That is a length of 5.0 around -1.7, which gives the box its size and offset.
    // Another wagon count or spacing needs both worked out again.
    Block(train, {0.9f, 1.0f, 5.0f}, {TouchFunction{"Die", "Player", 0}}, {0, 0, -1.7f});
    train->AddComponent<RCGRemoveAfterDistance>()->distance = 12;
    return train;
}

// The cylinder is turned a quarter about x so that the coin stands on its edge. Only the face is
// turned; the trigger box on the parent stays upright.
GameObject* BuildCoin() {
    GameObject* coin = GameObject::Create("Coin");
    Shape(coin->transform(), PrimitiveType::Cylinder, "Face", {0, 0, 0}, {0.45f, 0.05f, 0.45f}, kCoinColor)
        ->transform()
        ->SetLocalEulerAngles({90, 0, 0});
    auto* block = Block(coin, {0.5f, 0.8f, 0.5f}, {TouchFunction{"AddCoin", "Player", 1}});
    // One touch uses the coin up, so it cannot be counted twice.
    block->removeAfterTouches = 1;
    block->deathEffect = kSparkle;
    block->soundHit = eng::AudioClips::Load("road/coin");
    coin->AddComponent<RCGRemoveAfterDistance>()->distance = 12;
    return coin;
}

GameObject* BuildStar() {
    GameObject* star = GameObject::Create("Star");
    Shape(star->transform(), PrimitiveType::Sphere, "Star", {0, 0.1f, 0}, {0.5f, 0.5f, 0.5f}, {0.6f, 0.9f, 1.0f});
    Shape(star->transform(), PrimitiveType::Cube, "Ring", {0, 0.1f, 0}, {0.7f, 0.1f, 0.7f}, kGold);
    // The star calls the controller, not the hopper. Its number 0 matches the place of the only
    // power-up the scene registers, the doubled score; putting another one in front of it would
    // change what the star gives.
    auto* block = Block(star, {0.5f, 0.8f, 0.5f}, {TouchFunction{"ActivatePowerup", "GameController", 0}});
    block->removeAfterTouches = 1;
    block->deathEffect = kSparkle;
    star->AddComponent<RCGRemoveAfterDistance>()->distance = 12;
    return star;
}

// The trigger sits on the lane itself and spans 14 units, from edge to edge, so the run is won at
// whichever cell the hopper enters.
GameObject* BuildFinish() {
    GameObject* lane = Strip("Finish", kGold);
    for (int z = -6; z <= 6; z += 2)
        Shape(lane->transform(), PrimitiveType::Cube, "Check", {0, -0.49f, static_cast<float>(z)}, {1.0f, 0.02f, 1.0f},
              {0.15f, 0.15f, 0.15f});
    Block(lane, {1.0f, 1.0f, 2 * kLaneHalf}, {TouchFunction{"Victory", "GameController", 0.5f}});
    return lane;
}

// The burst and its removal are given the same 1.0. Change them together, or the effect is cut
// short or its object outlives it.
GameObject* BuildCrash() {
    GameObject* go = placeholder::Burst("Crash", {0.95f, 0.95f, 0.95f}, 1.0f);
    go->AddComponent<RC::RCGRemoveAfter>()->removeAfter = 1.0f;
    return go;
}

GameObject* BuildSparkle() {
    GameObject* go = placeholder::Burst("Sparkle", kCoinColor, 0.6f);
    go->AddComponent<RC::RCGRemoveAfter>()->removeAfter = 0.6f;
    return go;
}

// Registration binds each name to its builder, and the scene and the lanes can then create the
// objects by name alone.
PG_TEMPLATE(kGrass, BuildGrass);
PG_TEMPLATE(kRoad, BuildRoad);
PG_TEMPLATE(kRail, BuildRail);
PG_TEMPLATE(kCar, BuildCar);
PG_TEMPLATE(kTrain, BuildTrain);
PG_TEMPLATE(kCoin, BuildCoin);
PG_TEMPLATE(kStar, BuildStar);
PG_TEMPLATE(kFinish, BuildFinish);
PG_TEMPLATE(kCrash, BuildCrash);
PG_TEMPLATE(kSparkle, BuildSparkle);

// One row describes a character for both of its uses: the colours shape the hopper, and the cost,
// key and lock state fill its shop entry.
struct Character {
    const char* name;
    Color body, detail;
    int cost;
    // Passed to the shop as the item's saved-settings name, so renaming a key separates the
    // character from what was stored under the old one.
    const char* unlockKey;
    // 1 for the free first character, 0 for those that have to be bought.
    int lockState;
};
// The order matters: hoppers and shop items are both added in this order, so one index means the
// same character in both lists. The first row also shapes the respawn figure. The shop loop counts
// to 3 by itself, so a new row needs that number changed too.
constexpr Character kCharacters[] = {
    {"Chick", {1.0f, 0.88f, 0.25f}, {1.0f, 0.55f, 0.15f}, 0, "ChickUnlock", 1},
    {"Frog", {0.35f, 0.80f, 0.35f}, {0.95f, 0.95f, 0.95f}, 100, "FroggyUnlock", 0},
    {"Robot", {0.70f, 0.72f, 0.78f}, {0.25f, 0.65f, 0.95f}, 300, "RobotUnlock", 0},
};

// A hopper: its front (beak, eyes) on its local +x, which the hops turn.
GameObject* BuildHopper(const Character& c, const std::string& tag, eng::Color tint) {
    GameObject* go = GameObject::Create(c.name);
    go->tag = tag;
    // Plain white stands for no tint and keeps the character's own colour. The respawn figure's
    // white has an alpha of 0.5, so it differs from Color::white and is used as the tint. Beak and
    // eyes keep their colours either way.
    const Color body = tint == Color::white ? c.body : tint;
    Shape(go->transform(), PrimitiveType::Cube, "Body", {0, -0.15f, 0}, {0.6f, 0.6f, 0.6f}, body);
    Shape(go->transform(), PrimitiveType::Cube, "Head", {0.1f, 0.3f, 0}, {0.45f, 0.35f, 0.45f}, body);
    Shape(go->transform(), PrimitiveType::Cube, "Beak", {0.4f, 0.25f, 0}, {0.2f, 0.12f, 0.2f}, c.detail);
    Shape(go->transform(), PrimitiveType::Sphere, "EyeL", {0.3f, 0.38f, 0.14f}, {0.1f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f});
    Shape(go->transform(), PrimitiveType::Sphere, "EyeR", {0.3f, 0.38f, -0.14f}, {0.1f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f});
    auto* clips = go->AddComponent<eng::Animation>();
    clips->playAutomatically = false;
    // The clips carry no curves, only a name, a length of 0.35 and no looping. The names must
    // match those given to the player component below.
    for (const char* clip : {"Hop", "Coin", "Spawn", "Victory"}) clips->AddClip(eng::AnimationClip{clip, 0.35f, false, {}});
    auto* player = go->AddComponent<RC::RCGPlayer>();
    player->animationMove = "Hop";
    player->animationCoin = "Coin";
    player->animationSpawn = "Spawn";
    player->animationVictory = "Victory";
    player->speed = 4.0f;
    player->deathEffect = {kCrash};
    player->soundMove = {eng::AudioClips::Load("road/hop")};
    player->soundCoin = {eng::AudioClips::Load("road/coin")};
    return go;
}

// Kill walls on both sides of the field, kept level with the hopper.
GameObject* BuildMoveLimits() {
    GameObject* limits = GameObject::Create("MoveLimits");
    // The walls are centred at -7.8 and 7.8 and 0.4 thick, so their inner faces are at 7.6. A
    // hopper on cell 7 reaches 7.25 with its 0.5 wide box and stays clear; one cell further it
    // touches the wall and dies.
    for (float z : {-kLaneHalf - 0.8f, kLaneHalf + 0.8f}) {
        GameObject* wall = GameObject::Create("Edge", limits->transform());
        wall->transform()->SetLocalPosition({0, 0, z});
        // Only 3 units long along x, so the walls cover the hopper's surroundings and have to
        // travel with it.
        Block(wall, {3.0f, 2.0f, 0.4f}, {TouchFunction{"Die", "Player", 0}});
    }
    return limits;
}

// Sets up the whole run: camera and light, the controller with its rules, the start ground, the
// hoppers, the red wall and then the interface. The controller comes early because later steps
// fill in its fields and the buttons call it.
void BuildRoadScene() {
    GameObject* holder = GameObject::Create("CameraHolder");
    // Looking diagonally: forward (+x) goes up and right on the screen, left (+z) up and left.
    placeholder::MainCamera(holder->transform(), {-5.5f, 9.0f, -5.5f}, {2.5f, 0.0f, 2.5f}, kSky, 45.0f);
    placeholder::Sun({55, 20, 0});

    GameObject* controllerGo = GameObject::Create("GameController");
    // The star and the finish lane address the controller by this tag.
    controllerGo->tag = "GameController";
    auto* music = controllerGo->AddComponent<eng::AudioSource>();
    music->SetClip(eng::AudioClips::Load("road/music"));
    music->SetLoop(true);
    auto* game = controllerGo->AddComponent<RC::RCGGameController>();
    // The button callbacks keep this handle and test it before each call, so a click without a
    // living controller does nothing.
    const eng::Ptr<RC::RCGGameController> gm = game;
    controllerGo->AddComponent<RC::RCGLoadLevel>();
    // The controller gets the holder, not the camera, so the camera's offset and tilt inside the
    // holder stay as they are when the holder moves.
    game->cameraObject = holder;
    game->mainMenuLevelName = "Games";
    game->lives = 3;
    game->swipeControls = true;
    game->swipeDistance = 25;
    // The wall's speed starts at 0.25 and grows in steps of 0.05 up to 1.0, so the limit is
    // reached after (1.0 - 0.25) / 0.05 = 15 steps.
    game->deathLineSpeed = 0.25f;
    game->deathLineSpeedIncrease = 0.05f;
    game->deathLineSpeedMax = 1.0f;
    game->lanes = {{kGrass, 3, 1, 0.35f}, {kRoad, 4, 1, 0.5f}, {kRail, 1, 1, 0.2f}};
    game->objectDrops = {{kCoin, 4}, {kStar, 1}};
    game->victoryLane = kFinish;
    game->lanesToVictory = 60;
    game->soundLevelUp = eng::AudioClips::Load("road/level_up");
    game->soundGameOver = eng::AudioClips::Load("road/game_over");
    game->soundVictory = eng::AudioClips::Load("road/victory");

    // Safe ground behind the start.
    for (int x = -6; x <= 0; ++x) {
        GameObject* start = eng::Instantiate(kGrass, {static_cast<float>(x), 0, 0});
        // Creating a template can yield null, hence the test. The start strips get a longer
        // removal distance than the usual 12, as they already lie up to 6 units behind the start.
        if (start) start->GetComponent<RCGRemoveAfterDistance>()->distance = 14;
    }

    GameObject* limits = BuildMoveLimits();
    for (const Character& c : kCharacters) {
        GameObject* hopper = BuildHopper(c, "Player", Color::white);
        // The hopper carries the rigidbody, while the things it meets have only trigger boxes.
        // Kinematic and without gravity, it is moved by its script and neither falls nor gets
        // pushed.
        auto* body = hopper->AddComponent<eng::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        // Narrower than a cell, so neighbouring lanes do not touch it: a car reaches 0.4 to the
        // side and the hopper 0.25, which leaves 0.35 between two lanes one unit apart.
        hopper->AddComponent<eng::BoxCollider>()->size = {0.5f, 0.8f, 0.5f};
        // All hoppers share the one pair of side walls.
        hopper->GetComponent<RC::RCGPlayer>()->moveLimits = limits;
        game->playerObjects.emplace_back(hopper);
    }
    // The respawn figure has the first character's shape whichever one is played. It gets no
    // collider, rigidbody or side walls and is not tagged as the player, so touch functions aimed
    // at "Player" do not address it.
    GameObject* ghost = BuildHopper(kCharacters[0], "Untagged", {1.0f, 1.0f, 1.0f, 0.5f});
    ghost->name = "Respawn";
    ghost->GetComponent<RC::RCGPlayer>()->isInvulnerable = true;
    game->respawnObject = ghost;

    // The line's target runs at the camera; its wall stands 2.5 behind, so a
    // hopper that keeps moving stays clear of it.
    GameObject* wall = GameObject::Create("DeathLine");
    wall->transform()->SetPosition({-4.0f, 0, 0});
    Shape(wall->transform(), PrimitiveType::Cube, "Wall", {-2.5f, 0.5f, 0}, {0.3f, 2.0f, 2 * kLaneHalf + 4}, kDeath);
    // The trigger has the same -2.5 offset as the visible wall, so the hopper dies where it sees
    // red. At 18 units long it reaches 9 to each side, past the side walls at 7.8, and leaves no
    // way round.
    Block(wall, {0.6f, 2.0f, 2 * kLaneHalf + 4}, {TouchFunction{"Die", "Player", 0}}, {-2.5f, 0, 0});
    game->deathLineObject = wall;

    // --- interface -------------------------------------------------------------
    GameObject* canvas = placeholder::CanvasRoot("Canvas");
    GameObject* hud = placeholder::Panel(canvas, "GameCanvas", {480, 860}, {0, 0}, placeholder::kClearColor)->gameObject();
    // This panel covers the play field, so it must let touches through to the swipe control.
    hud->GetComponent<eng::Image>()->raycastTarget = false;
    game->gameCanvas = hud;
    game->scoreText = placeholder::CanvasLabel(hud, "Score", "0", {200, 60}, {0, 370}, 44)->gameObject();
    game->livesText = placeholder::CanvasLabel(hud, "Lives", "3", {120, 40}, {-170, 380}, 26)->gameObject();
    placeholder::CanvasLabel(hud, "LivesCaption", "lives", {120, 30}, {-170, 352}, 18);
    placeholder::CanvasButton(hud, "PauseButton", "Pause", {110, 50}, {175, 375}, placeholder::kButtonColor, [gm] {
        if (gm) gm->Pause();
    });
    GameObject* icon = placeholder::Panel(hud, "DoubleScore", {110, 40}, {0, 320}, {0.2f, 0.4f, 0.7f, 0.8f})->gameObject();
    eng::Image* fill = placeholder::Panel(icon, "FillAmount", {110, 8}, {0, -16}, kGold);
    // A filled image can show just part of its width, which lets the bar stand for the time left.
    fill->type = eng::Image::Type::Filled;
    placeholder::Caption(icon, "Score x2", 18);
    RC::Types::Powerup doubleScore;
    doubleScore.icon = icon;
    // The doubled score takes index 0, the number the star sends.
    game->powerups = {doubleScore};
    // On-screen arrows; swipes and the arrow keys move too.
    GameObject* pad = placeholder::Panel(hud, "MoveButtons", {240, 170}, {140, -320}, placeholder::kClearColor)->gameObject();
    // The arrows are laid out as the tilted camera shows the field: forward at the upper right,
    // left at the upper left. The buttons are 66 wide with centres 70 apart, so 4 units stay free
    // between neighbours.
    const struct {
        const char* label;
        const char* move;
        glm::vec2 pos;
    } kArrows[] = {{"Fwd", "forward", {35, 45}}, {"Left", "left", {-35, 45}}, {"Right", "right", {35, -40}},
                   {"Back", "backward", {-35, -40}}};
    for (const auto& a : kArrows) {
        // Copied into a string that the callback captures by value, as the callback outlives this
        // loop and the local array.
        const std::string move = a.move;
        placeholder::CanvasButton(pad, std::string("Move") + a.label, a.label, {66, 66}, a.pos, {0.2f, 0.2f, 0.25f, 0.7f},
                                  [gm, move] {
                                      if (gm) gm->MovePlayer(move);
                                  });
    }

    // The start (pause) panel; the start prompt keeps clear of the Play button.
    GameObject* start = placeholder::TitledPanel(canvas, "PauseCanvas", "Road crossing", {400, 580}, {0, 20});
    placeholder::CanvasLabel(start, "Hint", "Hop across, mind the cars\nand the red wall behind!\nSwipe diagonally or use the arrows.",
                             {380, 110}, {0, 160}, 18);
    GameObject* prompt = placeholder::CanvasLabel(start, "StartPrompt", "TAP TO START", {300, 40}, {0, 80}, 24)->gameObject();
    prompt->AddComponent<RC::RCGTextByPlatform>();
    eng::Button* play = placeholder::CanvasButton(start, "PlayButton", "Play", {220, 64}, {0, -10}, placeholder::kPlayColor,
                                                  [gm] {
                                                      if (gm) gm->Unpause();
                                                  });
    start->AddComponent<RC::RCGSelectButton>()->selectedButton = play->gameObject();
    GameObject* shopPanel = placeholder::TitledPanel(canvas, "ShopCanvas", "Characters", {440, 560});
    // Fully opaque, because the shop opens on top of the start panel and would otherwise let it
    // show through.
    shopPanel->GetComponent<eng::Image>()->color = {0.10f, 0.12f, 0.18f, 1.0f};
    placeholder::CanvasButton(start, "ShopButton", "Characters", {220, 56}, {0, -85}, placeholder::kButtonColor,
                              [shop = eng::Ptr<GameObject>(shopPanel)] {
                                  if (shop) shop->SetActive(true);
                              });
    auto* toggle = placeholder::CanvasButton(start, "SoundButton", "Music on/off", {220, 50}, {0, -150},
                                             placeholder::kButtonColor, {});
    auto* sound = toggle->gameObject()->AddComponent<RC::RCGToggleSound>();
    sound->soundObject = controllerGo;
    // Added after the button is made, since the listener needs the toggle component that sits on
    // that same button.
    toggle->onClick.AddListener([s = eng::Ptr<RC::RCGToggleSound>(sound)] {
        if (s) s->ToggleSound();
    });
    const eng::Ptr<RC::RCGLoadLevel> loader = controllerGo->GetComponent<RC::RCGLoadLevel>();
    placeholder::CanvasButton(start, "HomeButton", "Back to games", {220, 50}, {0, -215}, placeholder::kExitColor,
                              [loader] {
                                  if (loader) loader->LoadLevel("Games");
                              });
    // The panel that opens the game is also its pause panel, so Play both starts and resumes.
    game->pauseCanvas = start;

    // The character shop; a new choice plays from the next start of the scene.
    auto* shop = shopPanel->AddComponent<RC::RCGShop>();
    shop->coinsText = placeholder::CanvasLabel(shopPanel, "Coins", "0", {300, 40}, {0, 200}, 26)->gameObject();
    placeholder::CanvasLabel(shopPanel, "CoinsCaption", "your coins", {300, 24}, {0, 172}, 16);
    const eng::Ptr<RC::RCGShop> shopPtr = shop;
    for (int i = 0; i < 3; ++i) {
        const Character& c = kCharacters[i];
        // The buttons are 120 wide and centred at -135, 0 and 135, with gaps of 15; the row takes
        // 390 of the panel's 440 units.
        eng::Button* button = placeholder::CanvasButton(shopPanel, std::string("Item") + c.name, "", {120, 170},
                                                        {-135.0f + 135.0f * i, 40}, Color::white, [shopPtr, i] {
                                                            if (shopPtr) shopPtr->BuyItem(i);
                                                        });
        GameObject* face = button->gameObject();
        // The swatch lies over the button, so it must not catch the tap meant for it.
        placeholder::Panel(face, "Swatch", {70, 70}, {0, 30}, c.body)->raycastTarget = false;
        placeholder::CanvasLabel(face, "Name", c.name, {110, 30}, {0, -25}, 20)->color = {0.1f, 0.1f, 0.1f, 1};
        placeholder::CanvasLabel(face, "TextPrice", eng::IntText(c.cost), {110, 30}, {0, -60}, 20)->color = {0.6f, 0.3f, 0.0f, 1};
        RC::Types::ShopItem item;
        item.itemButton = face;
        item.costToUnlock = c.cost;
        item.playerPrefsName = c.unlockKey;
        item.lockState = c.lockState;
        // Items are added in loop order, so the index passed to BuyItem by each button is its
        // item's place in this list.
        shop->shopItems.push_back(item);
    }
    placeholder::CanvasLabel(shopPanel, "Help", "Tap a locked one to buy it,\nan unlocked one to choose it.", {400, 60},
                             {0, -110}, 18);
    placeholder::CanvasButton(shopPanel, "DoneButton", "Done", {200, 60}, {0, -210}, placeholder::kPlayColor, [loader] {
        if (loader) loader->RestartLevel();
    });
    // Hidden only once it is fully built; the button on the start panel shows it again.
    shopPanel->SetActive(false);

    // Game over and victory.
    auto endPanel = [&](const std::string& name, const std::string& title) {
        // Both end panels share this layout. The builder uses the canvas by reference and runs
        // only inside this function, while the buttons copy the controller handle, because their
        // callbacks live on.
        GameObject* panel = placeholder::TitledPanel(canvas, name, title, {400, 430});
        placeholder::CanvasLabel(panel, "TextScore", "SCORE 0", {360, 44}, {0, 110}, 30);
        placeholder::CanvasLabel(panel, "TextHighScore", "HIGH SCORE 0", {360, 40}, {0, 60}, 24);
        placeholder::CanvasLabel(panel, "TextCoin", "Coin 0", {360, 40}, {0, 15}, 24);
        placeholder::CanvasButton(panel, "RestartButton", "Play again", {220, 60}, {0, -65}, placeholder::kPlayColor, [gm] {
            if (gm) gm->Restart();
        });
        placeholder::CanvasButton(panel, "HomeButton", "Back to games", {220, 56}, {0, -140}, placeholder::kExitColor,
                                  [gm] {
                                      if (gm) gm->MainMenu();
                                  });
        return panel;
    };
    game->gameOverCanvas = endPanel("GameOverCanvas", "Game over");
    game->victoryCanvas = endPanel("VictoryCanvas", "You made it!");
}

}  // namespace

PG_SCENE("GameRoad", BuildRoadScene);
