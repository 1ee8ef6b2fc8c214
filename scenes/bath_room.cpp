/*
 * Builds the washing corner, the toilet booth and the tap-to-look from plain objects and hands
 * them to two components that run them. BuildBathCare creates the BathRoomControl first and fills
 * its fields while it builds; AimClick comes last because it holds the finished control, and the
 * control in turn holds it. The pet gets its points and its washable body separately through
 * AddBathPetParts, which shares kToilet and kWalkEnd with the booth's layout. Effects, the shower
 * and the look start switched off, so a freshly built room is at rest.
 */
#include "scenes/bath_room.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/rig/aim_ik.h"
#include "engine/scenes/scenes.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/start/fade_in.h"
#include "game/home/bath/aim_click.h"
#include "game/home/bath/bath_room_control.h"
#include "scenes/placeholder_shapes.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using eng::Transform;
using placeholder::Shape;

// In the turned frame: the toilet booth at the back on the player's left.
constexpr glm::vec3 kToilet{-1.2f, 0, 2.4f};
// In line with the booth and in front of its door: the door hangs at z 2.4 - 0.8 = 1.6, so the
// walk ends 0.4 before it. Move this together with kToilet.
constexpr glm::vec3 kWalkEnd{-1.2f, 0, 1.2f};
// World y and z the shower and a look may reach (the room stands at z 0).
constexpr glm::vec2 kShowerY{0.8f, 3.3f}, kShowerZ{-1.6f, 1.6f};
constexpr glm::vec2 kLookY{0.5f, 2.6f}, kLookZ{-4.5f, 4.5f};

GameObject* Child(const std::string& name, Transform* parent, glm::vec3 pos) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    return go;
}

eng::TextMesh* Sign(Transform* parent, glm::vec3 pos, const std::string& text, float size = 0.03f) {
    GameObject* go = Child("Sign", parent, pos);
    go->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* mesh = go->AddComponent<eng::TextMesh>();
    mesh->text = text;
    mesh->characterSize = size;
    mesh->fontSize = 40;
    mesh->anchor = eng::TextAnchor::MiddleCenter;
    mesh->color = Color(0.15f, 0.2f, 0.3f);
    return mesh;
}

// A named tap target: its collider on "Wash" carries the name the look reads.
GameObject* Target(Transform* parent, const char* name, glm::vec3 pos, glm::vec3 size) {
    GameObject* go = Child(name, parent, pos);
    go->SetLayer("Wash");
    go->AddComponent<eng::BoxCollider>()->size = size;
    return go;
}

// An endless spray; the caller switches its object off until it is wanted. World space leaves
// drops where they were shed when the sponge or shower moves on. A negative `gravity` makes the
// foam rise, a positive one makes the water fall. About rate * 0.7 particles live at once, so 60 a
// second keeps some 42 in the air.
eng::ParticleSystem* Spray(GameObject* go, Color color, float rate, float gravity) {
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->startColor = color;
    ps->startSize = 0.07f;
    ps->startSpeed = 1.0f;
    ps->startLifetime = 0.7f;
    ps->loop = true;
    ps->emissionRate = rate;
    ps->shapeAngle = 30;
    ps->gravityModifier = gravity;
    ps->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    return ps;
}

// The tap targets: the room's walls and floor, the booth's door and bowl.
void Targets(Transform* layout) {
    // These targets are colliders without a shape. The three walls share one name because a tap on
    // any of them counts as the same thing. The front, towards -z, has none.
    Target(layout, "Wall", {0, 2.5f, 3.9f}, {12, 5, 0.2f});
    Target(layout, "Wall", {-4.9f, 2.5f, -1}, {0.2f, 5, 10});
    Target(layout, "Wall", {4.9f, 2.5f, -1}, {0.2f, 5, 10});
    // 0.1 thick and centred at -0.05, so its top is exactly at y 0, where the pet stands.
    Target(layout, "Floor", {0, -0.05f, 0}, {12, 0.1f, 12});
}

