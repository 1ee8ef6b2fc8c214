/*
 * Builds the yard's ground, its play items and a row of action buttons out of objects and
 * components, then leaves the play itself to the item classes. PlaceYardRoot has to run first: the
 * item parts are set at world positions under the yard root, so moving the root later would carry
 * them away from those positions. BuildYardPlayItems finds the pet, puts the five items on one
 * host object and hands them to a MoveItemDog on the same host. BuildYardHitBall builds a second
 * court through the same court builder, with its own host. The button row holds no pointer to the
 * items; it presses the pet's controller by number.
 */
#include "scenes/yard_play_items.h"

#include "game/core/props/move_item_rabbit_ball.h"

#include <string>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/ui_tweener.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/props/fris_bee_move.h"
#include "game/core/props/move_item_ball.h"
#include "game/core/props/move_item_bone.h"
#include "game/core/props/move_item_dog.h"
#include "game/core/props/move_item_fris_bee.h"
#include "game/core/props/move_item_lighting.h"
#include "game/core/props/move_item_rabbit_ball.h"
#include "game/core/props/move_item_tornado.h"
#include "game/core/util/removal.h"
#include "game/home/yard/can_drag_player.h"
#include "scenes/pet_model.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using eng::Transform;
using placeholder::Shape;

// World z of the pet's place. The player is towards larger z, so kPetZ + 0.6 = -83.4 lies in front
// of the pet and kPetZ - 0.6 = -84.6 lies behind it.
constexpr float kPetZ = -84.0f;

// An empty object under `parent` at a world position.
GameObject* Marker(const std::string& name, Transform* parent, glm::vec3 world) {
    GameObject* go = GameObject::Create(name, parent);
    // Set in world space after the parent is known, so the yard root's half turn does not mirror
    // the numbers. Only the place is set: the marker still takes its rotation from the parent.
    go->transform()->SetPosition(world);
    return go;
}

// A shape at a world position under `parent`.
GameObject* ShapeAt(Transform* parent, PrimitiveType type, const std::string& name, glm::vec3 world,
                    glm::vec3 scale, const Color& color) {
    // The zero handed over here is only a stand-by place; the world position below replaces it.
    // The scale stays local to the parent.
    GameObject* go = Shape(parent, type, name, glm::vec3(0), scale, color);
    go->transform()->SetPosition(world);
    return go;
}

// Turns a look about its vertical axis for as long as it is enabled.
eng::TweenRotation* Spin(GameObject* look, float seconds) {
    auto* spin = look->AddComponent<eng::TweenRotation>();
    spin->from = glm::vec3(0);
    // A full turn ends where it began, so the loop has no visible jump. Callers that want another
    // axis overwrite `to`, and those that want the look still at first disable the returned tween.
    spin->to = glm::vec3(0, 360, 0);
    spin->duration = seconds;
    spin->style = eng::UITweener::Style::Loop;
    return spin;
}

std::shared_ptr<eng::AudioClip> Tone(const std::string& name) { return eng::AudioClips::Load("yard/" + name); }

// A play item on `host`, bound to the pet's model and anchor.
template <class Item>
Item* AddPlayItem(GameObject* host, Transform* model, Transform* anchor) {
    auto* item = host->AddComponent<Item>();
    item->Player = model;
    item->PlayerPos = anchor;
    return item;
}

// The court plays back to the yard's own camera, not to its own.
void UseYardCamera(BallCourtGame* game, Transform* yard) {
    // The court has to be built before this, because its TargetCamera is read here. The search
    // includes inactive objects and the court hangs under the yard too, so it can come upon the
    // court's own camera; DefaultCamera is then left as it was.
    if (eng::Camera* cam = yard->gameObject()->GetComponentInChildren<eng::Camera>(true);
        cam && cam->gameObject() != game->TargetCamera->gameObject())
        game->DefaultCamera = cam;
}

