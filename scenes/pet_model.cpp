#include "scenes/pet_model.h"

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ai/behavior_tree.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/rig/eye_blink.h"
#include "engine/scenes/scenes.h"
#include "engine/render/materials.h"
#include "engine/res/resources.h"
#include "game/core/pet/cat_audio_set.h"
#include "engine/physics3d/joint.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/ragdoll.h"
#include "game/core/pet/drag_player.h"
#include "game/core/pet/player_dress.h"
#include "game/core/pet/player_express_cat.h"
#include "game/core/pet/player_express_control.h"
#include "game/core/pet/player_expression.h"
#include "game/core/pet/random_eye.h"
#include "game/core/pet/player_idle.h"
#include "game/core/pet/player_sleep.h"
#include "game/core/pet/player_sound_control.h"
#include "game/core/pet/touch_sound_control.h"
#include "game/core/props/companion_player.h"
#include "game/core/props/husky_hat.h"
#include "game/home/furniture/ui_furniture_info.h"
#include "game/core/voice/repeat_state_machine.h"
#include "game/build_settings.h"
#include "game/home/yard/fireball.h"
#include "scenes/action_props.h"
#include "scenes/bath_room.h"
#include "scenes/dress_picker.h"
#include "scenes/placeholder_shapes.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using eng::Transform;
using placeholder::Shape;
using Room = PlayerAniController::SceneType;
using Clip = std::shared_ptr<eng::AudioClip>;

enum class Ears { None, Round, Tall, Pointy, Floppy };
enum class Extra { None, Beak, Horn, Horns };

struct Look {
    PlayerType kind;
    const char* name;
    Color body;
    Color accent;
    Ears ears;
    Extra extra;
};

const std::array<Look, 21>& Looks() {
    using P = PlayerType;
    static const std::array<Look, 21> looks{{
        {P::Monkey, "monkey", {0.55f, 0.36f, 0.22f}, {0.93f, 0.78f, 0.6f}, Ears::Round, Extra::None},
        {P::Puppy, "puppy", {0.93f, 0.8f, 0.55f}, {0.55f, 0.35f, 0.2f}, Ears::Floppy, Extra::None},
        {P::Chick, "chick", {1.0f, 0.88f, 0.25f}, {1.0f, 0.55f, 0.1f}, Ears::None, Extra::Beak},
        {P::Mouse, "mouse", {0.7f, 0.7f, 0.72f}, {1.0f, 0.7f, 0.75f}, Ears::Round, Extra::None},
        {P::Dragon, "dragon", {0.3f, 0.7f, 0.35f}, {0.95f, 0.85f, 0.3f}, Ears::None, Extra::Horns},
        {P::Snake, "snake", {0.45f, 0.75f, 0.3f}, {0.9f, 0.3f, 0.3f}, Ears::None, Extra::None},
        {P::Rabbit, "rabbit", {0.97f, 0.97f, 0.97f}, {1.0f, 0.7f, 0.75f}, Ears::Tall, Extra::None},
        {P::Sheep, "sheep", {0.98f, 0.98f, 0.93f}, {0.3f, 0.3f, 0.3f}, Ears::Floppy, Extra::None},
        {P::Pig, "pig", {1.0f, 0.72f, 0.75f}, {0.95f, 0.5f, 0.6f}, Ears::Pointy, Extra::None},
        {P::Pony, "pony", {0.75f, 0.5f, 0.3f}, {0.35f, 0.2f, 0.12f}, Ears::Pointy, Extra::None},
        {P::Calf, "calf", {0.97f, 0.97f, 0.97f}, {0.15f, 0.15f, 0.15f}, Ears::Floppy, Extra::Horns},
        {P::Tiger, "tiger", {1.0f, 0.6f, 0.15f}, {0.15f, 0.1f, 0.05f}, Ears::Round, Extra::None},
        {P::Cat, "cat", {0.85f, 0.85f, 0.88f}, {1.0f, 0.65f, 0.7f}, Ears::Pointy, Extra::None},
        {P::PuppyAndChick, "puppyandchick", {0.93f, 0.8f, 0.55f}, {1.0f, 0.88f, 0.25f}, Ears::Floppy, Extra::None},
        {P::HuskyDog, "huskydog", {0.55f, 0.6f, 0.68f}, {0.97f, 0.97f, 0.97f}, Ears::Pointy, Extra::None},
        {P::Dinosaur, "dinosaur", {0.4f, 0.65f, 0.9f}, {0.95f, 0.9f, 0.4f}, Ears::None, Extra::Horn},
        {P::Bird, "bird", {0.35f, 0.65f, 1.0f}, {1.0f, 0.75f, 0.1f}, Ears::None, Extra::Beak},
        {P::Parrot, "parrot", {0.2f, 0.8f, 0.3f}, {1.0f, 0.3f, 0.15f}, Ears::None, Extra::Beak},
        {P::Dog, "dog", {0.6f, 0.42f, 0.25f}, {0.95f, 0.92f, 0.85f}, Ears::Floppy, Extra::None},
        {P::Basset, "basset", {0.8f, 0.55f, 0.3f}, {0.97f, 0.97f, 0.95f}, Ears::Floppy, Extra::None},
        {P::Unicorn, "unicorn", {0.98f, 0.93f, 1.0f}, {1.0f, 0.8f, 0.35f}, Ears::Pointy, Extra::Horn},
    }};
    return looks;
}

const Look& LookOf(PlayerType kind) {
    for (const Look& l : Looks())
        if (l.kind == kind) return l;
    return Looks()[1];
}

// The clip of a slot: a file under "pet/<kind>/" when there is one, else the
// tone that stands in for it.
struct Clips {
    std::string folder;
    Clip operator()(const std::string& slot) const { return eng::AudioClips::Load(folder + slot); }
};

GameObject* Child(const std::string& name, Transform* parent, glm::vec3 pos) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    return go;
}

// A touch zone: an unscaled object carrying the collider, with its look below it.
GameObject* Zone(const std::string& name, Transform* parent, glm::vec3 pos) {
    GameObject* go = Child(name, parent, pos);
    go->SetLayer("PlayerAni");
    return go;
}