// Builds the booth in its own frame around kToilet and returns the door's animator, which the room
// control keeps as ToiletDoor.
eng::Animator* Booth(Transform* layout) {
    GameObject* booth = Child("ToiletBooth", layout, kToilet);
    const Color wall(0.85f, 0.92f, 0.95f);
    Shape(booth->transform(), PrimitiveType::Cube, "BoothLeft", {-0.65f, 1.1f, 0}, {0.08f, 2.2f, 1.6f}, wall);
    Shape(booth->transform(), PrimitiveType::Cube, "BoothRight", {0.65f, 1.1f, 0}, {0.08f, 2.2f, 1.6f}, wall);
    GameObject* bowl = Target(booth->transform(), "Toilet", {0, 0.35f, 0.35f}, {0.7f, 0.7f, 0.8f});
    Shape(bowl->transform(), PrimitiveType::Cylinder, "Bowl", glm::vec3(0), {0.6f, 0.35f, 0.7f}, Color(1, 1, 1));
    Shape(bowl->transform(), PrimitiveType::Cube, "Tank", {0, 0.45f, 0.35f}, {0.6f, 0.6f, 0.2f}, Color(0.95f, 0.95f, 1));
    // The door swings on a hinge at the booth's left front corner.
    GameObject* hinge = Child("ToiletDoor", booth->transform(), {-0.65f, 0, -0.8f});
    // The door's centre is half its width (0.65 of 1.3) from the hinge, so its left edge lies on
    // the axis and turning the hinge swings the whole door. The collider is on the door and swings
    // with it, so a tap hits the door where it is seen.
    GameObject* door = Target(hinge->transform(), "Door", {0.65f, 1.05f, 0}, {1.3f, 2.1f, 0.08f});
    Shape(door->transform(), PrimitiveType::Cube, "DoorLook", glm::vec3(0), {1.3f, 2.1f, 0.06f}, Color(0.55f, 0.75f, 0.9f));
    Sign(door->transform(), {0, 0.5f, -0.06f}, "WC");
    // The animator belongs on the hinge: on the door itself, a turn would spin it about its
    // middle.
    auto* animator = hinge->AddComponent<eng::Animator>();
    animator->SetController("anim/toilet_door.json");
    return animator;
}

// Registers the bubble's builder on the first call and returns its path on each one. A path that
// is already registered keeps its first size, even if a later call asks for another.
std::string BubbleTemplate(int i, float size) {
    const std::string path = "Bath/Bubble" + std::to_string(i);
    if (!eng::Templates::Has(path))
        eng::Templates::Register(path, [path, size] {
            // Cuts off the five characters of "Bath/", so "Bath/Bubble0" builds an object named
            // "Bubble0". The builder runs after this function has returned, so it holds copies of
            // the path and the size.
            GameObject* b = GameObject::Create(path.substr(5));
            Shape(b->transform(), PrimitiveType::Sphere, "Look", glm::vec3(0), glm::vec3(size),
                  Color(0.97f, 0.98f, 1.0f, 0.85f));
            return b;
        });
    return path;
}

}  // namespace

void AddLookParts(Transform* root, Transform* model, Transform* head) {
    // The pin in front of the face: the line head -> pin turns onto what the pet looks at.
    Child("PunchPin", root, {0, 1.62f, -1.2f});
    // The head takes the turn, the body a little of it.
    GameObject* aim = Child("AimPoint", head, glm::vec3(0));
    auto* ik = model->gameObject()->AddComponent<eng::AimIK>();
    ik->solver.transform = aim->transform();
    ik->solver.bones = {{model, 0.25f}, {head, 1.0f}};
    // Off at first, so the model keeps its animated pose until the solver is enabled.
    ik->SetEnabled(false);
}

void AddBathPetParts(Transform* root, Transform* model, Transform* head) {
    Child("Player_Pos", root, glm::vec3(0));
    // 0.1 deeper than the booth's centre, at z 2.5, which is just before the bowl's centre at
    // 2.75. These points are in the root's frame, so they meet the booth when the root stands at
    // the layout's origin.
    Child("Player_Pee_Pos", root, kToilet + glm::vec3(0, 0, 0.1f));
    Child("PlayerEndPos", root, kWalkEnd);
    Child("PlayerAudio", root, glm::vec3(0))->AddComponent<eng::AudioSource>()->SetPlayOnAwake(false);
    // What the sponge and the shower touch.
    GameObject* wash = Child("WashBody", model, {0, 1.05f, 0});
    wash->SetLayer("Wash");
    wash->tag = "Player";
    // Centred at 1.05 and 1.9 high, so it covers the model from y 0.1 to 2.0. As a child of the
    // model it follows the pet's moves.
    wash->AddComponent<eng::BoxCollider>()->size = {1.0f, 1.9f, 1.0f};
    AddLookParts(root, model, head);
}

