#include "scenes/walk_world.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/rig/navigation_markers.h"
#include "game/walk/machines/parked_machine.h"
#include "game/walk/rides/ride_hooks.h"
#include "game/walk/tasks/task_volumes.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/walk_pet.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using placeholder::Shape;

const Color kGrass{0.42f, 0.72f, 0.36f};
const Color kPath{0.72f, 0.7f, 0.66f};

// A solid box the pet stands on or bumps into.
GameObject* Solid(eng::Transform* parent, const std::string& name, glm::vec3 pos, glm::vec3 scale, Color color) {
    GameObject* go = Shape(parent, PrimitiveType::Cube, name, pos, scale, color);
    go->AddComponent<eng::BoxCollider>();
    return go;
}

// A flat look on the ground, nothing to collide with.
GameObject* Flat(const std::string& name, glm::vec3 pos, glm::vec2 size, Color color) {
    return Shape(nullptr, PrimitiveType::Cube, name, {pos.x, 0.01f, pos.z}, {size.x, 0.02f, size.y}, color);
}

GameObject* Sign(eng::Transform* parent, const std::string& text, glm::vec3 pos, float size = 0.5f) {
    GameObject* go = GameObject::Create("Sign", parent);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetEulerAngles({0, 180, 0});
    auto* t = go->AddComponent<eng::TextMesh>();
    t->text = text;
    t->characterSize = size;  // the line's height in metres
    t->fontSize = 10;
    t->anchor = eng::TextAnchor::MiddleCenter;
    t->alignment = eng::TextAlignment::Center;
    t->color = Color(0.1f, 0.1f, 0.15f);
    return go;
}

GameObject* Place(const std::string& name, glm::vec3 pos, const std::string& label) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->AddComponent<eng::NavigationTarget>()->label = label;
    return go;
}

template <class T>
T* Volume(GameObject* owner, glm::vec3 centre, glm::vec3 size) {
    auto* box = owner->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->center = centre;
    box->size = size;
    return owner->AddComponent<T>();
}

void BuildGround() {
    GameObject* ground = Solid(nullptr, "Ground", {0, -0.5f, 0}, {160, 1, 160}, kGrass);
    ground->tag = "Ground";
    Flat("PathNorthSouth", {0, 0, 0}, {4, 150}, kPath);
    Flat("PathEastWest", {0, 0, 8}, {150, 4}, kPath);
    Flat("PathToCourt", {-20, 0, -24}, {40, 3}, kPath);
    // The edge of the world.
    for (int side = 0; side < 4; ++side) {
        const float s = side < 2 ? 1.0f : -1.0f;
        const bool alongX = side % 2 == 0;
        Solid(nullptr, "Fence", alongX ? glm::vec3(0, 1, 78 * s) : glm::vec3(78 * s, 1, 0),
              alongX ? glm::vec3(156, 2, 1) : glm::vec3(1, 2, 156), Color(0.85f, 0.75f, 0.6f));
    }
}

void BuildHouse(glm::vec3 at, glm::vec3 size, Color wall, const std::string& label) {
    GameObject* house = Solid(nullptr, "Building", {at.x, size.y / 2, at.z}, size, wall);
    Shape(nullptr, PrimitiveType::Cube, "Roof", {at.x, size.y + 0.4f, at.z}, {size.x + 1, 0.8f, size.z + 1},
          Color(0.6f, 0.25f, 0.2f));
    Sign(nullptr, label, {at.x, size.y * 0.6f, at.z - size.z / 2 - 0.1f}, 0.6f);
    (void)house;
}

void BuildLake() {
    GameObject* lake = Place("Lake", {32, 0, -30}, "Lake");
    Shape(lake->transform(), PrimitiveType::Cylinder, "Water", {0, 0.02f, 0}, {18, 0.02f, 18},
          Color(0.25f, 0.5f, 0.85f));
    lake->SetLayer(kWaterLayer);
    Sign(lake->transform(), "Lake", {0, 2, -9.5f});
}

void BuildCourt() {
    GameObject* court = Place("BasketballCourt", {-34, 0, -24}, "Basketball");
    Shape(court->transform(), PrimitiveType::Cube, "CourtFloor", {0, 0.02f, 0}, {14, 0.02f, 10},
          Color(0.85f, 0.5f, 0.25f));
    Solid(court->transform(), "HoopPost", {0, 2, 4.5f}, {0.3f, 4, 0.3f}, Color(0.3f, 0.3f, 0.35f));
    Solid(court->transform(), "Backboard", {0, 4.2f, 4.2f}, {2.2f, 1.4f, 0.1f}, Color::white);
    Shape(court->transform(), PrimitiveType::Cylinder, "Hoop", {0, 3.6f, 3.6f}, {0.9f, 0.03f, 0.9f},
          Color(0.9f, 0.3f, 0.1f));
    Sign(court->transform(), "Basketball", {0, 5.5f, 4.0f});

    GameObject* ball = Shape(nullptr, PrimitiveType::Sphere, "Basketball", {-34, 0.35f, -27}, glm::vec3(0.6f),
                             Color(0.95f, 0.45f, 0.1f));
    ball->AddComponent<eng::Rigidbody>()->mass = 0.6f;
    ball->AddComponent<eng::SphereCollider>()->bounciness = 0.6f;
    auto* control = Volume<BallControl>(ball, {0, 0, 0}, glm::vec3(4.0f));
    control->CurrentBallType = BallControl::BallType::Basket;
}