// Game can be any court game with the fields filled below, which is how the ball item and the
// hit-ball game share one layout. The ball starts 11.5 in front of the pet and its end point is
// 0.6 behind the pet's anchor, at height 1.5.
template <class Game = MoveItemBall>
Game* BuildCourt(GameObject* host, Transform* yard, Transform* model, Transform* anchor, const char* name = "Court") {
    auto* ball = AddPlayItem<Game>(host, model, anchor);
    Transform* court = GameObject::Create(name, yard)->transform();
    ball->BallPos = Marker("BallPos", court, {0, 1.0f, -72.5f})->transform();
    ball->BallEndPos = Marker("BallEndPos", court, {0, 1.5f, kPetZ - 0.6f})->transform();
    GameObject* b = Marker("Ball", court, {0, 1.0f, -72.5f});
    // The flight moves the ball along its own axes: keep them the world's.
    b->transform()->SetRotation(glm::quat(1, 0, 0, 0));
    b->tag = "ball";
    b->SetLayer("Player");
    b->AddComponent<eng::SphereCollider>()->radius = 0.35f;
    GameObject* look = Shape(b->transform(), PrimitiveType::Sphere, "BallLook", glm::vec3(0), glm::vec3(0.5f),
                             Color(1.0f, 0.55f, 0.1f));
    // A plain sphere would show no turning, so a band slightly wider than the ball (1.02 against
    // 1) sticks out of it. As a child of the look it shrinks to half size with it and turns with
    // it.
    Shape(look->transform(), PrimitiveType::Cube, "Stripe", glm::vec3(0), {1.02f, 0.25f, 1.02f},
          Color(1.0f, 1.0f, 1.0f));
    ball->BallRotate = Spin(look, 0.6f);
    // Spin turns about the vertical axis; the ball flies mostly along z, so it should roll about x
    // instead. Only the look turns, which leaves the ball's own axes alone for the flight.
    ball->BallRotate->to = glm::vec3(360, 0, 0);
    ball->BallRotate->SetEnabled(false);
    b->SetActive(false);
    ball->Ball = b->transform();

    // Lies 0.03 above the ground, so that it does not share a plane with the grass. At z -75 it is
    // between the ball's start at -72.5 and the pet.
    GameObject* ring = ShapeAt(court, PrimitiveType::Cylinder, "HitRing", {0, 0.03f, -75.0f}, {2.2f, 0.01f, 2.2f},
                               Color(1, 1, 1, 0.8f));
    auto* ringRender = ring->GetComponent<eng::MeshRenderer>();
    // The ring's colour has an alpha of 0.8, which needs a blending shader to show. Both the
    // renderer and its material may be missing, hence the two tests.
    if (ringRender && ringRender->material()) ringRender->material()->shader = "Particles/Alpha Blended";
    ring->SetActive(false);
    ball->Circle = ring;
    ball->CircleRender = ringRender;

    // Only a marker for the court's view: 22 in front of the pet and 3 up, looking slightly down
    // the court. The position has to be set before LookAt, which works out the direction from it.
    // The camera made below is a separate object and is not placed here.
    GameObject* view = Marker("TargetCameraPos", court, {0, 3.0f, -62.0f});
    view->transform()->LookAt({0, 2.0f, -80.0f});
    ball->TargetCameraPos = view->transform();
    GameObject* camObject = GameObject::Create("BallCamera", court);
    auto* cam = camObject->AddComponent<eng::Camera>();
    cam->fieldOfView = 45;
    cam->clearFlags = eng::CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0.62f, 0.8f, 0.95f);
    // Off from the start, so that building a court does not add a second active camera to the
    // yard.
    camObject->SetActive(false);
    ball->TargetCamera = cam;
    ball->BounceAudio = Tone("ball_bounce");
    ball->DogAudio1 = Tone("bark_ready");
    ball->DogAudio2 = Tone("bark_happy");
    return ball;
}

