// "GameZigzag": the zigzag runner. A van drives on its own along a road of
// 2 x 2 tiles that turns between +z and +x; every tap on the screen turns it
// to the other heading, and it crashes into the kerb walls when it misses a
// turn. Gems on the road score 100, every score event is a coin, the game
// speeds up every 500 points, and a crash offers a continue by video. The
// coins are paid on leaving or restarting.
//
// Placeholder art: boxes, cylinders and spheres; the ground is a scrolling
// checker; the sounds are generated tones.
#include <array>
#include <functional>
#include <iterator>
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/animation.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/texture2d.h"
#include "engine/ui/ui_button.h"
#include "game/minigames/action/zigzag/zir_game_controller.h"
#include "game/minigames/action/zigzag/zir_parts.h"
#include "game/minigames/action/zigzag/zir_player.h"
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
namespace ZZ = Zigzag;

// The names under which the builders below are registered. The controller, the gem and the van are
// given these names, not objects, so one constant serves both sides.
constexpr const char* kStraight = "GameZigzag/Straight";
constexpr const char* kTurn = "GameZigzag/Turn";
constexpr const char* kGem = "GameZigzag/Gem";
constexpr const char* kNothing = "GameZigzag/Nothing";
constexpr const char* kTree = "GameZigzag/Tree";
constexpr const char* kRock = "GameZigzag/Rock";
constexpr const char* kCrash = "GameZigzag/Crash";
constexpr const char* kSparkle = "GameZigzag/Sparkle";

constexpr Color kSky{0.60f, 0.82f, 0.98f};
constexpr Color kRoad{0.85f, 0.78f, 0.62f};
constexpr Color kKerb{0.90f, 0.35f, 0.30f};
constexpr Color kGemColor{0.35f, 0.85f, 1.0f};
// Used for the van on the road and for the first swatch in the shop, which keeps the two alike.
constexpr Color kVan{0.95f, 0.55f, 0.20f};
constexpr Color kPanel{0.10f, 0.12f, 0.18f, 0.92f};

// An invisible kerb: touching it ends the run.
void Kerb(eng::Transform* parent, glm::vec3 at, glm::vec3 size) {
    GameObject* kerb = GameObject::Create("Kerb", parent);
    kerb->transform()->SetLocalPosition(at);
    auto* box = kerb->AddComponent<eng::BoxCollider>();
    box->size = size;
    // A trigger reports the touch without pushing the van back. On a straight tile the kerb's
    // inner face is 1.0 from the middle and the van's box is 0.225 to each side, so the touch
    // comes once the van's centre is 0.775 off the middle line.
    box->isTrigger = true;
    auto* block = kerb->AddComponent<ZZ::ZIRBlock>();
    // "Player" is also the tag BuildVan gives the van; the two have to stay the same word.
    block->touchFunctions = {ZZ::Types::TouchFunction{"Die", "Player", 0}};
    // A low red edge shows where it is.
    Shape(kerb->transform(), PrimitiveType::Cube, "Edge", {0, -0.35f, 0}, {size.x, 0.1f, size.z}, kKerb);
}

// Everything on the road leaves once it is well behind: the road only ever
// runs towards +x and +z.
void LeavesBehind(GameObject* go) { go->AddComponent<ZZ::ZIRRemoveAfterDistance>(); }

// The common base of both road tiles. The slab is 0.2 thick with its centre at -0.1, so the road
// surface lies at y 0, the height that the kerbs, gems and van are measured from.
GameObject* Tile(const std::string& name) {
    GameObject* tile = GameObject::Create(name);
    LeavesBehind(tile);
    Shape(tile->transform(), PrimitiveType::Cube, "Top", {0, -0.1f, 0}, {2.0f, 0.2f, 2.0f}, kRoad);
    return tile;
}