eng::ParticleSystem* Effect(GameObject* go, const Color& color, float rate, bool loop) {
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->startColor = color;
    ps->startSize = 0.08f;
    ps->startSpeed = 1.2f;
    ps->startLifetime = 0.8f;
    ps->duration = 1.0f;
    ps->loop = loop;
    ps->emissionRate = rate;
    ps->shapeAngle = 60;
    ps->gravityModifier = 0.2f;
    ps->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    return ps;
}

const Color kEyeColour(0.08f, 0.06f, 0.06f);

// Two eyes in one mesh with a blend shape per slot; the kind's closed-eyes
// slot squashes them shut, the others are placeholders.
std::shared_ptr<eng::Mesh> EyesMesh(int closedShape) {
    auto ball = eng::Mesh::CreatePrimitive(PrimitiveType::Sphere);
    std::vector<glm::vec3> v;
    std::vector<int> t;
    for (float side : {-1.0f, 1.0f}) {
        int base = static_cast<int>(v.size());
        for (const glm::vec3& p : ball->vertices()) v.push_back(p * 0.13f + glm::vec3(side * 0.16f, 0, 0));
        for (int i : ball->triangles()) t.push_back(base + i);
    }
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = "Eyes";
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    mesh->RecalculateNormals();
    int blink = closedShape >= 0 ? closedShape : 0;
    for (int i = 0; i <= 18; ++i)
        mesh->AddScaleBlendShape("Shape" + std::to_string(i), i == blink ? glm::vec3(1.1f, 0.08f, 1) : glm::vec3(1));
    return mesh;
}

// Seconds an expression shape of a blend-shape face takes to fade in or out.
constexpr float kExpressionFade = 0.25f;

// The mouth: a dark oval whose blend shapes are the face's custom shapes.
const char* const kFaces[] = {"Smile", "Sad", "Angry", "Devious", "Happy", "Shriek"};

std::shared_ptr<eng::Mesh> MouthMesh() {
    auto ball = eng::Mesh::CreatePrimitive(PrimitiveType::Sphere);
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = "Mouth";
    mesh->SetVertices(ball->vertices());
    mesh->SetTriangles(ball->triangles());
    mesh->RecalculateNormals();
    const glm::vec3 scales[] = {{1.7f, 0.9f, 1}, {0.8f, 0.5f, 1}, {1.4f, 0.35f, 1},
                                {1.3f, 0.6f, 1}, {1.6f, 2.0f, 1}, {1.1f, 3.0f, 1}};
    const glm::vec3 pivots[] = {{0, 0.5f, 0}, {0, -0.5f, 0}, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0.5f, 0}};
    for (int i = 0; i < 6; ++i) mesh->AddScaleBlendShape(kFaces[i], scales[i], pivots[i]);
    return mesh;
}

// A blend-shape face: each clip's timed face fades that mouth shape in and,
// near the clip's end, out again.
void ShapeFaceEvents(nlohmann::json& g) {
    struct Face {
        const char* timed;
        int shape;
    };
    static const Face faces[] = {{"AngryExpress", 2}, {"DeviousExpress", 3}, {"HappyExpress", 4}, {"ShriekExpress", 5}};
    for (auto& st : g["layers"][0]["states"]) {
        if (!st.contains("events")) continue;
        nlohmann::json added = nlohmann::json::array();
        for (const auto& e : st["events"])
            for (const Face& f : faces)
                if (e.value("function", "") == f.timed) {
                    added.push_back({{"time", e.value("time", 0.0)}, {"function", "ExpressionCall"}, {"int", f.shape}});
                    added.push_back({{"time", 0.85}, {"function", "EndCall"}, {"int", f.shape}});
                }
        for (auto& e : added) st["events"].push_back(e);
    }
}

// A kind's own copy of the pet graph: the dragon's idles also thunder and
// spit a fire ball, the parrot's idles start its two idle flights and its
// flights switch bools of their own, the unicorn holds a prologue pose.
// Other kinds keep the shared graph.
void KindGraph(eng::Animator* animator, PlayerType kind) {
    if (kind != PlayerType::Dragon && kind != PlayerType::Parrot && kind != PlayerType::Unicorn &&
        !HasBlendShapeFace(kind))
        return;
    auto text = eng::Resources::LoadText("anim/pet.json", eng::Animator::kMaxGraphFileBytes);
    if (!text) return;
    nlohmann::json g = nlohmann::json::parse(*text, nullptr, false);
    if (g.is_discarded()) return;
    auto idleEvent = [&](const char* state, double time, const char* function) {
        for (auto& st : g["layers"][0]["states"])
            if (st["name"] == state) st["events"].push_back({{"time", time}, {"function", function}});
    };
    auto boolParam = [&](const char* name) { g["parameters"].push_back({{"name", name}, {"type", "bool"}}); };
    if (kind == PlayerType::Dragon) {
        idleEvent("idle3", 0.4, "IdleThunder");
        idleEvent("idle4", 0.5, "IdleFire");
    } else if (kind == PlayerType::Parrot) {
        idleEvent("idle3", 0.3, "FlyCall");
        idleEvent("idle4", 0.3, "FlyCall2");
        for (const char* b : {"Idle_Flying", "Idle2_Glide", "Action1_running", "Action1_flying", "Action2_flying",
                              "Action3_glide", "Action4_flying", "Action4_walking", "Action5_flying",
                              "Action5_running", "Action5_walking"})
            boolParam(b);
    } else if (kind == PlayerType::Unicorn) {
        boolParam("Prologue");
    } else {
        ShapeFaceEvents(g);
    }
    animator->SetControllerFromText(g.dump(), std::string("anim/pet.json (") + PetKindName(kind) + ")");
}

