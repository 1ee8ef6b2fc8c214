// "GameRocket": the rocket flight. An orthographic camera follows the rocket
// up a shaft of grey wall blocks; the HUD, the start screen with the upgrade
// shop, the pause, continue and game-over screens are canvas interface on
// "GUIManager", each a screen faded in and out.
//
// Placeholder art: a white capsule rocket with a red nose, grey cubes for
// walls, red and violet balls for enemies, gold discs for coins, green cans
// for gas, white capsules for astronauts; sounds are generated tones.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/build_settings.h"
#include "game/minigames/action/rocket/gui_manager.h"
#include "game/minigames/action/rocket/ship_controller.h"
#include "game/minigames/action/rocket/shop.h"
#include "game/minigames/action/rocket/world.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/placeholder_widgets.h"
#include "scenes/rocket_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using placeholder::Shape;
using namespace Rocket;
using rocketui::Label;
using rocketui::Screen;

// These strings are the names the builders are registered under with PG_TEMPLATE further down.
// Components and Instantiate calls are given the name, not an object, so a new template needs both
// a constant here and a registration.
constexpr const char* kWall = "Rocket/Wall";
constexpr const char* kEnemy = "Rocket/Enemy";
constexpr const char* kGravityEnemy = "Rocket/GravityEnemy";
constexpr const char* kBar = "Rocket/Bar";
constexpr const char* kCoin = "Rocket/Coin";
constexpr const char* kGas = "Rocket/Gas";
constexpr const char* kAstronaut = "Rocket/Astronaut";
constexpr const char* kExplosion = "Rocket/Explosion";
constexpr const char* kSparkle = "Rocket/Sparkle";
constexpr const char* kDisplayShip = "Rocket/DisplayShip";
constexpr const char* kShopTab = "Rocket/ShopTab";

constexpr Color kWallColor{0.55f, 0.57f, 0.62f};
constexpr Color kEnemyColor{0.85f, 0.25f, 0.25f};
constexpr Color kGravityColor{0.60f, 0.35f, 0.85f};
constexpr Color kCoinColor{1.0f, 0.82f, 0.2f};
constexpr Color kGasColor{0.3f, 0.8f, 0.35f};
constexpr Color kWhite{0.96f, 0.96f, 0.96f};
constexpr Color kNose{0.9f, 0.25f, 0.2f};
constexpr Color kFlame{1.0f, 0.6f, 0.15f};
constexpr Color kPanel{0.08f, 0.10f, 0.18f, 0.92f};
constexpr Color kSolidPanel{0.08f, 0.10f, 0.18f, 1.0f};
constexpr Color kButton{0.30f, 0.55f, 0.85f};
constexpr Color kGo{0.30f, 0.70f, 0.40f};
constexpr Color kExit{0.75f, 0.33f, 0.30f};
constexpr Color kClear{0, 0, 0, 0};

// --- world templates ---------------------------------------------------------------

GameObject* Solid(const std::string& name, PrimitiveType type, glm::vec3 scale, const Color& color) {
    // The null parent makes the shape a root object, so the mesh object is itself the template's
    // root and takes the collider and behaviour directly. The pick-ups do it the other way, with
    // an empty root and the shapes as children.
    GameObject* go = Shape(nullptr, type, name, {0, 0, 0}, scale, color);
    return go;
}

// One unit on each side, which matches the one-unit steps in which BuildRocketScene lays the
// launch rows; another size would leave gaps or overlaps there.
GameObject* BuildWall() {
    GameObject* go = Solid("Wall", PrimitiveType::Cube, {1, 1, 1}, kWallColor);
    go->AddComponent<eng::BoxCollider>();
    return go;
}

GameObject* BuildBar() {
    GameObject* go = Solid("Bar", PrimitiveType::Cube, {4, 0.6f, 1}, kWallColor);
    go->AddComponent<eng::BoxCollider>();
    return go;
}

// Builds both enemies from one recipe: the flag picks the name, the colour and the component
// class, while the movement settings are shared. A value meant for one kind only has to go into
// the cast block below.
GameObject* BuildEnemy(bool gravity) {
    GameObject* go = Solid(gravity ? "GravityEnemy" : "Enemy", PrimitiveType::Sphere, {1.2f, 1.2f, 1.2f},
                           gravity ? kGravityColor : kEnemyColor);
    go->AddComponent<eng::SphereCollider>();
    // Both branches convert to BasicEnemy*, which works because GravityEnemy derives from it; that
    // lets the five shared fields be set once.
    BasicEnemy* e = gravity ? go->AddComponent<GravityEnemy>() : go->AddComponent<BasicEnemy>();
    e->direction = {1, 0, 0};
    e->velocity = 3.0f;
    e->moveTime = 1.5f;
    e->checkTime = 0.5f;
    e->startDistance = 14.0f;
    // For a plain enemy the cast gives null and the attraction settings are skipped, so the test
    // follows the component really added and not the flag.
    if (auto* g = dynamic_cast<GravityEnemy*>(e)) {
        g->attractForce = 400.0f;
        g->attractRange = 6.0f;
        g->forceDirection = 1.0f;
    }
    // Eyes, so it reads as a creature.
    Shape(go->transform(), PrimitiveType::Sphere, "EyeLeft", {-0.2f, 0.15f, -0.45f}, {0.25f, 0.25f, 0.1f}, kWhite);
    // Both eyes sit at negative z, the side that faces the camera, which stands at z = -30 and
    // looks towards the shaft at z = 0.
    Shape(go->transform(), PrimitiveType::Sphere, "EyeRight", {0.2f, 0.15f, -0.45f}, {0.25f, 0.25f, 0.1f}, kWhite);
    return go;
}