// Straight: kerbs on both sides (its local x).
GameObject* BuildStraight() {
    GameObject* tile = Tile("Straight");
    // The kerb covers x 1.0 to 1.4 on each side, starting exactly at the edge of the 2 wide tile.
    // Being as long as the tile, the kerbs of tiles in a row join without gaps.
    Kerb(tile->transform(), {-1.2f, 0.4f, 0}, {0.4f, 0.8f, 2.0f});
    Kerb(tile->transform(), {1.2f, 0.4f, 0}, {0.4f, 0.8f, 2.0f});
    return tile;
}

// Turn: entered from local -z, left to local +x; kerbs ahead and on the left.
GameObject* BuildTurn() {
    GameObject* tile = Tile("Turn");
    // Both kerbs are 2.8 long, not 2, so that they overlap in the outer corner and leave no slit
    // there. The one ahead covers z 1.0 to 1.4, in line with the left kerb of a straight tile that
    // leads on towards local +x.
    Kerb(tile->transform(), {0, 0.4f, 1.2f}, {2.8f, 0.8f, 0.4f});
    Kerb(tile->transform(), {-1.2f, 0.4f, 0}, {0.4f, 0.8f, 2.8f});
    return tile;
}

GameObject* BuildGem() {
    GameObject* gem = GameObject::Create("Gem");
    Shape(gem->transform(), PrimitiveType::Cube, "Stone", {0, 0.35f, 0}, {0.3f, 0.3f, 0.3f}, kGemColor)
        ->transform()
        ->SetLocalEulerAngles({45, 45, 0});
    auto* box = gem->AddComponent<eng::BoxCollider>();
    // Wider than the stone, to make picking it up easier: half of 0.5 plus the van's 0.225 lets
    // the van take it while passing up to 0.475 beside it. In height the box covers -0.05 to 0.75,
    // which takes in the van's 0.05 to 0.55.
    box->size = {0.5f, 0.8f, 0.5f};
    box->center = {0, 0.35f, 0};
    // A trigger, so the van drives through the gem and is not stopped by it.
    box->isTrigger = true;
    auto* block = gem->AddComponent<ZZ::ZIRBlock>();  // the default: "ChangeScore" 100 to the controller
    // One touch uses the gem up, so it cannot score twice.
    block->removeAfterTouches = 1;
    block->deathEffect = kSparkle;
    block->soundHit = eng::AudioClips::Load("zigzag/gem");
    LeavesBehind(gem);
    return gem;
}

// A drop is chosen by template name, so "no item" needs a template as well. Even this empty object
// gets the distance removal, or empties would pile up along the road.
GameObject* BuildNothing() {
    GameObject* none = GameObject::Create("NoItem");
    LeavesBehind(none);
    return none;
}

GameObject* BuildTree() {
    GameObject* tree = GameObject::Create("Tree");
    Shape(tree->transform(), PrimitiveType::Cylinder, "Trunk", {0, 0.2f, 0}, {0.25f, 0.4f, 0.25f}, {0.5f, 0.33f, 0.2f});
    Shape(tree->transform(), PrimitiveType::Sphere, "Crown", {0, 1.0f, 0}, {1.0f, 1.2f, 1.0f}, {0.2f, 0.6f, 0.3f});
    auto* r = tree->AddComponent<ZZ::ZIRRandomizeTransform>();
    // No turn about x or z, so a tree stays upright; the turn about y keeps the component's
    // default range.
    r->rotationRangeX = r->rotationRangeZ = {0, 0};
    r->scaleRangeX = {0.8f, 1.3f};
    LeavesBehind(tree);
    return tree;
}

GameObject* BuildRock() {
    GameObject* rock = GameObject::Create("Rock");
    Shape(rock->transform(), PrimitiveType::Sphere, "Stone", {0, 0.1f, 0}, {0.8f, 0.5f, 0.7f}, {0.55f, 0.55f, 0.6f});
    // Only the turn about x is ruled out here; the other ranges stay at the component's defaults.
    rock->AddComponent<ZZ::ZIRRandomizeTransform>()->rotationRangeX = {0, 0};
    LeavesBehind(rock);
    return rock;
}