void BuildEars(const Look& look, Transform* head) {
    for (float side : {-1.0f, 1.0f}) {
        std::string name = side < 0 ? "EarRight" : "EarLeft";
        switch (look.ears) {
            case Ears::None: break;
            case Ears::Round:
                Shape(head, PrimitiveType::Sphere, name, {side * 0.33f, 0.35f, 0}, glm::vec3(0.28f), look.body);
                break;
            case Ears::Tall:
                Shape(head, PrimitiveType::Capsule, name, {side * 0.18f, 0.65f, 0.05f}, {0.15f, 0.3f, 0.08f}, look.body);
                break;
            case Ears::Pointy: {
                GameObject* ear = Shape(head, PrimitiveType::Cube, name, {side * 0.28f, 0.4f, 0}, {0.18f, 0.18f, 0.08f},
                                        look.body);
                ear->transform()->SetLocalEulerAngles({0, 0, 45});
                break;
            }
            case Ears::Floppy:
                Shape(head, PrimitiveType::Cube, name, {side * 0.45f, 0.05f, 0.05f}, {0.12f, 0.4f, 0.25f}, look.accent);
                break;
        }
    }
    switch (look.extra) {
        case Extra::None: break;
        case Extra::Beak: break;  // the snout zone is the beak
        case Extra::Horn:
            Shape(head, PrimitiveType::Cylinder, "Horn", {0, 0.5f, -0.15f}, {0.07f, 0.18f, 0.07f}, look.accent);
            break;
        case Extra::Horns:
            for (float side : {-1.0f, 1.0f})
                Shape(head, PrimitiveType::Cylinder, side < 0 ? "HornRight" : "HornLeft", {side * 0.2f, 0.45f, 0},
                      {0.06f, 0.12f, 0.06f}, look.accent);
            break;
    }
}

}  // namespace

const char* PetKindName(PlayerType kind) { return LookOf(kind).name; }

bool HasBlendShapeFace(PlayerType kind) { return kind == PlayerType::Pig; }

namespace {
struct Breed {
    const char* name;
    Color body;
    Color accent;
    Ears ears;
};
// Model id 0 is the plain dog of the edition; ids 1 to 9 the breeds.
const Breed kBreeds[] = {
    {"Dog", {0.6f, 0.42f, 0.25f}, {0.95f, 0.92f, 0.85f}, Ears::Floppy},
    {"BullDog", {0.85f, 0.75f, 0.6f}, {0.35f, 0.25f, 0.2f}, Ears::Round},
    {"Cocker", {0.8f, 0.5f, 0.2f}, {0.6f, 0.3f, 0.1f}, Ears::Floppy},
    {"Malamute", {0.45f, 0.45f, 0.5f}, {0.97f, 0.97f, 0.97f}, Ears::Pointy},
    {"Shihtzu", {0.95f, 0.9f, 0.8f}, {0.55f, 0.4f, 0.3f}, Ears::Floppy},
    {"Bigear", {0.9f, 0.8f, 0.6f}, {0.5f, 0.3f, 0.2f}, Ears::Tall},
    {"Corgi", {0.95f, 0.6f, 0.25f}, {0.98f, 0.98f, 0.95f}, Ears::Pointy},
    {"Shiba", {0.9f, 0.55f, 0.3f}, {0.98f, 0.95f, 0.9f}, Ears::Pointy},
    {"Big muzzle", {0.3f, 0.25f, 0.22f}, {0.75f, 0.6f, 0.45f}, Ears::Floppy},
    {"Shihtzu Gray", {0.7f, 0.7f, 0.72f}, {0.4f, 0.4f, 0.42f}, Ears::Floppy},
};
constexpr float kBirdScales[] = {0.6f, 0.8f, 1.0f};

// The look of a model id of a kind that swaps models.
Look VariantLook(PlayerType kind, int modelId) {
    Look look = LookOf(kind);
    if (kind == PlayerType::Dog && modelId >= 0 && modelId < 10) {
        look.body = kBreeds[modelId].body;
        look.accent = kBreeds[modelId].accent;
        look.ears = kBreeds[modelId].ears;
    }
    return look;
}

// The Bird starts small: its scene model is the first one.
float VariantScale(PlayerType kind, int modelId) {
    if (kind != PlayerType::Bird) return 1.0f;
    return modelId >= 0 && modelId < 3 ? kBirdScales[modelId] : kBirdScales[0];
}
}  // namespace

const char* DogBreedName(int modelId) { return modelId >= 0 && modelId < 10 ? kBreeds[modelId].name : ""; }

int SwapModelCount(PlayerType kind) {
    if (kind == PlayerType::Dog) return 10;
    if (kind == PlayerType::Bird) return 3;
    return 0;
}

GameObject* BoneLook(Transform* parent, const std::string& name) {
    GameObject* bone = GameObject::Create(name, parent);
    const Color white(0.97f, 0.95f, 0.88f);
    Shape(bone->transform(), PrimitiveType::Cube, "Shaft", glm::vec3(0), {0.5f, 0.1f, 0.1f}, white);
    for (float x : {-0.27f, 0.27f})
        Shape(bone->transform(), PrimitiveType::Sphere, "Knob", {x, 0, 0}, glm::vec3(0.17f), white);
    return bone;
}

void BuildPetDrag(Transform* room, bool isOutDoor) {
    GameObject* go = GameObject::Create("DragPlayer", room);
    GameObject* target = GameObject::Create("MoveTarget", go->transform());
    target->AddComponent<eng::ConfigurableJoint>();
    auto* drag = go->AddComponent<DragPlayer>();
    drag->IsOutDoor = isOutDoor;
    drag->MoveTarget = target->transform();
    const glm::vec3 at = room ? room->position() : glm::vec3(0);
    drag->MinX = at.x - 3.5f;
    drag->MaxX = at.x + 3.5f;
    drag->MinZ = at.z - 3.0f;
    drag->MaxZ = at.z + 2.5f;
}