MoveItemFrisBee* BuildFrisbee(GameObject* host, Transform* yard, Transform* model, Transform* anchor) {
    auto* fetch = AddPlayItem<MoveItemFrisBee>(host, model, anchor);
    GameObject* f = Marker("FrisBee", yard, {0.9f, 1.0f, kPetZ - 0.3f});
    auto* body = f->AddComponent<eng::Rigidbody>();
    body->mass = 10;
    // A kinematic body is not moved by gravity or pushes, so the disc stays where it is put until
    // something changes this.
    body->isKinematic = true;
    f->AddComponent<eng::BoxCollider>()->size = {0.7f, 0.1f, 0.7f};
    GameObject* look = Shape(f->transform(), PrimitiveType::Cylinder, "FrisBeeLook", glm::vec3(0), {0.7f, 0.04f, 0.7f},
                             Color(0.95f, 0.25f, 0.6f));
    auto* move = f->AddComponent<FrisBeeMove>();
    move->FrisBeeRigid = body;
    // Kept in the yard's space, not the world's, and read after the marker is placed. With the
    // yard at its place, world (0.9, 1, -84.3) becomes local (-0.9, 1, 0.3).
    move->FrisBeePos = f->transform()->localPosition();
    move->FrisBeeForce = {0, 45, 0};
    move->FrisBeeAni = Spin(look, 0.4f);
    move->FrisBeeAni->SetEnabled(false);
    f->SetActive(false);
    fetch->FrisBee = f;
    fetch->FrisMoveSet = move;
    // The disc in the mouth belongs to the pet's model, so the model must be built already. A
    // model without that child leaves the field at its default.
    if (Transform* mouth = model->Find("MouthFrisBee")) fetch->MouthFrisBee = mouth->gameObject();
    fetch->MoveStartAudio = Tone("whoosh");
    fetch->DogAudio = Tone("bark_run");
    fetch->DogAudio2 = Tone("bark_happy");
    return fetch;
}

MoveItemBone* BuildBone(GameObject* host, Transform* yard, Transform* model, Transform* anchor) {
    auto* item = AddPlayItem<MoveItemBone>(host, model, anchor);
    const glm::vec3 start{1.8f, 0.2f, -79.0f};
    // A separate marker keeps the starting place while the bone itself is moved about.
    item->BonePos = Marker("BonePos", yard, start)->transform();
    GameObject* bone = BoneLook(yard, "Bone");
    bone->transform()->SetPosition(start);
    bone->SetActive(false);
    item->Bone = bone;
    if (Transform* mouth = model->Find("MouseBone")) item->MouseBone = mouth->gameObject();
    const glm::vec3 mouthAt{0, 1.25f, kPetZ + 0.6f};
    // Each path is a high point followed by an end point, in world numbers. The first ends at the
    // mouth, 1.25 up; the second comes down at (-3.2, 0.15, -82.5) to the side of the pet; the
    // third comes down at (0.3, 0.15, -83.1), just in front of it.
    item->Path = {{1.2f, 2.2f, -80.5f}, mouthAt};
    item->Path2 = {{-1.4f, 2.0f, kPetZ + 0.8f}, {-3.2f, 0.15f, kPetZ + 1.5f}};
    item->Path3 = {{1.0f, 1.8f, -81.0f}, {0.3f, 0.15f, kPetZ + 0.9f}};
    item->DogAudio = Tone("crunch");
    item->DogAudio2 = Tone("chew");
    return item;
}

MoveItemTornado* BuildTornado(GameObject* host, Transform* yard, Transform* model, Transform* anchor) {
    auto* item = AddPlayItem<MoveItemTornado>(host, model, anchor);
    GameObject* t = Marker("Tornado", yard, {3.0f, 0, -96.0f});
    // Local to the yard, so it must be read after the marker is placed: world (3, 0, -96) gives
    // (-3, 0, 12), which is 12 behind the pet.
    item->TornadoPos = t->transform()->localPosition();
    GameObject* look = GameObject::Create("TornadoLook", t->transform());
    for (int i = 0; i < 5; ++i) {
        // The five rings widen upwards: widths 0.5, 0.85, 1.2, 1.55 and 1.9 at heights 0.3 to 2.7.
        // Every second one sits 0.08 off the axis, so the round shapes still show that they spin.
        const float w = 0.5f + 0.35f * static_cast<float>(i);
        Shape(look->transform(), PrimitiveType::Cylinder, "Whirl", {0.08f * static_cast<float>(i % 2), 0.3f + 0.6f * i, 0},
              {w, 0.3f, w}, Color(0.55f + 0.06f * i, 0.58f + 0.06f * i, 0.65f + 0.05f * i, 0.9f));
    }
    // The turn is put on the inner look, leaving the rotation of the outer object free for the
    // item. It is not switched off here; hiding the outer object hides the look with it.
    Spin(look, 0.5f);
    t->SetActive(false);
    item->Tornado = t;
    item->DogAudio = Tone("bark_happy");
    item->DogAudio3 = Tone("bark_angry");
    return item;
}