GameObject* BuildCrash() {
    GameObject* go = placeholder::Burst("Crash", {1.0f, 0.6f, 0.2f}, 1.2f);
    // The tag comes from the controller's own constant, so the controller can tell crash effects
    // from other objects and the two cannot drift apart.
    go->tag = ZIRGameController::kCrashTag;
    go->AddComponent<ZZ::ZIRRemoveAfterTime>()->removeAfter = 3.0f;
    return go;
}

GameObject* BuildSparkle() {
    GameObject* go = placeholder::Burst("Sparkle", kGemColor, 0.6f);
    go->AddComponent<ZZ::ZIRRemoveAfterTime>()->removeAfter = 0.6f;
    return go;
}

// Ties each name to its builder. BuildZigzagScene already instantiates kStraight by name, so a new
// kind of tile or item needs a constant, a builder and a line here before its name can be used.
PG_TEMPLATE(kStraight, BuildStraight);
PG_TEMPLATE(kTurn, BuildTurn);
PG_TEMPLATE(kGem, BuildGem);
PG_TEMPLATE(kNothing, BuildNothing);
PG_TEMPLATE(kTree, BuildTree);
PG_TEMPLATE(kRock, BuildRock);
PG_TEMPLATE(kCrash, BuildCrash);
PG_TEMPLATE(kSparkle, BuildSparkle);

GameObject* BuildVan() {
    GameObject* van = GameObject::Create("Van");
    van->tag = "Player";
    // At this height the collider, 0.5 tall, covers y 0.05 to 0.55: clear of the road surface at 0
    // but well inside the height of the kerbs.
    van->transform()->SetPosition({0, 0.3f, 0});
    Shape(van->transform(), PrimitiveType::Cube, "Body", {0, 0.1f, 0}, {0.55f, 0.45f, 0.9f}, kVan);
    // Sits at the +z end, which makes +z the front of the van. The first stretch of road runs that
    // way too.
    Shape(van->transform(), PrimitiveType::Cube, "Windscreen", {0, 0.22f, 0.4f}, {0.45f, 0.2f, 0.12f}, {0.7f, 0.85f, 1.0f});
    // Four wheels from the two sides and the two ends. A cylinder stands upright by itself, so
    // each is tipped 90 degrees about z to put its axle across the van.
    for (float x : {-0.28f, 0.28f})
        for (float z : {-0.3f, 0.3f})
            Shape(van->transform(), PrimitiveType::Cylinder, "Wheel", {x, -0.15f, z}, {0.2f, 0.05f, 0.2f}, {0.1f, 0.1f, 0.1f})
                ->transform()
                ->SetLocalEulerAngles({0, 0, 90});
    auto* body = van->AddComponent<eng::Rigidbody>();
    // The driver component moves the van, so forces and gravity must not act on it as well.
    body->isKinematic = true;
    body->useGravity = false;
    van->AddComponent<eng::BoxCollider>()->size = {0.45f, 0.5f, 0.8f};
    auto* driver = van->AddComponent<ZZ::ZIRPlayer>();
    driver->speed = 3.0f;
    driver->deathEffect = kCrash;
    driver->soundTurn = {eng::AudioClips::Load("zigzag/turn")};
    return van;
}

// An 8 by 8 picture with four bytes to the pixel, holding two by two squares. Two squares each way
// let it repeat without a seam: the light square at one edge meets a dark one at the next.
std::shared_ptr<eng::Texture2D> Checker() {
    constexpr int n = 8;
    std::array<std::uint8_t, n * n * 4> px{};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Whole division groups the pixels in fours. Pixel (5, 1) gives 1 + 0 = 1, which is
            // odd and so dark; pixel (5, 6) gives 1 + 1 = 2 and is light.
            const bool light = ((x / 4) + (y / 4)) % 2 == 0;
            std::uint8_t* p = &px[std::size_t((y * n + x) * 4)];
            p[0] = light ? 110 : 95;
            p[1] = light ? 185 : 165;
            p[2] = light ? 95 : 80;
            p[3] = 255;
        }
    return eng::Texture2D::Create(n, n, px);
}