void BuildPitch() {
    GameObject* pitch = Place("SoccerPitch", {0, 0, -48}, "Soccer");
    pitch->AddComponent<SoccerControl>();
    Shape(pitch->transform(), PrimitiveType::Cube, "PitchGrass", {0, 0.02f, 0}, {30, 0.02f, 18},
          Color(0.3f, 0.62f, 0.3f));
    Shape(pitch->transform(), PrimitiveType::Cube, "MidLine", {0, 0.04f, 0}, {0.2f, 0.02f, 18}, Color::white);
    for (float side : {-1.0f, 1.0f}) {
        Solid(pitch->transform(), "GoalBar", {14.5f * side, 1.2f, 0}, {0.2f, 0.2f, 5}, Color::white);
        Solid(pitch->transform(), "GoalPost", {14.5f * side, 0.6f, 2.5f}, {0.2f, 1.2f, 0.2f}, Color::white);
        Solid(pitch->transform(), "GoalPost", {14.5f * side, 0.6f, -2.5f}, {0.2f, 1.2f, 0.2f}, Color::white);
    }
    Sign(pitch->transform(), "Soccer", {0, 3, -9.5f});

    GameObject* ball = Shape(nullptr, PrimitiveType::Sphere, "SoccerBall", {0, 0.35f, -44}, glm::vec3(0.6f),
                             Color(0.97f, 0.97f, 0.97f));
    ball->AddComponent<eng::Rigidbody>()->mass = 0.5f;
    ball->AddComponent<eng::SphereCollider>()->bounciness = 0.5f;
    auto* control = Volume<BallControl>(ball, {0, 0, 0}, glm::vec3(4.0f));
    control->CurrentBallType = BallControl::BallType::Soccer;
}

void BuildFerrisWheel() {
    GameObject* ride = Place("FerrisWheel", {34, 0, 26}, "Ferris wheel");
    for (float side : {-1.0f, 1.0f})
        Solid(ride->transform(), "WheelLeg", {3.0f * side, 5, 0}, {0.5f, 10, 0.5f}, Color(0.5f, 0.5f, 0.55f));
    GameObject* wheel = Shape(ride->transform(), PrimitiveType::Cylinder, "Wheel", {0, 10, 0.6f}, {16, 0.15f, 16},
                              Color(0.95f, 0.8f, 0.3f));
    wheel->transform()->SetLocalEulerAngles({90, 0, 0});
    Solid(ride->transform(), "Gondola", {0, 0.8f, -1.5f}, {2, 1.6f, 2}, Color(0.3f, 0.6f, 0.9f));
    Sign(ride->transform(), "Ferris wheel", {0, 3.5f, -3});
    Volume<ThemeEnterControl>(ride, {0, 1, -1}, {12, 2, 10});
}

void BuildWheels(eng::Transform* car, float halfWidth, float halfLength) {
    for (float x : {-halfWidth, halfWidth})
        for (float z : {-halfLength, halfLength}) {
            GameObject* w = Shape(car, PrimitiveType::Cylinder, "Wheel", {x, -0.45f, z}, {0.8f, 0.15f, 0.8f},
                                  Color(0.12f, 0.12f, 0.12f));
            w->transform()->SetLocalEulerAngles({0, 0, 90});
        }
}

ParkedMachine* BuildMachine(const std::string& name, glm::vec3 at, glm::vec3 size, Color color,
                            const std::string& label) {
    Flat(name + "Parking", at, {size.x + 3, size.z + 3}, Color(0.55f, 0.55f, 0.6f));
    GameObject* car = Solid(nullptr, name, {at.x, 0.5f + size.y / 2, at.z}, size, color);
    car->tag = "Pickup";
    car->AddComponent<eng::NavigationTarget>()->label = label;
    // The cabin and wheels as children of a body that is scaled: put them on a holder.
    GameObject* look = GameObject::Create(name + "Look");
    look->transform()->SetPosition(car->transform()->position());
    Shape(look->transform(), PrimitiveType::Cube, "Cabin", {0, size.y / 2 + 0.4f, -size.z * 0.1f},
          {size.x * 0.8f, 0.8f, size.z * 0.45f}, Color(0.7f, 0.85f, 0.95f));
    BuildWheels(look->transform(), size.x / 2, size.z * 0.35f);
    Sign(look->transform(), label, {0, size.y + 1.3f, 0}, 0.45f);
    auto* machine = car->AddComponent<ParkedMachine>();
    GameObject* seat = GameObject::Create(name + "Seat", look->transform());
    seat->transform()->SetLocalPosition({0, -size.y / 2, 0});
    machine->SeatPoint = seat->transform();
    GameObject* exit = GameObject::Create(name + "Exit", look->transform());
    exit->transform()->SetLocalPosition({-size.x / 2 - 1.5f, -size.y / 2 - 0.4f, 0});
    machine->ExitPoint = exit->transform();
    GameObject* reach = GameObject::Create(name + "Reach", look->transform());
    reach->transform()->SetLocalPosition({0, -size.y / 2, 0});
    Volume<MachineEnterVolume>(reach, {0, 1, 0}, {size.x + 3, 3, size.z + 3})->Machine = machine;
    return machine;
}