// Gives a pick-up root what all three kinds share: the tag, a trigger sphere and the sparkle
// template. It returns the added component so that the caller can set the amount its own class
// holds. P must have a particle member that accepts a template name.
template <class P>
P* PickUp(GameObject* go, float radius) {
    go->tag = "PowerUp";
    auto* c = go->AddComponent<eng::SphereCollider>();
    // As a trigger the sphere reports the touch without acting as a solid obstacle, so a pick-up
    // does not knock the rocket off its course.
    c->isTrigger = true;
    c->radius = radius;
    auto* p = go->AddComponent<P>();
    p->particle = kSparkle;
    return p;
}

GameObject* BuildCoin() {
    GameObject* go = GameObject::Create("Coin");
    // The cylinder's axis runs along y, so the quarter turn about x points its round face at the
    // camera; unturned, the coin would be seen edge-on as a thin bar. Only the child is turned and
    // the root keeps its plain axes.
    Shape(go->transform(), PrimitiveType::Cylinder, "Disc", {0, 0, 0}, {0.8f, 0.08f, 0.8f}, kCoinColor)
        ->transform()->SetLocalEulerAngles({90, 0, 0});
    PickUp<CoinPowerUp>(go, 0.6f)->totalCoins = 2.0f;
    return go;
}

GameObject* BuildGas() {
    GameObject* go = GameObject::Create("GasCan");
    Shape(go->transform(), PrimitiveType::Cube, "Can", {0, 0, 0}, {0.7f, 0.9f, 0.4f}, kGasColor);
    Shape(go->transform(), PrimitiveType::Cylinder, "Cap", {0, 0.55f, 0}, {0.25f, 0.1f, 0.25f}, kNose);
    // One can holds 30 units against the 100 that BuildRocketScene gives the ship as totalGas, so
    // change the two with each other in mind.
    PickUp<GasPowerUp>(go, 0.7f)->totalGas = 30.0f;
    return go;
}

GameObject* BuildAstronaut() {
    GameObject* go = GameObject::Create("Astronaut");
    Shape(go->transform(), PrimitiveType::Capsule, "Suit", {0, 0, 0}, {0.6f, 0.5f, 0.6f}, kWhite);
    Shape(go->transform(), PrimitiveType::Sphere, "Visor", {0, 0.35f, -0.25f}, {0.4f, 0.25f, 0.1f},
          {0.2f, 0.4f, 0.9f});
    // Worth 10 coins, as much as five ordinary coins at 2 each. The two sounds are given as clip
    // names, not as loaded clips.
    auto* a = PickUp<AstronautPowerUp>(go, 0.7f);
    a->totalCoins = 10.0f;
    a->sounds = {"rocket/astronaut_hi", "rocket/astronaut_thanks"};
    return go;
}

// Makes a one-shot puff of about count particles. The count is reached through the rate: 60
// particles over 0.2 seconds need a rate of 300 per second, and the sparkle's 20 need 100.
GameObject* Burst(const std::string& name, const Color& color, float size, int count) {
    GameObject* go = GameObject::Create(name);
    auto* p = go->AddComponent<eng::ParticleSystem>();
    p->loop = false;
    // The same 0.2 is the divisor in the emission rate below, so changing one without the other
    // changes how many particles appear. The last particle is gone about 0.8 seconds after the
    // start, which is 0.2 of emission plus 0.6 of life.
    p->duration = 0.2f;
    p->emissionRate = static_cast<float>(count) / 0.2f;
    p->startLifetime = 0.6f;
    p->startSpeed = 6.0f;
    p->startSize = size;
    p->startColor = color;
    p->shapeAngle = 180.0f;
    // In world space the particles already emitted stay where they are, even if the object that
    // emits them moves on.
    p->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    p->sortingOrder = 50;
    return go;
}

GameObject* BuildExplosion() { return Burst("Explosion", kFlame, 0.8f, 60); }
GameObject* BuildSparkle() { return Burst("Sparkle", kCoinColor, 0.3f, 20); }