// Creates the control, then the targets, the tools and the look, and returns the control. A room
// without a "Camera" child or a null `petRoot` is accepted: the fields that depend on them are
// then left unset.
BathRoomControl* BuildBathCare(Transform* room, Transform* layout, GameObject* petRoot) {
    GameObject* holder = Child("BathRoomControl", room, glm::vec3(0));
    auto* bath = holder->AddComponent<BathRoomControl>();
    auto* source = holder->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    bath->AudioSet = source;
    bath->BubbleClip = eng::AudioClips::Load("bath/sponge_loop");
    bath->WaterClip = eng::AudioClips::Load("bath/shower_loop");
    bath->CloseDoorClip = eng::AudioClips::Load("bath/door_close");
    bath->ToiletClip = eng::AudioClips::Load("bath/toilet_flush");
    bath->ToiletIdleClip = eng::AudioClips::Load("bath/toilet_stay");
    auto* fade = holder->AddComponent<FadeIn>();
    // The fade shares its object with the control and the audio source, so it must not destroy
    // itself when it ends. It starts out marked as done.
    fade->AutoDestroy = false;
    fade->IsFadeIn = false;
    fade->Done = true;
    bath->FadeSet = fade;
    bath->ShowerYRange = kShowerY;
    bath->ShowerZRange = kShowerZ;
    if (Transform* cam = room->Find("Camera")) {
        bath->CameraTrans = cam;
        bath->BathCamera = cam->gameObject()->GetComponent<eng::Camera>();
    }

    Targets(layout);
    bath->ToiletDoor = Booth(layout);

    // The sponge on a shelf at the front left, the shower head above it once
    // the pet has soap on it.
    GameObject* spongeRest = Child("SpongeDefault", layout, {-0.6f, 0.9f, -2.2f});
    Shape(spongeRest->transform(), PrimitiveType::Cube, "Shelf", {0, -0.2f, 0}, {0.7f, 0.06f, 0.5f},
          Color(0.6f, 0.45f, 0.3f));
    Sign(spongeRest->transform(), {0.75f, -0.33f, -0.25f}, "Drag the sponge onto the pet", 0.02f);
    // The sponge is a sibling of its rest, not a child. Both are under `layout`, so the local
    // position can be copied, and the rest stays behind as the place to return to when the sponge
    // is dragged away.
    GameObject* sponge = Child("Sponge", layout, spongeRest->transform()->localPosition());
    sponge->SetLayer("Wash");
    sponge->AddComponent<eng::BoxCollider>()->size = {0.5f, 0.3f, 0.35f};
    Shape(sponge->transform(), PrimitiveType::Cube, "SpongeLook", glm::vec3(0), {0.45f, 0.25f, 0.3f},
          Color(1.0f, 0.85f, 0.2f));
    GameObject* foam = Child("BubbleEffect", sponge->transform(), glm::vec3(0));
    Spray(foam, Color(1, 1, 1, 0.9f), 25, -0.1f);
    foam->SetActive(false);
    bath->SpongeDefaultTrans = spongeRest->transform();
    bath->SpongeTrans = sponge->transform();
    bath->BubbleEffect = foam;
    // The list holds template paths, not objects. The sizes grow by 0.04: 0.16, 0.20 and 0.24.
    for (int i = 0; i < 3; ++i) bath->Bubbles.push_back(BubbleTemplate(i, 0.16f + 0.04f * static_cast<float>(i)));

    GameObject* showerRest = Child("ShowerDefault", layout, {-0.55f, 2.1f, -2.2f});
    GameObject* shower = Child("Shower", layout, showerRest->transform()->localPosition());
    shower->SetLayer("Wash");
    shower->AddComponent<eng::BoxCollider>()->size = {0.6f, 0.6f, 0.6f};
    // The visible head hangs 1.5 above the shower's origin, apart from the collider and the water,
    // so it can be moved without them through ShowerPunchTrans.
    GameObject* punch = Child("ShowerPunch", shower->transform(), {0, 1.5f, 0});
    Shape(punch->transform(), PrimitiveType::Cylinder, "Head", glm::vec3(0), {0.45f, 0.08f, 0.45f},
          Color(0.7f, 0.75f, 0.8f));
    Shape(punch->transform(), PrimitiveType::Cylinder, "Handle", {0, 0.3f, 0}, {0.1f, 0.3f, 0.1f}, Color(0.6f, 0.6f, 0.65f));
    GameObject* water = Child("WaterEffect", shower->transform(), {0, -0.1f, 0});
    // A quarter turn about x points the spray down.
    water->transform()->SetLocalEulerAngles({90, 0, 0});
    Spray(water, Color(0.45f, 0.7f, 1.0f, 0.9f), 60, 1.0f);
    water->SetActive(false);
    // The water is switched off on its own as well, so showing the shower does not start it.
    shower->SetActive(false);
    bath->ShowerTrans = shower->transform();
    bath->ShowerDefaultTrans = showerRest->transform();
    bath->ShowerPunchTrans = punch->transform();
    bath->WaterEffect = water;

    // The bath pet and its tap-to-look.
    GameObject* look = Child("AimClick", room, glm::vec3(0));
    auto* aim = look->AddComponent<AimClick>();
    aim->BathControl = bath;
    aim->TargetYRange = kLookY;
    aim->TargetZRange = kLookZ;
    aim->ClickWallClip = eng::AudioClips::Load("bath/tap_wall");
    aim->ClickToiletClip = eng::AudioClips::Load("bath/tap_toilet");
    aim->ClickDoorClip = eng::AudioClips::Load("bath/tap_door");
    aim->ClickFloorClip = eng::AudioClips::Load("bath/tap_floor");
    aim->SetEnabled(false);
    bath->AimSet = aim;
    // Without a pet, or with one that has no animator, neither component is given a model.
    // Otherwise both hold the same one, so washing and looking act on the same pet.
    if (eng::Animator* animator = petRoot ? petRoot->GetComponentInChildren<eng::Animator>(true) : nullptr) {
        PetRoomModel pet;
        pet.model = petRoot;
        pet.animator = animator;
        pet.controller = animator->gameObject()->GetComponent<PlayerAniController>();
        bath->HoldPet(pet);
        aim->HoldPet(pet);
    }
    return bath;
}