// A panel of the retained-mode interface: a dark card with a title.
GameObject* Card(GameObject* root, const std::string& name, const std::string& title, glm::vec2 size, int depth) {
    GameObject* panel = GameObject::Create(name, root->transform());
    // Covers the whole 480 by 1000 screen and takes presses, so that a tap beside the card does
    // not reach the tap area or a lower panel. A card uses three depths from `depth` up, and its
    // contents go at depth + 2 or higher; panels are spaced 10 apart to leave room for that.
    Sprite(panel, "Blocker", {480, 1000}, {0, 0}, {0, 0, 0, 0.35f}, depth)->raycastTarget = true;
    Sprite(panel, "Card", size, {0, 0}, kPanel, depth + 1);
    // The title is centred 40 below the card's upper edge: on a card 500 high that is y 210.
    Label(panel, "Title", title, {size.x - 20, 50}, {0, size.y / 2 - 40}, 32, depth + 2);
    return panel;
}

struct Van {
    const char* name;
    Color body;
    int cost;
    // Handed to the shop as the name of the saved entry, so each van needs a key of its own.
    const char* unlockKey;
    int lockState;
};
// The first van is free and starts unlocked, so there is one to drive from the beginning. The
// second costs exactly the 10000 that the shop starts with.
constexpr Van kVans[] = {
    {"Orange van", kVan, 0, "Van0Unlock", 1},
    {"Blue van", {0.25f, 0.50f, 0.90f}, 10000, "Van1Unlock", 0},
};

// The van shop, paid with this game's own money; `clicked` plays the click.
GameObject* BuildShop(GameObject* root, const std::function<void()>& clicked) {
    // The highest of the panel depths, because the shop opens over the start panel at 10.
    constexpr int kDepth = 50;
    constexpr Color kDark{0.1f, 0.1f, 0.1f, 1.0f};
    GameObject* panel = Card(root, "ShopCanvas", "Vans", {440, 560}, kDepth);
    // Opaque: the start panel stays open beneath it.
    panel->transform()->Find("Card")->gameObject()->GetComponent<eng::UISprite>()->color.a = 1.0f;
    auto* shop = panel->AddComponent<ZZ::ZIRShop>();
    shop->moneyLeft = 10000;  // a starting purse: nothing else in the game pays into it
    shop->coinsText = Label(panel, "Money", "0", {300, 40}, {0, 185}, 26, kDepth + 2)->gameObject();
    Label(panel, "MoneyCaption", "your money", {300, 24}, {0, 157}, 16, kDepth + 2);
    // The button handlers outlive this function, so they hold a checked pointer and do nothing
    // once the shop is gone.
    const eng::Ptr<ZZ::ZIRShop> shopPtr = shop;
    // The index caught by each button is the one passed to BuyItem, so items must be pushed in
    // this same order. The centres are at x -90 and 90; a third van would land at 270, outside a
    // card that reaches only to 220, and would need a new layout.
    for (int i = 0; i < static_cast<int>(std::size(kVans)); ++i) {
        const Van& v = kVans[i];
        eng::UIButton* button = RetainedButton(panel, std::string("Item") + std::to_string(i), "", {160, 190},
                                               {-90.0f + 180.0f * i, 30}, Color::white,
                                               eng::EventDelegate([shopPtr, i, clicked] {
                                                   clicked();
                                                   if (shopPtr) shopPtr->BuyItem(i);
                                               }),
                                               kDepth + 2);
        GameObject* face = button->gameObject();
        Sprite(face, "Swatch", {100, 60}, {0, 40}, v.body, kDepth + 3);
        Label(face, "Name", v.name, {150, 30}, {0, -20}, 20, kDepth + 3)->color = kDark;
        // Left empty, and its pointer is not kept: the shop receives only the button, so this
        // label can be reached only by its name beneath it. Renaming it would break such a lookup.
        Label(face, "TextPrice", "", {150, 30}, {0, -60}, 20, kDepth + 3)->color = {0.6f, 0.3f, 0.0f, 1};
        ZZ::Types::ShopItem item;
        item.itemButton = face;
        item.costToUnlock = v.cost;
        item.playerPrefsName = v.unlockKey;
        item.lockState = v.lockState;
        shop->shopItems.push_back(item);
    }
    Label(panel, "Help", "Tap a locked van to buy it,\nan unlocked one to choose it.", {400, 60}, {0, -110}, 18,
          kDepth + 2);
    // Only hides the shop. The start panel was never closed, so it shows again as it was.
    RetainedButton(panel, "DoneButton", "Done", {200, 60}, {0, -210}, kPlayColor,
                   eng::EventDelegate([p = eng::Ptr<GameObject>(panel), clicked] {
                       clicked();
                       if (p) p->SetActive(false);
                   }),
                   kDepth + 2);
    panel->SetActive(false);
    return panel;
}