// The rocket's look: body, nose, fins; `parts` adds the upgrade parts.
void RocketLook(eng::Transform* graphics, bool parts) {
    // All positions are local to the given transform, so the same shapes serve at two sizes: the
    // flying rocket's Graphics child is scaled by 1.2 and the shop's display ship by 3.
    Shape(graphics, PrimitiveType::Capsule, "Body", {0, 0, 0}, {0.8f, 0.8f, 0.8f}, kWhite);
    Shape(graphics, PrimitiveType::Sphere, "Nose", {0, 0.75f, 0}, {0.55f, 0.55f, 0.55f}, kNose);
    Shape(graphics, PrimitiveType::Cube, "FinLeft", {-0.45f, -0.6f, 0}, {0.3f, 0.5f, 0.1f}, kNose);
    Shape(graphics, PrimitiveType::Cube, "FinRight", {0.45f, -0.6f, 0}, {0.3f, 0.5f, 0.1f}, kNose);
    Shape(graphics, PrimitiveType::Sphere, "Window", {0, 0.2f, -0.38f}, {0.3f, 0.3f, 0.1f}, {0.3f, 0.6f, 0.95f});
    // The flying rocket stops here and carries no upgrade parts; only BuildDisplayShip asks for
    // them.
    if (!parts) return;
    struct Part {
        const char* item;
        PrimitiveType type;
        glm::vec3 at, scale;
        Color color;
    };
    // The item strings must match the nameID values that Products builds, such as "GAS" + "_" +
    // "2". The three levels of a line take nearly the same place and overlap, which fits the rule
    // in Products that each level unequips the other two.
    const Part list[] = {
        {"THRUST_1", PrimitiveType::Cylinder, {0, -1.0f, 0}, {0.5f, 0.2f, 0.5f}, kFlame},
        {"THRUST_2", PrimitiveType::Cylinder, {0, -1.0f, 0}, {0.6f, 0.25f, 0.6f}, {1.0f, 0.4f, 0.1f}},
        {"THRUST_3", PrimitiveType::Cylinder, {0, -1.0f, 0}, {0.7f, 0.3f, 0.7f}, {0.3f, 0.7f, 1.0f}},
        {"GAS_1", PrimitiveType::Cube, {-0.65f, 0, 0}, {0.3f, 0.6f, 0.3f}, kGasColor},
        {"GAS_2", PrimitiveType::Cube, {-0.7f, 0, 0}, {0.35f, 0.8f, 0.35f}, kGasColor},
        {"GAS_3", PrimitiveType::Cube, {-0.75f, 0, 0}, {0.4f, 1.0f, 0.4f}, kGasColor},
        {"MAGNET_1", PrimitiveType::Sphere, {0.7f, 0.2f, 0}, {0.3f, 0.3f, 0.3f}, kGravityColor},
        {"MAGNET_2", PrimitiveType::Sphere, {0.75f, 0.2f, 0}, {0.4f, 0.4f, 0.4f}, kGravityColor},
        {"MAGNET_3", PrimitiveType::Sphere, {0.8f, 0.2f, 0}, {0.5f, 0.5f, 0.5f}, kGravityColor},
    };
    // All nine parts are created regardless of what the player owns. Each one gets a
    // ShowFromInventory with its item name, and that name is the only thing here that ties a part
    // to an upgrade.
    for (const Part& p : list) {
        GameObject* part = Shape(graphics, p.type, p.item, p.at, p.scale, p.color);
        part->AddComponent<ShowFromInventory>()->itemName = p.item;
    }
}

// The shop's display ship below the launch pad, large enough to see the parts.
constexpr glm::vec3 kDisplayShipAt{0.0f, -17.0f, 0.0f};

// The shop's display ship is seen only while the shop is open: otherwise it
// would stand as a second rocket under the play area.
void ShowDisplayShips(bool shown) {
    // Climbs from every renderer through its parents until it meets an object named "RocketShop".
    // Going by name covers any ship built from kDisplayShip, however many there are, and needs no
    // stored pointer; renaming the object in BuildDisplayShip would break the match.
    for (eng::MeshRenderer* r : eng::FindObjectsOfType<eng::MeshRenderer>())
        for (eng::Transform* t = r->transform(); t; t = t->parent())
            if (t->gameObject()->name == "RocketShop") {
                // Only the renderer is switched, so the object and its other components stay
                // active. The break ends the climb for this one mesh, and the outer loop goes on
                // with the next.
                r->SetEnabled(shown);
                break;
            }
}

// Answers false when the "Shop" object or its UIScreenDisplay is not there. That case occurs while
// the scene is being built, because the first display ship is made before the shop screen.
bool ShopShown() {
    GameObject* shop = GameObject::Find("Shop");
    const UIScreenDisplay* screen = shop ? shop->GetComponent<UIScreenDisplay>() : nullptr;
    return screen && screen->shown();
}

// The screen and the ship have to change together, so the Upgrades and Back buttons call this and
// not ShowScreen. Opening the screen alone would leave the ship hidden, and closing it alone would
// leave the ship standing in the flight.
void ShowShop(bool shown) {
    ShowScreen("Shop", shown);
    ShowDisplayShips(shown);
}

GameObject* BuildDisplayShip() {
    GameObject* go = GameObject::Create("RocketShop");
    // The ship stands 14 units under the launch floor at y = -3, yet inside the camera's first
    // view, which reaches down to y = -30.5. Position alone therefore does not keep it out of
    // sight during play.
    go->transform()->SetPosition(kDisplayShipAt);
    go->transform()->SetLocalScale({3.0f, 3.0f, 3.0f});
    RocketLook(go->transform(), true);
    go->AddComponent<ShipWoogle>()->amplitude = 0.4f;
    // A ship built while the shop is open keeps its renderers on, and one built at any other time
    // starts hidden. The check is needed here because ShowDisplayShips reaches only the ships that
    // exist when it is called.
    if (!ShopShown())
        for (eng::MeshRenderer* r : go->GetComponentsInChildren<eng::MeshRenderer>()) r->SetEnabled(false);
    return go;
}