MoveItemLighting* BuildLightning(GameObject* host, Transform* yard, Transform* model, Transform* anchor) {
    auto* item = AddPlayItem<MoveItemLighting>(host, model, anchor);
    item->EffectParent = GameObject::Create("Effects", yard)->transform();
    // These two names must match the templates registered below letter for letter; the compiler
    // does not check them.
    item->Lighting = "Yard/LightningBolt";
    item->LightingEffect = "Yard/LightningStrike";
    item->LightingAudio1 = Tone("thunder_rumble");
    item->LightingAudio2 = Tone("thunder_strike");
    item->DogAudio = Tone("yelp");
    return item;
}

// The bolt falls from its root along the root's z axis (the item turns the
// root 90 degrees about x, so that is straight down) and the strike flashes
// on the ground; both remove themselves.
PG_TEMPLATE("Yard/LightningBolt", [] {
    GameObject* bolt = GameObject::Create("LightningBolt");
    const Color yellow(1.0f, 0.95f, 0.3f);
    // The two pieces cover z 0 to 3 and 3 to 6, so the bolt is 6 long without a gap. Their
    // different x offsets, 0.2 and -0.1, give it its jag.
    Shape(bolt->transform(), PrimitiveType::Cube, "BoltUpper", {0.2f, 0, 1.5f}, {0.12f, 0.12f, 3.0f}, yellow);
    Shape(bolt->transform(), PrimitiveType::Cube, "BoltLower", {-0.1f, 0, 4.5f}, {0.12f, 0.12f, 3.0f}, yellow);
    bolt->AddComponent<removal::Destroy>()->time = 1.1f;
    return bolt;
});

PG_TEMPLATE("Yard/LightningStrike", [] {
    GameObject* strike = GameObject::Create("LightningStrike");
    Shape(strike->transform(), PrimitiveType::Cylinder, "Flash", glm::vec3(0), {1.6f, 0.02f, 1.6f},
          Color(1.0f, 1.0f, 0.7f));
    Shape(strike->transform(), PrimitiveType::Sphere, "Spark", {0, 0.3f, 0}, glm::vec3(0.6f), Color(1.0f, 0.9f, 0.2f));
    strike->AddComponent<removal::Destroy>()->time = 0.8f;
    return strike;
});

}  // namespace

// A half turn about y at z -84 maps yard (x, y, z) to world (-x, y, -84 - z). The fence at yard z
// 46 therefore stands at world z -130, and yard x 7 is world x -7.
void PlaceYardRoot(Transform* yard) {
    yard->SetPosition({0, 0, kPetZ});
    yard->SetEulerAngles({0, 180, 0});
}

void BuildYardGround(Transform* yard) {
    // In the yard's space the pet stands at the origin facing -z, where the
    // player is; the play area lies behind it up to 44 units.
    GameObject* ground = GameObject::Create("Ground", yard);
    ground->SetLayer("MoveLand");
    auto* box = ground->AddComponent<eng::BoxCollider>();
    // With its centre 0.1 down and a height of 0.2, the box's top lies at y 0, level with the
    // grass. Along z it covers 13 - 36 = -23 to 49, which is world -61 to -133. The grass plane is
    // 10 units wide at scale 1, so 3 and 7.2 match the box's 30 and 72; change both together.
    box->size = {30, 0.2f, 72};
    box->center = {0, -0.1f, 13};
    Shape(ground->transform(), PrimitiveType::Plane, "Grass", {0, 0, 13}, {3, 1, 7.2f}, Color(0.45f, 0.75f, 0.35f));
    for (glm::vec2 tree : {glm::vec2(-6.5f, 5), glm::vec2(7, 9), glm::vec2(-11, 24), glm::vec2(12.5f, 33)}) {
        Shape(yard, PrimitiveType::Cylinder, "Trunk", {tree.x, 0.8f, tree.y}, {0.35f, 0.8f, 0.35f},
              Color(0.45f, 0.3f, 0.18f));
        Shape(yard, PrimitiveType::Sphere, "Crown", {tree.x, 2.2f, tree.y}, glm::vec3(1.6f), Color(0.25f, 0.6f, 0.25f));
    }
    Shape(yard, PrimitiveType::Cube, "Fence", {0, 0.5f, 46}, {30, 1, 0.2f}, Color(0.85f, 0.75f, 0.6f));
}