namespace {
// The second animal of the two-animal builds: a chick or a second dog beside
// the pet, sharing its room root. Its look stands to the pet's right (the
// companion's own place is the pet's), and it keeps facing the player.
void BuildCompanion(PlayerType kind, Transform* root, GameObject* pet, bool walks) {
    const bool chick = kind == PlayerType::PuppyAndChick;
    const Look look = chick ? LookOf(PlayerType::Chick) : LookOf(PlayerType::HuskyDog);
    GameObject* mate = Child(chick ? "Chick_Model" : "Puppy_Model2", root, glm::vec3(0));
    Transform* m = mate->transform();
    const float k = chick ? 0.55f : 0.85f;
    const glm::vec3 side(chick ? -0.9f : -1.05f, 0, 0.3f);
    auto part = [&](const char* name, PrimitiveType type, glm::vec3 pos, glm::vec3 size, Color color) {
        GameObject* go = Child(name, m, side + pos * k);
        Shape(go->transform(), type, std::string(name) + "Look", glm::vec3(0), size * k, color);
        return go;
    };
    part("Belly", PrimitiveType::Sphere, {0, 0.8f, 0}, {1.0f, 0.9f, 0.9f}, look.body);
    part("Belly2", PrimitiveType::Cube, {0, 0.9f, -0.45f}, {0.42f, 0.34f, 0.04f}, look.accent);
    GameObject* head = part("Head", PrimitiveType::Sphere, {0, 1.62f, -0.05f}, glm::vec3(0.9f), look.body);
    part("Head2", chick ? PrimitiveType::Cube : PrimitiveType::Sphere, {0, 1.5f, -0.5f},
         chick ? glm::vec3(0.22f, 0.12f, 0.25f) : glm::vec3(0.28f, 0.22f, 0.22f), look.accent);
    part("LeftFeet", PrimitiveType::Cube, {0.28f, 0.15f, -0.2f}, {0.3f, 0.3f, 0.4f}, look.accent);
    part("RightFeet", PrimitiveType::Cube, {-0.28f, 0.15f, -0.2f}, {0.3f, 0.3f, 0.4f}, look.accent);
    GameObject* eyes = Child("Eyes", head->transform(), glm::vec3(0, 0.12f, -0.4f) * k);
    for (float x : {-0.16f, 0.16f})
        Shape(eyes->transform(), PrimitiveType::Sphere, "Eye", glm::vec3(x, 0, 0) * k, glm::vec3(0.13f * k),
              Color(0.08f, 0.06f, 0.06f));
    if (!chick) BuildEars(look, head->transform());

    auto* animator = mate->AddComponent<eng::Animator>();
    animator->SetController(chick ? "anim/companion_chick.json" : "anim/companion_husky.json");
    if (walks) {
        auto* agent = mate->AddComponent<eng::NavMeshAgent>();
        agent->walkableLayers = eng::Layers::GetMask({"MoveLand"});
        agent->stoppingDistance = 0.1f;
        agent->updateRotation = false;
        agent->SetEnabled(false);
    }
    auto* tree = mate->AddComponent<eng::BehaviorTree>();
    tree->AddBool("IsCanMove");
    tree->AddBool("IsAction");
    tree->LoadTree(chick ? "behavior/companion_chick.json" : "behavior/companion_husky.json");
    tree->SetEnabled(false);  // its entering clip starts it
    auto* controller = pet->GetComponent<PlayerAniController>();
    if (chick) {
        mate->AddComponent<ChickPlayer>()->playerControl = controller;
        auto* eyeLayer = mate->AddComponent<ChickEyes>();
        eyeLayer->playerControl = controller;
        eyeLayer->PlayerAni = animator;
        return;
    }
    mate->AddComponent<HuskyPlayer>()->playerControl = controller;
    // Both dogs' hats, shown or hidden by one saved switch.
    auto* hats = mate->AddComponent<HuskyHat>();
    const Color red(0.85f, 0.2f, 0.2f);
    hats->Hats.push_back(Shape(head->transform(), PrimitiveType::Cylinder, "HuskyHatLook", glm::vec3(0, 0.45f, 0) * k,
                               glm::vec3(0.35f, 0.12f, 0.35f) * k, red));
    if (Transform* petHead = pet->transform()->Find("Head"))
        hats->Hats.push_back(Shape(petHead, PrimitiveType::Cylinder, "HuskyHatLook", {0, 0.45f, 0},
                                   {0.35f, 0.12f, 0.35f}, red));
    // The dress room's hat button flips the dogs' hats in these builds.
    UIFurnitureButton::CompanionHatToggle = [] {
        if (HuskyHat::Instance) HuskyHat::Instance->Click();
    };
}
}  // namespace