PG_TEMPLATE(kWall, BuildWall);
PG_TEMPLATE(kBar, BuildBar);
// BuildEnemy needs an argument, so two lambdas fix the flag and give each kind a builder without
// parameters, like the others.
PG_TEMPLATE(kEnemy, [] { return BuildEnemy(false); });
PG_TEMPLATE(kGravityEnemy, [] { return BuildEnemy(true); });
PG_TEMPLATE(kCoin, BuildCoin);
PG_TEMPLATE(kGas, BuildGas);
PG_TEMPLATE(kAstronaut, BuildAstronaut);
PG_TEMPLATE(kExplosion, BuildExplosion);
PG_TEMPLATE(kSparkle, BuildSparkle);
PG_TEMPLATE(kDisplayShip, BuildDisplayShip);

// --- the product table ----------------------------------------------------------------

std::vector<ProductItem> Products() {
    // One upgrade line. The id becomes the prefix of every nameID as well as the packName, while
    // the title is only for display.
    struct Line {
        const char* id;
        const char* title;
        const char* description;
        Color color;
    };
    const Line lines[] = {
        {"THRUST", "Engine", "Stronger bursts", {1.0f, 0.55f, 0.2f}},
        {"GAS", "Tank", "More gas", kGasColor},
        {"MAGNET", "Magnet", "Pulls pick-ups in", kGravityColor},
    };
    // Indexed by level - 1 and shared by all three lines, so completing one line costs 10 + 40 +
    // 120 = 170. The heights below are indexed the same way.
    const int prices[] = {10, 40, 120};
    // Level 1 is open from the start (an entry stays locked at a best equal to its height).
    const float heights[] = {-1.0f, 50.0f, 150.0f};
    std::vector<ProductItem> items;
    // Ids run on through the lines: THRUST gets 0 to 2, GAS 3 to 5 and MAGNET 6 to 8. GAS_2, for
    // example, is id 4, costs 40 and needs a height of 50. The shop grid relies on this order too.
    int id = 0;
    for (const Line& line : lines) {
        for (int level = 1; level <= 3; ++level) {
            ProductItem p;
            p.itemID = id++;
            p.nameID = std::string(line.id) + "_" + std::to_string(level);
            p.name = std::string(line.title) + " " + std::to_string(level);
            p.amount = 1;
            p.description = line.description;
            p.price = prices[level - 1];
            p.packName = line.id;
            p.heightNeeded = heights[level - 1];
            // Lists the other two levels of the same line, so GAS_2 names GAS_1 and GAS_3. Levels
            // of other lines are never listed, which lets an engine, a tank and a magnet be
            // carried together.
            for (int other = 1; other <= 3; ++other)
                if (other != level) p.unequips.push_back(std::string(line.id) + "_" + std::to_string(other));
            p.isEquippable = true;
            p.sprite = line.color;
            // Moving is fine because p is declared afresh on each pass and is not read again after
            // this.
            items.push_back(std::move(p));
        }
    }
    return items;
}

// --- interface -----------------------------------------------------------------------

// One fixed shop entry.
void ShopEntry(GameObject* shop, const ProductItem& p, glm::vec2 at) {
    // The entry holds only the product's id and name, and its object is named after the product,
    // as in "EntryGAS_2". The position is the entry's centre, worked out by the caller.
    GameObject* entry = placeholder::Panel(shop, "Entry" + p.nameID, {140, 150}, at, {0.16f, 0.2f, 0.3f, 1})
                            ->gameObject();
    auto* button = entry->AddComponent<ShopButton>();
    button->productID = p.itemID;
    button->productName = p.nameID;
    entry->AddComponent<PurchaseItem>();
    // None of the pictures and labels below is handed to ShopButton or PurchaseItem; their object
    // names are the only handle left on them. Check those two classes before renaming or
    // re-parenting a child.
    placeholder::Panel(entry, "ItemImage", {34, 34}, {-44, 48}, kWhite);
    Label(entry, "ItemName", "", {90, 30}, {18, 48}, 18);
    Label(entry, "Description", "", {130, 26}, {0, 14}, 13);
    eng::Button* buy = rocketui::Button(entry, "BuyButton", "", {120, 40}, {0, -30}, kGo, [] {});
    // The click comes long after this function has returned, so the lambda keeps its own copy of
    // the pointer and tests it before the call. The other buttons in this scene that act on a
    // component follow the same pattern.
    const eng::Ptr<ShopButton> sb = button;
    buy->onClick.AddListener([sb] {
        if (sb) sb->OnButtonClick();
    });
    Label(buy->gameObject(), "FM", "", {1, 1}, {0, 0}, 1);
    GameObject* coin = placeholder::Panel(entry, "CoinIcon", {16, 16}, {-44, -30}, kCoinColor)->gameObject();
    coin->AddComponent<eng::CanvasGroup>();
    Label(entry, "Price", "", {90, 30}, {6, -30}, 18);
    GameObject* lock = placeholder::Panel(entry, "Lock", {140, 50}, {0, -55}, {0.05f, 0.05f, 0.08f, 0.9f})
                           ->gameObject();
    lock->SetActive(false);
    // The text is a sibling of the Lock panel and not its child, so switching the panel on or off
    // does not switch the text.
    Label(entry, "LockText", "", {140, 30}, {0, -62}, 16);
}