void BuildZigzagScene() {
    // The holder stands at the origin and the camera hangs from it at (-6, 11, -6), so moving the
    // holder carries the view along unchanged. The camera looks along the diagonal between +x and
    // +z, which sends both headings up the screen, one to each side.
    GameObject* holder = GameObject::Create("CameraHolder");
    holder->transform()->SetPosition({0, 0, 0});
    placeholder::MainCamera(holder->transform(), {-6.0f, 11.0f, -6.0f}, {1.5f, 0, 1.5f}, kSky, 50.0f);
    placeholder::Sun({60, 30, 0});

    // The tile slabs reach down to y -0.2, so the ground at -0.25 stays just beneath them and does
    // not flicker through.
    GameObject* ground = Shape(nullptr, PrimitiveType::Plane, "Ground", {0, -0.25f, 0}, {8, 1, 8}, Color::white);
    if (auto* r = ground->GetComponent<eng::Renderer>()) {
        r->material()->mainTexture = Checker();
        // The plane is 80 units wide at scale 8, so ten repeats give 8 units to a picture and 4
        // units to a square.
        r->material()->mainTextureScale = {10, 10};
    }

    GameObject* controllerGo = GameObject::Create("GameController");
    // The gem's score goes to the controller, which other objects can find through this tag.
    controllerGo->tag = "GameController";
    auto* music = controllerGo->AddComponent<eng::AudioSource>();
    music->SetClip(eng::AudioClips::Load("zigzag/music"));
    music->SetLoop(true);
    auto* game = controllerGo->AddComponent<ZIRGameController>();
    controllerGo->AddComponent<ZZ::ZIRLoadLevel>();
    game->cameraObject = holder;
    game->groundObject = ground;
    game->mainMenuLevelName = "Games";
    game->roadStraight = kStraight;
    game->roadTurn = kTurn;
    game->roadSectionLength = {1, 5};
    game->itemDrops = {{kGem, 1}, {kNothing, 2}};
    game->groundDetails = {kTree, kRock};
    game->detailsOffset = 3;
    game->levelUpMessages = {"Faster!", "Speed up!", "Go go go!", "Hold on!"};
    game->soundLevelUp = eng::AudioClips::Load("zigzag/level_up");
    game->soundGameOver = eng::AudioClips::Load("zigzag/game_over");
    // The first stretch is in the scene: four straight tiles ahead of the van.
    for (int i = 0; i < 4; ++i) {
        GameObject* tile = eng::Instantiate(kStraight, {0, 0, 2.0f * i});
        // Overwritten on each pass, so the last tile, at z 6, is what remains. It has to be the
        // far end of the stretch, since the controller continues the road from it.
        game->nextRoadSection = tile;
    }
    GameObject* van = BuildVan();
    game->playerObjects = {van};

    GameObject* message = GameObject::Create("LevelUpMessage");
    GameObject* base = GameObject::Create("Base", message->transform());
    // Raises the text 1.6 above the message object, so the message can be put at a spot on the
    // road and still be read over it.
    base->transform()->SetLocalPosition({0, 1.6f, 0});
    GameObject* text = GameObject::Create("Text", base->transform());
    auto* mesh = text->AddComponent<eng::TextMesh>();
    mesh->characterSize = 0.5f;
    mesh->anchor = eng::TextAnchor::MiddleCenter;
    mesh->alignment = eng::TextAlignment::Center;
    mesh->color = {1.0f, 0.95f, 0.4f};
    text->AddComponent<ZZ::ZIRLockRotation>();
    auto* clips = message->AddComponent<eng::Animation>();
    // Without this the message would play as soon as the scene opens, before any level-up.
    clips->playAutomatically = false;
    clips->AddClip(eng::AnimationClip{"LevelUp", 0.8f, false, {}});
    clips->clip = "LevelUp";
    game->messageObject = message;

    // --- interface (retained-mode) ----------------------------------------------
    GameObject* root = placeholder::RetainedRoot("UI Root");
    // The buttons below name controller methods as strings, odd spellings included. The compiler
    // does not check them, so renaming a method means changing its string here too.
    eng::Component* gm = game;

    // The area lies at depth 0, beneath the bar at 5 and the panels from 10 up. Their buttons and
    // blockers therefore get a press first, and only a tap on free screen turns the van.
    GameObject* tap = GameObject::Create("TapArea", root->transform());
    // All but clear: a fully clear widget takes no presses.
    Sprite(tap, "Area", {480, 1000}, {0, 0}, {0, 0, 0, 0.01f}, 0)->raycastTarget = true;
    // The event comes for both press and release. Acting on the press alone gives one turn per tap
    // and gives it at once; acting on both would turn the van straight back.
    eng::UIEventListener::Get(tap->transform()->Find("Area")->gameObject())->onPress =
        [c = eng::Ptr<ZIRGameController>(game)](GameObject*, bool down) {
            if (down && c) c->TurnPlayer();
        };
    game->canvesgame = tap;

    GameObject* hud = GameObject::Create("GameCanvas", root->transform());
    const placeholder::RunHud numbers = placeholder::RunHudBar(hud, 5);
    game->label_score = numbers.score;
    game->label_bestscore = numbers.best;
    game->label_coin = numbers.coins;
    game->label_coin->text = "1";
    RetainedButton(hud, "ExitButton", "Exit", {110, 50}, placeholder::kRunHudButtonAt, kExitColor,
                   eng::EventDelegate(gm, "ButtonIsExitGame"), 5);
    game->gameCanvas = hud;

    // Button clicks of the panels.
    auto* clicks = root->AddComponent<ZZ::ZIRPlaySound>();
    clicks->audioList = {eng::AudioClips::Load("zigzag/click")};
    // Otherwise a click would be heard as the scene loads.
    clicks->playOnStart = false;
    const eng::Ptr<ZZ::ZIRPlaySound> click = clicks;
    // Copied into the handlers of the shop and of the button that opens it. Buttons tied to
    // controller methods by name do not pass through it.
    auto clicked = [click] {
        if (click) click->PlaySound();
    };

    GameObject* start = Card(root, "PauseCanvas", "Zigzag", {400, 500}, 10);
    Label(start, "Hint", "Tap anywhere to turn.\nStay on the road, pick up gems!", {380, 80}, {0, 150}, 20, 12);
    GameObject* prompt = Label(start, "Prompt", "TAP TO START", {300, 40}, {0, 92}, 22, 12)->gameObject();
    prompt->AddComponent<ZZ::ZIRTextByPlatform>();
    RetainedButton(start, "PlayButton", "Play", {220, 64}, {0, 30}, kPlayColor, eng::EventDelegate(gm, "Unpause"), 12);
    // Built before the button that opens it, because the handler needs the panel to point at. The
    // panel hides itself at the end of BuildShop.
    GameObject* shopPanel = BuildShop(root, clicked);
    RetainedButton(start, "ShopButton", "Vans", {220, 56}, {0, -42}, kButtonColor,
                   eng::EventDelegate([shop = eng::Ptr<GameObject>(shopPanel), clicked] {
                       clicked();
                       if (shop) shop->SetActive(true);
                   }),
                   12);
    // Made with an empty handler, because the component it should call lives on the button's own
    // object and can be added only once the button exists. The handler is set below.
    eng::UIButton* toggle =
        RetainedButton(start, "SoundButton", "Music on/off", {220, 50}, {0, -105}, kButtonColor, {}, 12);
    auto* sound = toggle->gameObject()->AddComponent<ZZ::ZIRToggleSound>();
    // The controller's object carries the music source, so this is what the button switches on and
    // off.
    sound->soundObject = controllerGo;
    eng::EventDelegate::Set(toggle->onClick, eng::EventDelegate([s = eng::Ptr<ZZ::ZIRToggleSound>(sound)] {
                                if (s) s->ToggleSound();
                            }));
    RetainedButton(start, "HomeButton", "Back to games", {220, 56}, {0, -172}, kExitColor,
                   eng::EventDelegate(gm, "BackTOSelectGameScene"), 12);
    game->pauseCanvas = start;

    GameObject* result = Card(root, "ResultCanvas", "Crash!", {420, 500}, 20);
    Label(result, "ScoreCaption", "score", {130, 24}, {-130, 150}, 16, 22);
    game->youscore = Label(result, "Score", "0", {130, 44}, {-130, 115}, 32, 22);
    Label(result, "BestCaption", "best", {130, 24}, {0, 150}, 16, 22);
    // Despite its name, this field shows the best score, under the "best" caption. The three
    // results stand in columns at x -130, 0 and 130.
    game->youbestcoin = Label(result, "Best", "0", {130, 44}, {0, 115}, 32, 22);
    Label(result, "CoinCaption", "coins", {130, 24}, {130, 150}, 16, 22);
    game->youcoin = Label(result, "Coins", "0", {130, 44}, {130, 115}, 32, 22);
    // Made ahead of the continue button, whose handler needs it. That button only swaps the two
    // panels; no video is asked for until "Watch" is pressed here, and "No thanks" goes to the
    // controller as well.
    GameObject* ads = Card(root, "AdsCanvas", "Keep going?", {400, 300}, 30);
    RetainedButton(result, "ContinueButton", "Watch a video\nto go on", {240, 70}, {0, 20}, kButtonColor,
                   eng::EventDelegate([r = eng::Ptr<GameObject>(result), a = eng::Ptr<GameObject>(ads)] {
                       if (r) r->SetActive(false);
                       if (a) a->SetActive(true);
                   }),
                   22);
    RetainedButton(result, "RestartButton", "Play again", {240, 60}, {0, -65}, kPlayColor,
                   eng::EventDelegate(gm, "GameMainRestart"), 22);
    RetainedButton(result, "HomeButton", "Back to games", {240, 56}, {0, -140}, kExitColor,
                   eng::EventDelegate(gm, "BackTOSelectGameScene"), 22);
    game->gameresultCanvas = result;

    Label(ads, "Text", "A video puts the van\nback on the road.", {360, 70}, {0, 40}, 20, 32);
    RetainedButton(ads, "WatchButton", "Watch", {150, 60}, {-85, -70}, kPlayColor, eng::EventDelegate(gm, "ShowRewardedAd"), 32);
    RetainedButton(ads, "CloseButton", "No thanks", {150, 60}, {85, -70}, kExitColor, eng::EventDelegate(gm, "VedioAdsClose"), 32);
    // Hidden until the continue button on the result panel opens it.
    ads->SetActive(false);
    game->adsCanvase = ads;

    // The question for the Exit button on the bar. At depth 40 it lies over the result and video
    // panels, and its blocker keeps taps from turning the van while it is open.
    GameObject* question = Card(root, "ExitCanvas", "Leave the run?", {380, 260}, 40);
    RetainedButton(question, "YesButton", "Yes", {140, 60}, {-80, -40}, kExitColor, eng::EventDelegate(gm, "ButtonYes"), 42);
    RetainedButton(question, "NoButton", "No", {140, 60}, {80, -40}, kPlayColor, eng::EventDelegate(gm, "ButtonNo"), 42);
    question->SetActive(false);
    game->gameisexitCanvas = question;
}

}  // namespace

PG_SCENE("GameZigzag", BuildZigzagScene);