GameObject* BuildPetModel(PlayerType kind, Room room, int modelId) {
    const Look look = VariantLook(kind, modelId);
    const Clips clip{std::string("pet/") + look.name + "/"};
    static const char* kRoomNames[] = {"OutDoor", "KitchenRoom", "LivingRoom", "BedRoom", "BathRoom"};

    GameObject* root = GameObject::Create(std::string("Pet_") + kRoomNames[static_cast<int>(room)]);
    GameObject* anchor = Child("PlayerPos", root->transform(), glm::vec3(0));
    // A breed's model is named after it: the sleep look asks the name.
    const std::string modelName =
        kind == PlayerType::Dog && modelId > 0 ? std::string("Player ") + DogBreedName(modelId) : "Player";
    GameObject* model = Child(modelName, root->transform(), glm::vec3(0));
    model->tag = "Player";
    Transform* m = model->transform();
    m->SetLocalScale(glm::vec3(VariantScale(kind, modelId)));

    // The animator first: its machine is ready when the controller enables.
    auto* animator = model->AddComponent<eng::Animator>();
    animator->SetController("anim/pet.json");

    // --- body -------------------------------------------------------------------
    GameObject* belly = Zone("Belly", m, {0, 0.8f, 0});
    belly->AddComponent<eng::BoxCollider>()->size = {0.9f, 0.8f, 0.8f};
    Shape(belly->transform(), PrimitiveType::Sphere, "BellyLook", glm::vec3(0), {1.0f, 0.9f, 0.9f}, look.body);

    GameObject* belly2 = Zone("Belly2", m, {0, 0.9f, -0.43f});
    belly2->AddComponent<eng::BoxCollider>()->size = {0.42f, 0.34f, 0.08f};
    // Drawn just clear of the belly's front (z -0.45), which would otherwise
    // poke through the patch where they touch.
    Shape(belly2->transform(), PrimitiveType::Cube, "Belly2Look", {0, 0, -0.025f}, {0.42f, 0.34f, 0.04f},
          look.accent);

    GameObject* head = Zone("Head", m, {0, 1.62f, -0.05f});
    head->AddComponent<eng::SphereCollider>()->radius = 0.45f;
    Shape(head->transform(), PrimitiveType::Sphere, "HeadLook", glm::vec3(0), glm::vec3(0.9f), look.body);
    BuildEars(look, head->transform());

    GameObject* head2 = Zone("Head2", m, {0, 1.5f, -0.5f});
    head2->AddComponent<eng::SphereCollider>()->radius = 0.14f;
    bool beak = look.extra == Extra::Beak;
    Shape(head2->transform(), beak ? PrimitiveType::Cube : PrimitiveType::Sphere, "Head2Look", glm::vec3(0),
          beak ? glm::vec3(0.22f, 0.12f, 0.25f) : glm::vec3(0.28f, 0.22f, 0.22f), look.accent);

    for (float side : {-1.0f, 1.0f}) {
        // The pet faces -z, so its left is +x.
        GameObject* foot = Zone(side > 0 ? "LeftFeet" : "RightFeet", m, {side * 0.28f, 0.15f, -0.2f});
        foot->AddComponent<eng::BoxCollider>()->size = {0.3f, 0.3f, 0.4f};
        Shape(foot->transform(), PrimitiveType::Cube, foot->name + "Look", glm::vec3(0), {0.3f, 0.3f, 0.4f}, look.accent);
    }

    GameObject* eyes = Child("Eyes", head->transform(), {0, 0.12f, -0.4f});
    auto* face = eyes->AddComponent<eng::SkinnedMeshRenderer>();
    int closed = PlayerAniController::ClosedEyesShape(kind);
    face->SetSharedMesh(EyesMesh(closed));
    face->material()->color = kEyeColour;

    GameObject* mouthObj = Child("Mouth", head->transform(), {0, -0.3f, -0.36f});
    mouthObj->transform()->SetLocalScale({0.16f, 0.05f, 0.04f});
    auto* mouth = mouthObj->AddComponent<eng::SkinnedMeshRenderer>();
    mouth->SetSharedMesh(MouthMesh());
    mouth->material()->color = Color(0.45f, 0.08f, 0.1f);

    // The cat's face is a texture on a flat plate just in front of its head
    // (a four-corner mesh shows the whole picture); the face draws its own
    // nose, so the snout zone's look steps aside.
    eng::SkinnedMeshRenderer* catFace = nullptr;
    if (kind == PlayerType::Cat) {
        GameObject* plate = Child("FacePlate", head->transform(), {0, -0.02f, -0.47f});
        plate->transform()->SetLocalScale({0.5f, 0.4f, 1});
        catFace = plate->AddComponent<eng::SkinnedMeshRenderer>();
        catFace->SetSharedMesh(eng::Mesh::CreatePrimitive(PrimitiveType::Quad));
        catFace->material()->shader = "Unlit/Texture";
        eyes->SetActive(false);
        mouthObj->SetActive(false);
        if (Transform* snout = head2->transform()->Find("Head2Look")) snout->gameObject()->SetActive(false);
    }

    GameObject* headPos = Child("HeadPos", m, {0, 2.2f, 0});

    // --- sound --------------------------------------------------------------------
    auto source = [&](const char* name) {
        auto* s = Child(name, m, glm::vec3(0))->AddComponent<eng::AudioSource>();
        s->SetPlayOnAwake(false);
        return s;
    };
    eng::AudioSource* voice = source("Voice");
    eng::AudioSource* listen = source("MicListen");
    listen->SetMute(true);
    eng::AudioSource* play = source("MicPlay");
    eng::AudioSource* steps = source("Steps");

    // --- effects ----------------------------------------------------------------------
    GameObject* star = Child("HeadStar", root->transform(), {0, 2.4f, 0});
    Effect(star, Color::yellow, 25, false);
    star->SetActive(false);

    GameObject* slip = nullptr;
    if (kind == PlayerType::Cat || kind == PlayerType::Dog || kind == PlayerType::Unicorn) {
        slip = Child("SlipEffect", m, {0, 1.0f, -0.5f});
        Effect(slip, Color(1.0f, 0.6f, 0.8f), 3, true);
        slip->SetActive(false);
    }

    // --- behaviour ----------------------------------------------------------------------
    auto* voiceRepeat = model->AddComponent<RepeatStateMachine>();
    voiceRepeat->AudioSouceListen = listen;
    voiceRepeat->AudioSoucePlay = play;

    auto* tree = model->AddComponent<eng::BehaviorTree>();
    tree->AddFloat("Strength");
    tree->AddFloat("Energy");
    tree->AddFloat("Happy");
    tree->AddBool("IsCanMove");
    tree->AddBool("IsAction");
    tree->SetEnabled(false);  // the end of the entering clip starts it
    tree->LoadTree(std::string("behavior/pet_") + look.name + ".json");

    // A blend-shape face blinks on its own and fades its expressions in and
    // out; the others hand both to the eye randomiser.
    const bool shapeFace = HasBlendShapeFace(kind);
    eng::EyeBlinkRandomizer* blink = nullptr;
    if (!shapeFace) {
        blink = model->AddComponent<eng::EyeBlinkRandomizer>();
        blink->face = face;
        blink->blinkShape = closed >= 0 ? closed : 0;
        blink->shapeFace = mouth;
        blink->customShapes.push_back({"None", -1});
        for (int i = 0; i < 6; ++i) blink->customShapes.push_back({kFaces[i], i});
    }

    if (room == Room::OutDoor) {
        auto* agent = model->AddComponent<eng::NavMeshAgent>();
        agent->walkableLayers = eng::Layers::GetMask({"MoveLand"});
        agent->speed = 1.5f;
        agent->stoppingDistance = 0.1f;
        agent->facingYaw = 180;  // the model faces -z
        agent->SetEnabled(false);
    }

    auto* pet = model->AddComponent<PlayerAniController>();
    pet->CurrentPlayerType = kind;
    pet->CurrentScene = room;
    pet->AudioSet = voice;
    pet->BlendShapes = face;
    pet->PlayerPos = anchor->transform();
    pet->playerAni = animator;
    pet->HeadPos = headPos->transform();
    pet->EffectOffset = {0, 0.2f, 0};
    pet->ClickHeadEffect = star;
    if (slip) {
        pet->SlipBodyEffect = slip;
        pet->SlipBodyPar = slip->GetComponent<eng::ParticleSystem>();
    }
    for (int n = 1; n <= 5; ++n) pet->BigActions.push_back(clip("action" + std::to_string(n)));
    for (const char* slot : {"touch_head", "touch_belly", "touch_leftfeet", "touch_rightfeet", "swipe_left",
                             "swipe_right", "enter", "touch_head2", "touch_belly2"})
        pet->TouchActions.push_back(clip(slot));

    if (kind == PlayerType::Cat) {
        auto* catExpress = model->AddComponent<PlayerExpressCat>();
        catExpress->SkinRender = catFace;
        catExpress->AutoInit = true;
        auto* catSleep = model->AddComponent<PlayerSleepCat>();
        catSleep->meshRender = belly->transform()->Find("BellyLook")->gameObject()->GetComponent<eng::Renderer>();
        catSleep->CatExpress = catExpress;
    } else if (shapeFace) {
        auto* eyesBlink = model->AddComponent<RandomEye>();
        eyesBlink->BlendShapes = face;
        eyesBlink->CurrentEyeIndex = closed >= 0 ? closed : 0;
        pet->EyeSet = eyesBlink;
        auto* express = model->AddComponent<PlayerExpression>();
        express->playerControl = pet;
        express->MeshRender = mouth;
        express->expressTime.assign(6, kExpressionFade);
        express->expressPersent.assign(6, 100.0f);
    } else {
        auto* express = model->AddComponent<PlayerExpressControl>();
        express->eyeRandomiser = blink;
        express->PlayerControl = pet;
        express->AutoInit = true;
    }
    // The ragdoll: a body per touch zone on "Puppet", jointed to the belly,
    // following the animation until a grab unpins it.
    eng::Physics::IgnoreLayerCollision(eng::Layers::NameToLayer("Puppet"), eng::Layers::NameToLayer("PlayerAni"));
    auto* ragdoll = model->AddComponent<eng::Ragdoll>();
    ragdoll->root = m;
    GameObject* limbs = Child("Ragdoll", m, glm::vec3(0));
    eng::Rigidbody* bellyBody = nullptr;
    auto limb = [&](GameObject* bone, float mass, glm::vec3 anchor) {
        GameObject* part = Child(bone->name + "Part", limbs->transform(), bone->transform()->localPosition());
        part->SetLayer("Puppet");
        if (auto* box = bone->GetComponent<eng::BoxCollider>()) part->AddComponent<eng::BoxCollider>()->size = box->size;
        if (auto* ball = bone->GetComponent<eng::SphereCollider>())
            part->AddComponent<eng::SphereCollider>()->radius = ball->radius;
        auto* body = part->AddComponent<eng::Rigidbody>();
        body->mass = mass;
        body->isKinematic = true;
        body->drag = 0.5f;
        body->angularDrag = 2.0f;
        part->AddComponent<eng::RagdollPart>()->master = ragdoll;
        if (bellyBody) {
            auto* j = part->AddComponent<eng::ConfigurableJoint>();
            j->connectedBody = bellyBody;
            j->anchor = anchor;
        }
        ragdoll->parts.push_back({bone->transform(), body});
        return body;
    };
    bellyBody = limb(belly, 2.0f, glm::vec3(0));
    limb(head, 1.0f, {0, -0.4f, 0});
    for (const char* foot : {"LeftFeet", "RightFeet"})
        limb(m->Find(foot)->gameObject(), 0.3f, {0, 0.15f, 0.1f});

    GameObject* held = Shape(m, PrimitiveType::Cylinder, "SelectCircle", {0, 0.02f, 0}, {1.4f, 0.01f, 1.4f},
                             Color(1.0f, 0.95f, 0.4f));
    held->SetActive(false);
    auto* ik = model->AddComponent<PlayerIK>();
    ik->PlayerControl = pet;
    ik->SelectCircle = held;
    ik->PlayerAgent = model->GetComponent<eng::NavMeshAgent>();
    ik->PlayerTree = tree;
    ik->PlayerAni = animator;

    auto* dress = model->AddComponent<PlayerDressControl>();
    dress->HatPoint = Child("HatPoint", head->transform(), {0, 0.42f, 0})->transform();
    dress->GlassesPoint = Child("GlassesPoint", head->transform(), {0, 0.12f, -0.42f})->transform();
    dress->BodyRender = belly->transform()->Find("BellyLook")->gameObject()->GetComponent<eng::Renderer>();
    dress->EyeRender = face;

    auto* sleepLook = model->AddComponent<PlayerSleepControl>();
    sleepLook->playerAni = animator;
    sleepLook->EyeRender = face;
    sleepLook->PlayerType = kind;
    sleepLook->EyeRandomiserSet = blink;

    auto* idles = model->AddComponent<PlayerIdleControl>();
    idles->Repeat = voiceRepeat;
    idles->PlayerAnimator = animator;
    idles->AudioSet = voice;
    idles->Idle2 = clip("idle2");
    idles->IdleClip = {clip("idle_a"), clip("idle_b")};
    idles->CurrentType = kind;
    KindGraph(animator, kind);
    if (kind == PlayerType::Parrot && room == Room::OutDoor) BuildParrotIdleFlights(model, root->transform(), pet);
    if (kind == PlayerType::Dragon) {
        GameObject* thunder = Child("Thunder", root->transform(), {0, 3.0f, 0});
        auto* dragon = model->AddComponent<DragonIdleEffect>();
        dragon->ThunderEffect = Effect(thunder, Color(0.8f, 0.85f, 1.0f), 0, false);
        dragon->ThunderEffect->playOnAwake = false;
        dragon->FirePos = Child("FirePos", head->transform(), {0, -0.1f, -0.5f})->transform();
        dragon->FireBall = "Pet/DragonFireBall";
        dragon->PlayerControl = pet;
        dragon->ThunderClip = clip("thunder");
        dragon->FireClip = clip("fire");
    }

    auto* sounds = model->AddComponent<PlayerSoundControl>();
    sounds->PlayerControl = pet;
    sounds->SlipAudio = clip("slip");
    sounds->UnHappyAudio = clip("unhappy");
    sounds->HungryAudio = clip("hungry");
    sounds->SleepyAudio = clip("sleepy");
    sounds->EatAudio = clip("eat");
    sounds->ClickHeadAudio = clip("click_head");
    sounds->HeadAudio1 = clip("head1");
    sounds->HeadAudio2 = clip("head2");
    sounds->HeadStarAudio = clip("head_star");
    sounds->Action2Audio = clip("action2_event");
    sounds->MoveAudio = clip("move");
    sounds->MoveEndAudio = clip("move_end");
    sounds->BounceAudio = clip("bounce");
    sounds->WalkAudioSet = steps;
    sounds->WalkClip = clip("step_walk");
    sounds->RunClip = clip("step_run");
    sounds->SwimingClip = clip("step_swim");
    // Where the unhappy pet goes to sulk: off to its left, clear of the room's buttons.
    sounds->MoveTarget = Child("SulkSpot", root->transform(), {-1.8f, 0, 1.6f})->transform();

    if (kind == PlayerType::Bird || kind == PlayerType::Parrot || kind == PlayerType::Chick) {
        auto* touchSounds = model->AddComponent<TouchSoundControl>();
        touchSounds->playerControl = pet;
        touchSounds->playerSound = sounds;
        for (int i = 0; i < 3; ++i) {
            std::string n = std::to_string(i);
            touchSounds->HeadSound.push_back(clip("seq_head" + n));
            touchSounds->BellySound.push_back(clip("seq_belly" + n));
            touchSounds->LeftFeetSound.push_back(clip("seq_leftfeet" + n));
            touchSounds->RightFeetSound.push_back(clip("seq_rightfeet" + n));
        }
    }

    if (kind == PlayerType::Cat) {
        auto* cat = Child("CatAudioSet", root->transform(), glm::vec3(0))->AddComponent<CatAudioSet>();
        std::vector<Clip>* sets[] = {&cat->CatSounds1, &cat->CatSounds2, &cat->CatSounds3, &cat->CatSounds4,
                                     &cat->CatSounds5};
        const char* parts[] = {"head", "belly", "leftfeet", "rightfeet", "swipe"};
        for (int i = 0; i < 5; ++i) {
            sets[i]->push_back(clip(std::string("cat_") + parts[i] + "_sad"));
            sets[i]->push_back(clip(std::string("cat_") + parts[i] + "_content"));
        }
    }

    if (kind == PlayerType::PuppyAndChick || kind == PlayerType::HuskyDog)
        BuildCompanion(kind, root->transform(), model, room == Room::OutDoor);

    if (room == Room::OutDoor) {
        // The tap marker and the yard ball.
        GameObject* circle = Child("ClickCircle", root->transform(), glm::vec3(0, 0.1f, 0));
        auto* marker = Effect(circle, Color(1, 1, 1, 0.9f), 0, false);
        marker->playOnAwake = false;
        circle->transform()->SetLocalEulerAngles({-90, 0, 0});

        // ResetBall puts the ball at (1.8, 1.5, -6) in its parent: just behind the pet,
        // so a kick sends it deeper into the yard rather than out of the player's view.
        GameObject* ballSpace = Child("BallSpace", root->transform(), {-2.4f, 0, 7.8f});
        GameObject* ball = Shape(ballSpace->transform(), PrimitiveType::Sphere, "Ball", {1.8f, 1.5f, -6.0f},
                                 glm::vec3(0.5f), Color(0.9f, 0.2f, 0.2f));
        ball->tag = "ball";
        ball->AddComponent<eng::SphereCollider>()->radius = 0.5f;
        auto* ballBody = ball->AddComponent<eng::Rigidbody>();
        ballBody->mass = 0.3f;
        // Grass slows a kicked ball down: it rolls a few steps and stays in the yard.
        ballBody->drag = 2.0f;
        ballBody->angularDrag = 1.0f;
        ball->SetActive(false);
        pet->Ball = ball;

        // What the yard's play items show in the pet's mouth.
        GameObject* frisbee = Shape(m, PrimitiveType::Cylinder, "MouthFrisBee", {0, 1.25f, -0.62f},
                                    {0.7f, 0.04f, 0.7f}, Color(0.95f, 0.25f, 0.6f));
        frisbee->transform()->SetLocalEulerAngles({80, 0, 0});
        frisbee->SetActive(false);
        GameObject* bone = BoneLook(m, "MouseBone");
        bone->transform()->SetLocalPosition({0, 1.25f, -0.6f});
        bone->SetActive(false);
    }
    if (room == Room::BathRoom) AddBathPetParts(root->transform(), m, head->transform());
    if (room == Room::KitchenRoom) {
        AddLookParts(root->transform(), m, head->transform());
        if (blink) blink->eyes = {eyes->transform()};  // they follow the food
    }
    return root;
}