// One tab of the scrolling row; its "Background" measures the row (half of
// it is one step, so the card is a little under half as wide).
GameObject* BuildShopTab() {
    GameObject* tab = GameObject::Create("ShopTab");
    eng::RectTransform::Of(tab)->sizeDelta = {112, 84};
    auto* filler = tab->AddComponent<KVShopTabFiller>();
    GameObject* bg = GameObject::Create("Background", tab->transform());
    // Half of 240 is a step of 120, and a card 112 wide then leaves a gap of 8 between neighbours.
    // Change this width and the card's width together.
    eng::RectTransform::Of(bg)->sizeDelta = {240, 84};
    eng::Image* card = placeholder::Panel(tab, "Card", {112, 84}, {0, 0}, {0.16f, 0.2f, 0.3f, 1});
    const eng::Ptr<KVShopTabFiller> f = filler;
    card->gameObject()->AddComponent<eng::Button>()->onClick.AddListener([f] {
        if (f) f->OnItemPurchase();
    });
    // Unlike the fixed entries, a tab gets direct pointers to its parts, so the filler does not
    // depend on the names of these children.
    filler->sprite = placeholder::Panel(tab, "Picture", {20, 20}, {-38, 26}, kWhite);
    filler->title = Label(tab, "Title", "", {80, 24}, {12, 26}, 14);
    filler->description = Label(tab, "Description", "", {108, 20}, {0, 4}, 11);
    filler->price = Label(tab, "Price", "", {108, 24}, {0, -18}, 16);
    filler->lockSprite = placeholder::Panel(tab, "Lock", {112, 84}, {0, 0}, {0.05f, 0.05f, 0.08f, 0.0f});
    // The lock covers the same 112 by 84 area as the card, whose button takes the tap. If it
    // caught raycasts it could swallow that tap, even though it starts fully transparent.
    filler->lockSprite->raycastTarget = false;
    filler->reachText = Label(tab, "Reach", "", {108, 22}, {0, -34}, 13);
    return tab;
}
PG_TEMPLATE(kShopTab, BuildShopTab);