bool YardHasPlayItems(PlayerType kind) { return kind == PlayerType::Dog || kind == PlayerType::Unicorn; }

void BuildYardPlayItems(Transform* yard, GameObject* petRoot) {
    if (!yard || !petRoot) return;
    // The search includes inactive objects, so a hidden pet is found too. Without a pet the
    // function returns before it has created anything.
    auto* pet = petRoot->GetComponentInChildren<PlayerAniController>(true);
    if (!pet) return;
    Transform* model = pet->transform();
    Transform* anchor = pet->PlayerPos.get();
    GameObject* host = GameObject::Create("PlayItems", yard);
    auto* dog = host->AddComponent<MoveItemDog>();
    dog->playerControl = pet;
    // The place above the pet root is kept where there is one; a pet root at the top of the scene
    // stands in for its own place.
    dog->PetPlace = petRoot->transform()->parent() ? petRoot->transform()->parent() : petRoot->transform();
    dog->FrisBeeControl = BuildFrisbee(host, yard, model, anchor);
    dog->BoneControl = BuildBone(host, yard, model, anchor);
    dog->TornadoControl = BuildTornado(host, yard, model, anchor);
    dog->BallControl = BuildCourt(host, yard, model, anchor);
    dog->LightingControl = BuildLightning(host, yard, model, anchor);
    UseYardCamera(dog->BallControl.get(), yard);
}

MoveItemRabbitBall* BuildYardHitBall(Transform* yard, GameObject* petRoot) {
    if (!yard || !petRoot) return nullptr;
    auto* pet = petRoot->GetComponentInChildren<PlayerAniController>(true);
    if (!pet) return nullptr;
    GameObject* host = GameObject::Create("HitBall", yard);
    // Its own host and court name keep this game apart from the ball item's court, so both can
    // stand in one yard.
    auto* game = BuildCourt<MoveItemRabbitBall>(host, yard, pet->transform(), pet->PlayerPos.get(), "HitCourt");
    UseYardCamera(game, yard);
    return game;
}

void BuildYardButtonRow(Transform* petPlace, bool itemNames) {
    static const char* kItems[] = {"Frisbee", "Bone", "Tornado", "Ball", "Lightning"};
    auto* row = GameObject::Create("YardButtons")->AddComponent<CanDragPlayer>();
    GameObject* root = placeholder::RetainedRoot("Row", 5);
    root->transform()->SetParent(row->transform(), false);
    // The pet under its place at the press: the model swap may have rebuilt it.
    eng::Ptr<Transform> place(petPlace);
    for (int i = 0; i < 5; ++i) {
        const std::string number = std::to_string(i + 1);
        const std::string caption = itemNames ? kItems[i] : "Action " + number;
        // Five centres 96 apart around the middle: -192, -96, 0, 96 and 192. Buttons 90 wide leave
        // gaps of 6.
        const float x = -192.0f + 96.0f * static_cast<float>(i);
        eng::UIButton* b = placeholder::RetainedButton(
            root, "Action" + number, caption, {90, 44}, {x, -215}, Color(0.3f, 0.45f, 0.75f),
            eng::EventDelegate([place, number] {
                if (!place) return;
                if (auto* p = place->gameObject()->GetComponentInChildren<PlayerAniController>(true))
                    p->ClickAniButton(number);
            }));
        // Added in button order, so index 0 holds "Action1". The object names and the numbers sent
        // stay the same whichever captions are shown.
        row->ActionButtons.emplace_back(b->gameObject());
    }
    GameObject* bar = placeholder::Sprite(root, "ItemTime", {300, 18}, {0, 300}, Color(0.15f, 0.15f, 0.2f, 0.8f))
                          ->gameObject();
    // The fill is 4 smaller than the bar each way, which leaves a rim of 2. It is a child of the
    // bar, so showing or hiding the bar takes it along.
    eng::UISprite* fill = placeholder::Sprite(bar, "Fill", {296, 14}, {0, 0}, Color(0.95f, 0.8f, 0.2f), 1);
    fill->type = eng::UISprite::Type::Filled;
    bar->SetActive(false);
    row->Progress = bar;
    row->ProgressFill = fill;
}