namespace {
// The figure of the dress room and the walk: body, head and ears with the
// dress points, wearing the saved dress.
GameObject* BuildDressedFigure(PlayerType kind, int modelId, bool walk) {
    const Look look = VariantLook(kind, modelId);
    const std::string name =
        kind == PlayerType::Dog && modelId > 0 ? std::string("Player ") + DogBreedName(modelId) : "Player";
    GameObject* figure = GameObject::Create(name);
    figure->transform()->SetLocalScale(glm::vec3(VariantScale(kind, modelId)));
    GameObject* body = Shape(figure->transform(), PrimitiveType::Sphere, "BodyLook", {0, 0.8f, 0}, {1.0f, 0.9f, 0.9f},
                             look.body);
    GameObject* head = Shape(figure->transform(), PrimitiveType::Sphere, "HeadLook", {0, 1.62f, -0.05f},
                             glm::vec3(0.9f), look.body);
    BuildEars(look, head->transform());
    // The eyes are a mesh of their own with their own material, so a chosen
    // eye colour paints them and not the head.
    GameObject* eyes = Child("Eyes", figure->transform(), {0, 1.73f, -0.43f});
    eyes->AddComponent<eng::MeshFilter>()->SetMesh(EyesMesh(-1));
    eyes->AddComponent<eng::MeshRenderer>()->material()->color = kEyeColour;
    GameObject* hats = Child("HatPoint", figure->transform(), {0, 2.0f, -0.05f});
    GameObject* glasses = Child("GlassesPoint", figure->transform(), {0, 1.73f, -0.47f});
    auto* dress = figure->AddComponent<PlayerDressControl>();
    dress->HatPoint = hats->transform();
    dress->GlassesPoint = glasses->transform();
    dress->BodyRender = body->GetComponent<eng::Renderer>();
    dress->EyeMeshRender.push_back(eyes->GetComponent<eng::Renderer>());
    // The walk's skins come from their own folder.
    dress->IsShadowType = walk;
    if (walk) return figure;
    auto* points = figure->AddComponent<PlayerDressPoint>();
    points->HatCollect = hats;
    points->GlassesCollect = glasses;
    points->SkinCollect = body;
    points->EyeCollect = eyes;
    figure->AddComponent<PlayerDressRotate>();
    return figure;
}
}  // namespace