// Builds everything in an order that later steps need: the camera and rocket first, as the follow,
// the HUD and the Play button point to them, then the shaft, then the shop's ship and product
// table, and last the canvas. Screens are created before the components that refer to them.
void BuildRocketScene() {
    // Camera, sky and music.
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->orthographic = true;
    // This is half the visible height, so 61 units are seen from top to bottom. The walls' outer
    // faces are 33 units apart, and a 9:16 screen shows about 34.3, which leaves little to spare;
    // a narrower screen would need a larger value.
    camera->orthographicSize = 30.5f;  // the whole shaft, wall to wall, on a portrait screen
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.45f, 0.70f, 0.95f};
    cam->transform()->SetPosition({0.0f, 0.0f, -30.0f});
    auto* colors = cam->AddComponent<BackgroundColors>();
    // The first colour repeats the camera's starting background; keep the two equal so that the
    // list begins from the sky already on screen.
    colors->backgroundColors = {{0.45f, 0.70f, 0.95f}, {0.35f, 0.55f, 0.90f}, {0.25f, 0.35f, 0.75f},
                                {0.15f, 0.18f, 0.50f}, {0.08f, 0.08f, 0.25f}, {0.30f, 0.15f, 0.40f}};
    colors->timeForChange = 2.0f;
    auto* music = cam->AddComponent<eng::AudioSource>();
    music->SetPlayOnAwake(false);
    music->SetClip(eng::AudioClips::Load("rocket/music"));
    music->SetLoop(true);
    music->SetVolume(0.3f);

    GameObject* sun = GameObject::Create("Directional Light");
    sun->AddComponent<eng::Light>()->intensity = 1.0f;
    sun->transform()->SetEulerAngles({30, -20, 0});

    // The rocket.
    GameObject* rocket = GameObject::Create(ShipController::kObjectName);
    rocket->tag = "Player";
    auto* body = rocket->AddComponent<eng::Rigidbody>();
    // The body's own gravity is off and the ship has a gravityForce setting of its own; turning
    // this on would add a second pull.
    body->useGravity = false;
    body->drag = 0.3f;
    // Freezing z keeps the rocket in the plane of the walls and pick-ups, and freezing rotation
    // keeps it upright after a knock.
    body->constraints = eng::RigidbodyConstraints::FreezePositionZ | eng::RigidbodyConstraints::FreezeRotation;
    auto* hull = rocket->AddComponent<eng::CapsuleCollider>();
    hull->radius = 0.5f;
    hull->height = 2.1f;
    GameObject* graphics = GameObject::Create("Graphics", rocket->transform());
    // The scale is on the Graphics child only. The collider belongs to the unscaled root, so
    // resizing the look leaves the hull at 1 unit wide and 2.1 high.
    graphics->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    RocketLook(graphics->transform(), false);
    auto* ship = rocket->AddComponent<ShipController>();
    ship->jumpForce = 450.0f;
    ship->gravityForce = 9.0f;
    ship->maxVelocity = 14.0f;
    ship->totalGas = 100.0f;
    ship->explosion = kExplosion;
    ship->thrustle = eng::AudioClips::Load("rocket/thrust");
    ship->Coin = eng::AudioClips::Load("rocket/coin");
    ship->Bomb = eng::AudioClips::Load("rocket/crash");
    auto* voice = rocket->AddComponent<eng::AudioSource>();
    voice->SetPlayOnAwake(false);
    ship->audioSource = voice;
    auto* follow = cam->AddComponent<FollowCamera>();
    follow->target = rocket;
    // The follow settles where its step towards the rocket balances the
    // offset: 10 × offset below it, so the rocket flies below the middle.
    follow->offset = {0.0f, 0.6f, 0.0f};

    // The shaft: the creator builds it ahead; the launch rows stand here.
    GameObject* creatorGo = GameObject::Create(ObstacleCreator::kObjectName);
    auto* creator = creatorGo->AddComponent<ObstacleCreator>();
    creator->obstacles = {kWall, kBar, kEnemy, kGravityEnemy};
    creator->powerUps = {kCoin, kGas, kAstronaut};
    // One chance for each power-up, in the order of the list above: coin 0.25, gas 0.06, astronaut
    // 0.03. Keep both lists the same length and in the same order when adding one.
    creator->powerUpsProbabilities = {0.25f, 0.06f, 0.03f};
    // Thirteen rows, y = -3 to 9, with a block at x = -16 and one at x = 16, make 26 side walls.
    // The rotation {1, 0, 0, 0} has w first and means no turn.
    for (int y = -3; y < 10; ++y) {
        for (int side : {-1, 1}) {
            GameObject* w = eng::Instantiate(kWall, {16.0f * side, static_cast<float>(y), 0.0f}, {1, 0, 0, 0},
                                             creatorGo->transform());
            // Being a child of the creator is not enough: each launch block is also handed over
            // with AddBound, so the creator counts it among its bounds. The floor blocks below are
            // registered the same way.
            creator->AddBound(w);
        }
    }
    // The floor fills x = -15 to 15 at y = -3 with 31 blocks. It stops one short on each side
    // because the corner blocks at -16 and 16 were already placed by the loop above.
    for (int x = -15; x <= 15; ++x) {
        GameObject* w = eng::Instantiate(kWall, {static_cast<float>(x), -3.0f, 0.0f}, {1, 0, 0, 0},
                                         creatorGo->transform());
        creator->AddBound(w);
    }
    rocket->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    // The pad's top is at y = -1.4, and the hull of the rocket at the origin ends at -1.05, so the
    // two do not touch at the start. The pad is given no collider here.
    Shape(nullptr, PrimitiveType::Cube, "LaunchPad", {0.0f, -1.6f, 0.0f}, {3.0f, 0.4f, 1.0f}, {0.3f, 0.3f, 0.35f});

    // The shop's display ship and its updater; the product table.
    eng::Instantiate(kDisplayShip, nullptr);
    GameObject* updaterGo = GameObject::Create(ShipUpdater::kObjectName);
    auto* updater = updaterGo->AddComponent<ShipUpdater>();
    // The updater gets the same template as the ship created just above, so a ship it builds
    // carries the same name and goes through the same hidden-or-shown check.
    updater->shipTemplate = kDisplayShip;
    updater->changeParticles = kExplosion;
    updater->finalParticles = kSparkle;
    GameObject* database = GameObject::Create(ProductDatabase::kObjectName);
    // Products() is called again for the shop grid below. Both calls build the same list, so the
    // productID in an entry matches the itemID stored here; the table must stay free of anything
    // that varies between calls.
    database->AddComponent<ProductDatabase>()->items = Products();
    database->AddComponent<PurchaseManager>();

    // --- HUD ---
    GameObject* canvas = placeholder::CanvasRoot(ShipController::kHudName);
    rocketui::AddClickSound(canvas);
    auto* gui = canvas->AddComponent<GUIManager>();
    gui->ship = ship;
    const eng::Ptr<GUIManager> g = gui;
    gui->totalHeightHUDLabel = Label(canvas, "Height", "0.00m", {200, 40}, {-130, 370}, 28);
    GameObject* gas = placeholder::Panel(canvas, "GasBar", {200, 26}, {-130, 335}, {0.1f, 0.1f, 0.1f, 0.8f})
                          ->gameObject();
    eng::Image* fill = placeholder::Panel(gas, "FillImage", {196, 22}, {0, 0}, kGasColor);
    // A filled image is cut off along its width by a fill amount and its rectangle stays the same.
    // At 196 by 22 inside the 200 by 26 bar it leaves a border of 2 all round.
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    Label(gas, "FillText", "", {196, 22}, {0, 0}, 14);
    auto* bar = gas->AddComponent<UIFillBarControl>();
    bar->label = "Gas";
    gui->gasBar = bar;
    Label(canvas, "MoneyCaption", "FM", {60, 30}, {70, 370}, 20);
    Label(canvas, "Money", "0", {80, 36}, {120, 370}, 26)->gameObject()->AddComponent<MoneyUpdater>();
    rocketui::Button(canvas, "PauseButton", "Pause", {100, 50}, {180, 345}, kButton, [g] {
        if (g) g->ShowPause();
    });

    auto* loader = canvas->AddComponent<ButtonLoadScene>();
    const eng::Ptr<ButtonLoadScene> load = loader;
    const eng::Ptr<ShipController> rocketPtr = ship;

    // Start screen: tap anywhere to begin; the shop, the race, leave.
    GameObject* start = Screen(canvas, "TapAnywhere", true);
    // This is the only screen created with true; the shop, the tutorial, the pause and the rest
    // are passed false.
    gui->tapAnywherePanel = start->GetComponent<UIScreenDisplay>();
    GameObject* startBox = placeholder::Panel(start, "Box", {440, 290}, {0, 165}, kPanel)->gameObject();
    Label(startBox, "Title", "Rocket Flight", {400, 50}, {0, 110}, 36);
    Label(startBox, "Hint", "Tap beside the rocket to push it away.\nClimb the shaft, dodge the blocks!",
          {400, 60}, {0, 60}, 17);
    rocketui::Button(startBox, "PlayButton", "Play", {180, 60}, {0, -5}, kGo, [rocketPtr] {
        if (rocketPtr) rocketPtr->CanPlay();
    });
    rocketui::Button(startBox, "ShopButton", "Upgrades", {130, 50}, {-142, -90}, kButton,
                              [] { ShowShop(true); });
    // Loads the title card and not the race itself; the card then opens "GameRocketRace" on its
    // own.
    rocketui::Button(startBox, "RaceButton", "Block race", {130, 50}, {0, -90}, kButton,
                              [] { eng::SceneManager::LoadScene("GameRocketRaceLogo"); });
    rocketui::Button(startBox, "ExitButton", "Exit", {130, 50}, {142, -90}, kExit, [load] {
        if (load) load->LoadScene();
    });

    // The upgrade shop: three lines of three levels, paid in FM, as fixed
    // entries and as a scrolling row of tabs; the display ship below.
    GameObject* shop = Screen(canvas, "Shop", false);
    // Opaque: the flight's HUD stays behind it.
    placeholder::Panel(shop, "Box", {470, 650}, {0, 70}, kSolidPanel);
    rocketui::Button(shop, "BackButton", "Back", {90, 40}, {-178, 370}, kExit,
                              [] { ShowShop(false); });
    Label(shop, "Title", "Upgrades", {200, 50}, {-20, 370}, 30);
    Label(shop, "FMCaption", "FM", {60, 30}, {120, 370}, 20);
    Label(shop, "FM", "0", {80, 36}, {175, 370}, 26)->gameObject()->AddComponent<MoneyUpdater>();
    const auto products = Products();
    // The index splits into a row per upgrade line and a column per level. For i = 5, GAS_3, the
    // line is 1 and the level 2, which puts the entry at x = 152, y = 105. Steps of 152 and 160
    // leave gaps of 12 and 10 between entries of 140 by 150.
    for (std::size_t i = 0; i < products.size(); ++i) {
        const int line = static_cast<int>(i) / 3, level = static_cast<int>(i) % 3;
        ShopEntry(shop, products[i], {-152.0f + 152.0f * level, 265.0f - 160.0f * line});
    }
    Label(shop, "TabsCaption", "All upgrades (drag the row)", {300, 22}, {0, -146}, 14);
    GameObject* viewport = placeholder::Panel(shop, "Tabs", {460, 90}, {0, -200}, {0, 0, 0, 0.25f})->gameObject();
    viewport->AddComponent<eng::RectMask2D>();
    GameObject* row = GameObject::Create("Row", viewport->transform());
    auto* rowRect = eng::RectTransform::Of(row);
    // Anchored and pivoted at the middle of the left edge, the row keeps its left end in place and
    // grows to the right when it is widened.
    rowRect->anchorMin = rowRect->anchorMax = rowRect->pivot = {0.0f, 0.5f};
    // This is the viewport's own width, so there is nothing to drag until the row is made wider.
    // The filler gets the same rectangle as its container.
    rowRect->sizeDelta = {460, 90};
    auto* scroll = viewport->AddComponent<eng::ScrollRect>();
    scroll->content = rowRect;
    scroll->vertical = false;
    auto* tabs = shop->AddComponent<KVShopScrollFiller>();
    tabs->tabTemplate = kShopTab;
    tabs->container = rowRect;
    Label(shop, "ShipCaption", "Your rocket and what it carries", {460, 22}, {0, -372}, 15);
    // No pointer to this screen is kept; it is closed through its name, so the string here and the
    // one in the OK button must stay the same.
    GameObject* noCoins = Screen(canvas, "NoCoins", false);
    placeholder::Panel(noCoins, "Box", {360, 200}, {0, 0}, kPanel);
    Label(noCoins, "Text", "Not enough FM!\nCollect coins in flight.", {340, 80}, {0, 30}, 22);
    rocketui::Button(noCoins, "OkButton", "OK", {140, 54}, {0, -50}, kButton,
                              [] { ShowScreen("NoCoins", false); });

    // Tutorial, shown once until dismissed.
    GameObject* tutorial = Screen(canvas, "Tutorial", false);
    placeholder::Panel(tutorial, "Box", {460, 90}, {0, -30}, kPanel);
    // A tap pushes the rocket away from the finger, as the start screen says.
    Label(tutorial, "Text", "A tap pushes the rocket away from it\nand burns gas: grab the green cans!",
          {350, 80}, {-50, -30}, 15);
    GameObject* tutorialHint = GameObject::Create("TutorialShow", tutorial->transform());
    auto* tutorialShow = tutorialHint->AddComponent<TutorialShow>();
    const eng::Ptr<TutorialShow> ts = tutorialShow;
    rocketui::Button(tutorial, "GotIt", "Got it", {90, 44}, {175, -30}, kButton, [ts] {
        if (ts) ts->DontShow();
    });

    // Pause.
    GameObject* pause = Screen(canvas, "Pause", false);
    gui->PausePanel = pause->GetComponent<UIScreenDisplay>();
    // The component sits on the screen it serves, and both buttons go through it, so resuming and
    // ending the flight are handled in one class and not in these lambdas.
    auto* pauseButtons = pause->AddComponent<Pause>();
    const eng::Ptr<Pause> pp = pauseButtons;
    placeholder::Panel(pause, "Box", {340, 280}, {0, 0}, kPanel);
    Label(pause, "Title", "Paused", {300, 60}, {0, 90}, 36);
    rocketui::Button(pause, "ResumeButton", "Resume", {200, 60}, {0, 10}, kGo, [pp] {
        if (pp) pp->Cancel();
    });
    rocketui::Button(pause, "ExitButton", "End flight", {200, 60}, {0, -70}, kExit, [pp] {
        if (pp) pp->Exit();
    });

    // The continue offer.
    GameObject* offer = Screen(canvas, "Ads", false);
    // The object is named "Ads" although the player sees a continue offer; GUIManager gets the
    // screen through this pointer, while the two answers go to AdsShow.
    gui->adsPanel = offer->GetComponent<UIScreenDisplay>();
    auto* adsShow = offer->AddComponent<AdsShow>();
    const eng::Ptr<AdsShow> as = adsShow;
    placeholder::Panel(offer, "Box", {380, 280}, {0, 0}, kPanel);
    Label(offer, "Title", "Continue?", {340, 60}, {0, 90}, 36);
    Label(offer, "Text", "Watch a video to fly on\nwith a full tank.", {340, 60}, {0, 35}, 20);
    rocketui::Button(offer, "WatchButton", "Watch video", {220, 60}, {0, -30}, kGo, [as] {
        if (as) as->OnShowAds();
    });
    rocketui::Button(offer, "NoButton", "No, thanks", {220, 50}, {0, -100}, kExit, [as] {
        if (as) as->OnCancelAds();
    });

    // The end of a round: height, best, coins paid to the pet.
    GameObject* over = Screen(canvas, "GameOver", false);
    gui->gameOverPanel = over->GetComponent<UIScreenDisplay>();
    placeholder::Panel(over, "Box", {420, 400}, {0, 0}, kPanel);
    Label(over, "Title", "Game over", {380, 60}, {0, 150}, 38);
    Label(over, "ScoreCaption", "Height", {130, 30}, {-130, 85}, 18);
    // GUIManager is given the panel but not the three value labels, so CurrentScore, BestScore and
    // CurrentCoin can be reached only by their names.
    Label(over, "CurrentScore", "0.00m", {130, 40}, {-130, 55}, 24);
    Label(over, "BestCaption", "Best", {130, 30}, {0, 85}, 18);
    Label(over, "BestScore", "0.00m", {130, 40}, {0, 55}, 24);
    Label(over, "CoinCaption", "Coins", {130, 30}, {130, 85}, 18);
    Label(over, "CurrentCoin", "0", {130, 40}, {130, 55}, 24);
    auto* overLoader = over->AddComponent<ButtonLoadScene>();
    // This loader is separate from the one behind the start screen's Exit button because it is
    // tied to the game-over screen. It reads gameOverPanel, so that field has to be set first, as
    // it is above.
    overLoader->screen = gui->gameOverPanel;
    const eng::Ptr<ButtonLoadScene> overLoad = overLoader;
    rocketui::Button(over, "RestartButton", "Fly again", {170, 64}, {-95, -90}, kGo, [overLoad] {
        if (overLoad) overLoad->Restart();
    });
    rocketui::Button(over, "HomeButton", "Exit", {170, 64}, {95, -90}, kExit, [overLoad] {
        if (overLoad) overLoad->LoadScene();
    });
    auto* rate = over->AddComponent<RateApp>();
    // The address is put together once, when the scene is built, and ends in the current build's
    // AppIdentifier, so each build points to its own entry.
    rate->storeLinkURL = "https://store.example.com/apps/" + BuildSettings::Current().AppIdentifier;
    const eng::Ptr<RateApp> rp = rate;
    rocketui::Button(over, "RateButton", "Rate us", {170, 44}, {0, -160}, kButton, [rp] {
        if (rp) rp->Rate();
    });
}

}  // namespace

// The race scene's Back and Rocket buttons load this scene by the same string, so a new name has
// to be changed there as well.
PG_SCENE("GameRocket", BuildRocketScene);