void BuildParking() {
    Sign(nullptr, "Parking", {14, 3, -2.5f}, 0.6f);
    ParkedMachine* burnt = BuildMachine("BurntCar", {28, 0, 2}, {2, 1, 4}, Color(0.25f, 0.25f, 0.27f), "Burnt car");
    burnt->hasDamage = true;
    burnt->onFire = true;
    GameObject* fire = Shape(nullptr, PrimitiveType::Sphere, "BurntCarFire", {28, 2.2f, 2}, {1.6f, 1.2f, 2.4f},
                             Color(1.0f, 0.45f, 0.05f));
    burnt->FireLook = fire;
    // The places where the fire truck and the helicopter will stand.
    Flat("FireTruckParking", {36, 0, 2}, {5, 7}, Color(0.55f, 0.55f, 0.6f));
    Flat("HelicopterPad", {46, 0, 2}, {8, 8}, Color(0.4f, 0.4f, 0.45f));
    Sign(nullptr, "H", {46, 0.6f, -2.1f}, 0.8f);
}

void BuildFireSpots() {
    GameObject* spots = Place("FireSpots", {-40, 0, 40}, "Fires");
    const glm::vec3 at[] = {{0, 0, 0}, {6, 0, 4}, {-5, 0, 6}};
    for (const glm::vec3& p : at) {
        Shape(spots->transform(), PrimitiveType::Cube, "FireSpot", p + glm::vec3(0, 0.03f, 0), {3, 0.04f, 3},
              Color(0.35f, 0.2f, 0.15f));
        Shape(spots->transform(), PrimitiveType::Sphere, "Flame", p + glm::vec3(0, 0.7f, 0), {1.2f, 1.4f, 1.2f},
              Color(1.0f, 0.4f, 0.05f));
    }
    Sign(spots->transform(), "Fires", {0, 3, -3});
}

void BuildDumpster() {
    GameObject* dump = Place("Dumpster", {-14, 0, 22}, "Dumpster");
    Shape(dump->transform(), PrimitiveType::Cube, "DumpsterFloor", {0, 0.02f, 0}, {6, 0.04f, 6},
          Color(0.2f, 0.45f, 0.3f));
    Sign(dump->transform(), "Dumpster: push 10 rocks in", {0, 2.5f, 3.2f}, 0.4f);
    Volume<DumpsterControl>(dump, {0, 1, 0}, {6, 2, 6});
    for (int i = 0; i < 12; ++i) {
        const float x = -20.0f + float(i % 4) * 3.5f, z = 12.0f + float(i / 4) * 2.5f;
        GameObject* rock = Shape(nullptr, PrimitiveType::Sphere, "Rock " + std::to_string(i + 1), {x, 0.4f, z},
                                 glm::vec3(0.8f), Color(0.5f, 0.5f, 0.5f));
        rock->AddComponent<eng::Rigidbody>()->mass = 0.3f;
        rock->AddComponent<eng::SphereCollider>();
    }
}

void BuildTargetPlace() {
    GameObject* place = Place("Place", {-14, 0, 36}, "Crate target");
    Shape(place->transform(), PrimitiveType::Cube, "PlaceMark", {0, 0.02f, 0}, {4, 0.04f, 4},
          Color(0.95f, 0.85f, 0.2f));
    Sign(place->transform(), "Push the crate here", {0, 2.2f, 2.2f}, 0.4f);
    Volume<PlaceControl>(place, {0, 1, 0}, {4, 2, 4});
    GameObject* crate = Solid(nullptr, "Crate", {-8, 0.6f, 36}, glm::vec3(1.2f), Color(0.7f, 0.5f, 0.3f));
    crate->tag = "GameTag1";
    crate->AddComponent<eng::Rigidbody>()->mass = 0.5f;
}

}  // namespace

void BuildWalkWorld() {
    GameObject* sun = GameObject::Create("Directional Light");
    sun->AddComponent<eng::Light>()->intensity = 1.0f;
    sun->transform()->SetEulerAngles({50, -30, 0});

    BuildGround();
    BuildHouse({-22, 0, -4}, {10, 7, 8}, Color(0.9f, 0.85f, 0.7f), "Shop");
    BuildHouse({-24, 0, 52}, {12, 9, 10}, Color(0.8f, 0.85f, 0.95f), "School");
    BuildHouse({22, 0, 50}, {9, 12, 9}, Color(0.95f, 0.8f, 0.8f), "Tower");
    BuildLake();
    BuildCourt();
    BuildPitch();
    BuildFerrisWheel();
    BuildParking();
    BuildFireSpots();
    BuildDumpster();
    BuildTargetPlace();
}