GameObject* BuildDressFigure(PlayerType kind, int modelId) { return BuildDressedFigure(kind, modelId, false); }
GameObject* BuildWalkFigure(PlayerType kind, int modelId) { return BuildDressedFigure(kind, modelId, true); }

namespace {
GameObject* EditionPet(Room room) { return BuildPetModel(BuildSettings::Current().BuildPetKind, room); }

// The swap's templates: "Pet/<room>/<id>" for every model id of the kinds
// that swap (the edition decides which kind they build).
const bool kSwapTemplates = [] {
    const std::pair<const char*, int> rooms[] = {{"Pet/OutDoor/", static_cast<int>(Room::OutDoor)},
                                                 {"Pet/KitchenRoom/", static_cast<int>(Room::KitchenRoom)},
                                                 {"Pet/LivingRoom/", static_cast<int>(Room::LivingRoom)},
                                                 {"Pet/BedRoom/", static_cast<int>(Room::BedRoom)},
                                                 {"Pet/BathRoom/", static_cast<int>(Room::BathRoom)}};
    for (int id = 0; id < 10; ++id) {
        for (const auto& [path, room] : rooms)
            eng::Templates::Register(path + std::to_string(id), [room = room, id] {
                return BuildPetModel(BuildSettings::Current().BuildPetKind, static_cast<Room>(room), id);
            });
        eng::Templates::Register("Pet/DressRoom/" + std::to_string(id), [id] {
            return AddDressCoat(BuildDressFigure(BuildSettings::Current().BuildPetKind, id));
        });
    }
    return true;
}();

PG_TEMPLATE("Pet/DressRoom", [] { return AddDressCoat(BuildDressFigure(BuildSettings::Current().BuildPetKind)); });
// Over a locked breed in the dress room.
PG_TEMPLATE("Pet/QuestionMark", [] {
    GameObject* mark = GameObject::Create("QuestionMark");
    mark->transform()->SetLocalPosition({0, 2.6f, 0});
    mark->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* text = mark->AddComponent<eng::TextMesh>();
    text->text = "?  locked";
    text->characterSize = 0.12f;
    text->fontSize = 48;
    text->anchor = eng::TextAnchor::MiddleCenter;
    text->color = Color(1.0f, 0.9f, 0.2f);
    return mark;
});

PG_TEMPLATE("Pet/OutDoor", [] { return EditionPet(Room::OutDoor); });
// The dragon's fire ball: flies off and is gone after two seconds.
PG_TEMPLATE("Pet/DragonFireBall", [] {
    GameObject* ball = GameObject::Create("FireBall");
    Shape(ball->transform(), PrimitiveType::Sphere, "FireLook", glm::vec3(0), glm::vec3(0.3f), Color(1.0f, 0.45f, 0.1f));
    auto* hit = ball->AddComponent<eng::SphereCollider>();
    hit->radius = 0.15f;
    hit->isTrigger = true;
    auto* body = ball->AddComponent<eng::Rigidbody>();
    body->mass = 0.2f;
    body->useGravity = false;
    ball->AddComponent<Fireball>()->explotion = "Pet/DragonFireBurst";
    eng::Destroy(ball, 2.0f);
    return ball;
});
// Where the fire ball hits: a flash of fire.
PG_TEMPLATE("Pet/DragonFireBurst", [] {
    GameObject* burst = GameObject::Create("FireBurst");
    Shape(burst->transform(), PrimitiveType::Sphere, "BurstLook", glm::vec3(0), glm::vec3(0.9f), Color(1.0f, 0.6f, 0.1f));
    return burst;
});

// The sleep eyes and the cat's skins, by the paths the sleep looks load.
PG_MATERIAL("Eye/Eye_1", [] { return eng::Material::Create(kEyeColour); });
PG_MATERIAL("Eye/Eye_Sleep", [] { return eng::Material::Create(Color(0.55f, 0.45f, 0.4f)); });
PG_MATERIAL("Skin/Skin_1", [] { return eng::Material::Create(LookOf(PlayerType::Cat).body); });
PG_MATERIAL("SkinSleep/Skin_1", [] { return eng::Material::Create(Color(0.6f, 0.6f, 0.7f)); });
PG_TEMPLATE("Pet/KitchenRoom", [] { return EditionPet(Room::KitchenRoom); });
PG_TEMPLATE("Pet/LivingRoom", [] { return EditionPet(Room::LivingRoom); });
PG_TEMPLATE("Pet/BedRoom", [] { return EditionPet(Room::BedRoom); });
PG_TEMPLATE("Pet/BathRoom", [] { return EditionPet(Room::BathRoom); });
}  // namespace
