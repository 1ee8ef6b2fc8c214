/*
 * Assembles the parked cars, the fire truck and the fires from primitive shapes and components. A
 * wheeled machine starts as a WheeledSpec and passes through the same steps: Body makes the rigid
 * hull, Drive adds wheels, lamps, exhaust and sound, a control component is attached, and Seat
 * gives it boarding points and a trigger. Drive and Seat work out their positions from the same
 * spec as Body, so one spec must serve all of them. The fires are gathered under a single
 * FireShowControl and start hidden.
 */
#include "scenes/walk_machines.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/rig/navigation_markers.h"
#include "engine/render/mesh_renderer.h"
#include "game/walk/damage/mesh_deformer.h"
#include "game/walk/damage/vehicle_damage_effect.h"
#include "game/walk/machines/common_control.h"
#include "game/walk/machines/fire_control.h"
#include "game/walk/machines/fire_truck.h"
#include "game/walk/machines/lamp_look.h"
#include "game/walk/machines/machine_control.h"
#include "game/walk/vehicle/vehicle_audio.h"
#include "game/walk/vehicle/vehicle_controller.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/walk_car_effects.h"
#include "scenes/walk_machines_parts.h"
#include "scenes/walk_pet.h"
#include "scenes/walk_world.h"
#include "scenes/walk_work_machines.h"

namespace walk_parts {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using placeholder::Shape;

// Each call adds another source to the owner, so a car carries several side by side and the
// returned pointer is how they are told apart. None plays by itself on awake.
eng::AudioSource* Sound(GameObject* owner, const std::string& tone, bool loop) {
    auto* s = owner->AddComponent<eng::AudioSource>();
    s->SetClip(eng::MissingClipTone(tone));
    s->SetLoop(loop);
    s->SetPlayOnAwake(false);
    return s;
}

GameObject* Label(eng::Transform* parent, const std::string& text, glm::vec3 pos) {
    GameObject* go = GameObject::Create("Label", parent);
    go->transform()->SetLocalPosition(pos);
    // Turned half round, so that the text reads from the parent's front, its +z side.
    go->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* t = go->AddComponent<eng::TextMesh>();
    t->text = text;
    t->characterSize = 0.45f;
    t->fontSize = 10;
    t->anchor = eng::TextAnchor::MiddleCenter;
    t->alignment = eng::TextAlignment::Center;
    t->color = Color(0.1f, 0.1f, 0.15f);
    return go;
}

// A small box that is both the lamp's face and its light. It starts dark because the intensity is
// zero; LampLook holds the light and both colours, which is what it needs to match the face to the
// light.
eng::Light* Lamp(eng::Transform* parent, const std::string& name, glm::vec3 pos, Color dark, Color lit) {
    GameObject* go = Shape(parent, PrimitiveType::Cube, name, pos, {0.35f, 0.2f, 0.06f}, dark);
    auto* light = go->AddComponent<eng::Light>();
    light->type = eng::LightType::Point;
    light->range = 3.0f;
    light->intensity = 0.0f;
    light->color = lit;
    auto* look = go->AddComponent<LampLook>();
    look->light = light;
    look->dark = dark;
    look->lit = lit;
    return light;
}

// The first step for a wheeled machine: the later steps add to the object returned here and take
// its origin to be the hull's centre.
GameObject* Body(const std::string& name, const WheeledSpec& spec) {
    GameObject* car = GameObject::Create(name);
    car->tag = "Pickup";
    // Only x and z of `at` are used. The hull's underside starts 0.35 plus a wheel radius above
    // zero height. Drive mounts the wheels 0.05 below it, and with the 0.3 suspension fully
    // extended the tyres just reach the ground.
    car->transform()->SetPosition({spec.at.x, spec.wheelRadius + 0.35f + spec.size.y / 2, spec.at.z});
    car->AddComponent<eng::BoxCollider>()->size = spec.size;
    auto* body = car->AddComponent<eng::Rigidbody>();
    body->mass = spec.mass;
    auto* marker = car->AddComponent<eng::NavigationTarget>();
    marker->label = spec.label;
    marker->maxDistance = kMachineMarkerReach;
    // PlainCar finds this child by the name "Hull", so the two must agree.
    Shape(car->transform(), PrimitiveType::Cube, "Hull", {0, 0, 0}, spec.size, spec.color);
    Label(car->transform(), spec.label, {0, spec.size.y / 2 + 1.6f, 0});
    return car;
}

// Expects an object made by Body from the same spec, with its rigidbody in place. Returns the
// controller for the machine's control component to use.
walk::VehicleController* Drive(GameObject* car, const WheeledSpec& spec) {
    auto* drive = car->AddComponent<walk::VehicleController>();
    // Ten equal entries, so whichever gear is in use gives the same factor.
    drive->gearsPower = std::vector<float>(10, 1.0f);
    drive->enginePower = spec.enginePower;
    drive->brakePower = spec.enginePower;
    drive->maxSpeed = spec.maxSpeed;
    // For the fire truck, 2.2 by 1.0 by 5.0, this gives x = 1.0, z = 1.75 and y = -0.55.
    const float x = spec.size.x / 2 - 0.1f, z = spec.size.z * 0.35f, y = -spec.size.y / 2 - 0.05f;
    // Front left, front right, rear left, rear right. The anti-roll bar below picks the rear pair
    // by index, so this order must stay.
    const glm::vec3 mounts[4] = {{-x, y, z}, {x, y, z}, {-x, y, -z}, {x, y, -z}};
    for (int i = 0; i < 4; ++i) {
        GameObject* w = GameObject::Create("WheelCollider" + std::to_string(i), car->transform());
        w->transform()->SetLocalPosition(mounts[i]);
        auto* wc = w->AddComponent<eng::WheelCollider>();
        wc->radius = spec.wheelRadius;
        wc->suspensionDistance = 0.3f;
        drive->Wheel_Colliders.emplace_back(wc);
        // The visible wheel is an unrotated pivot with the tyre inside. The tyre's own quarter
        // turn lays the cylinder along the axle, and the controller can pose the pivot without
        // losing it. Colliders and pivots are added in step, so equal indexes mean the same wheel.
        GameObject* look = GameObject::Create("Wheel" + std::to_string(i), car->transform());
        look->transform()->SetLocalPosition(mounts[i]);
        GameObject* tyre = Shape(look->transform(), PrimitiveType::Cylinder, "Tyre", {0, 0, 0},
                                 {spec.wheelRadius * 2, 0.15f, spec.wheelRadius * 2}, Color(0.12f, 0.12f, 0.12f));
        tyre->transform()->SetLocalEulerAngles({0, 0, 90});
        // A stripe shows the wheel turning.
        Shape(tyre->transform(), PrimitiveType::Cube, "Hub", {0, 0.6f, 0}, {0.9f, 0.3f, 0.2f},
              Color(0.8f, 0.8f, 0.8f));
        drive->Wheel_Transforms.emplace_back(look->transform());
    }
    // The driven axle's anti-roll bar. It starts on: the car finds it only at
    // the first boarding, after taking control, and switches it from then on.
    auto* antiRoll = car->AddComponent<walk::AntiRoll>();
    antiRoll->WheelL = drive->Wheel_Colliders[2];
    antiRoll->WheelR = drive->Wheel_Colliders[3];
    antiRoll->AntiRollValue = spec.antiRoll;
    GameObject* centre = GameObject::Create("CentreOfMass", car->transform());
    // Level with the hull's underside, well below its middle, which makes the machine harder to
    // tip over in turns.
    centre->transform()->SetLocalPosition({0, -spec.size.y / 2, 0});
    drive->com = centre->transform();
    // The lamps are 0.06 deep, so a centre 0.03 behind the hull sets their inner side flush with
    // its rear face.
    const float back = -spec.size.z / 2 - 0.03f, lampY = 0.0f;
    // One lamp of each kind per side. On the fire truck the brake lamps are at 0.8 and the reverse
    // lamps at 0.4 from the middle; at 0.35 wide they do not touch.
    for (float side : {-1.0f, 1.0f}) {
        drive->brakeLights.emplace_back(Lamp(car->transform(), "BrakeLight", {side * (x - 0.2f), lampY, back},
                                             Color(0.3f, 0.05f, 0.05f), Color(1.0f, 0.1f, 0.1f)));
        drive->reverseLights.emplace_back(Lamp(car->transform(), "ReverseLight",
                                               {side * (x - 0.6f), lampY, back}, Color(0.45f, 0.45f, 0.45f),
                                               Color(1.0f, 1.0f, 0.95f)));
    }
    GameObject* exhaust = GameObject::Create("Exhaust", car->transform());
    exhaust->transform()->SetLocalPosition({x - 0.3f, y, back});
    // Points the jet backwards and 30 degrees upwards.
    exhaust->transform()->SetLocalEulerAngles({-150, 0, 0});
    auto* smoke = exhaust->AddComponent<eng::ParticleSystem>();
    smoke->startColor = Color(0.35f, 0.35f, 0.38f, 0.8f);
    smoke->startSize = 0.35f;
    smoke->startSpeed = 1.2f;
    smoke->startLifetime = 1.2f;
    smoke->emissionRate = 25.0f;
    smoke->emissionEnabled = false;
    // Puffs already released stay where they are in the world instead of being dragged along with
    // the car.
    smoke->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    drive->smoke = smoke;

    auto* audio = car->AddComponent<walk::VehicleAudio>();
    audio->m_TruckController = drive;
    // Engine, horn, beeper and siren loop until stopped; the gear and crash sounds play once.
    audio->audioSource = Sound(car, "engine", true);
    audio->hornSource = Sound(car, "horn", true);
    audio->horn = eng::MissingClipTone("horn");
    audio->airBrake = eng::MissingClipTone("air brake");
    audio->IsAirBrake = spec.airBrake;
    audio->gearSource = Sound(car, "gear", false);
    audio->gearShiftClip = eng::MissingClipTone("gear shift");
    audio->vehicleBackingUp = Sound(car, "reversing beeper", true);
    audio->crashSound = Sound(car, "crash", false);
    // Without a siren specialSound is not set here, so code that uses it must allow for that.
    if (spec.siren) {
        audio->specialSound = Sound(car, "siren", true);
        audio->IsPlaySirenSound = false;
    }
    // The sound component stays off while the machine is parked and has to be enabled when it is
    // driven.
    audio->SetEnabled(false);
    return drive;
}

GameObject* Seat(GameObject* car, MachineControl* machine, const WheeledSpec& spec, bool offerSeat) {
    GameObject* seat = GameObject::Create(car->name + "Seat", car->transform());
    seat->transform()->SetLocalPosition({0, spec.size.y / 2 - 0.2f, spec.size.z * 0.1f});
    machine->SeatPoint = seat->transform();
    GameObject* exit = GameObject::Create(car->name + "Exit", car->transform());
    exit->transform()->SetLocalPosition({-spec.size.x / 2 - 1.0f, -spec.size.y / 2 - spec.wheelRadius - 0.5f, 0});
    machine->ExitPoint = exit->transform();
    machine->CamFollowOffset = {0, 4.5f, -10};
    machine->CamTrackedOffset = {0, 1, 0};
    machine->CamFollowOffset2 = {0, 6, -11};
    machine->CamTrackedOffset2 = {0, 1, 2};
    // The seat is offered by a trigger around the machine, beside the body
    // so the body's mass and collisions stay its own.
    GameObject* reach = GameObject::Create(car->name + "Reach");
    // Keeping the local pose, not the world one, centres the new object on the machine wherever it
    // is parked.
    reach->transform()->SetParent(car->transform(), false);
    auto* box = reach->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    // A margin of 1.5 metres on every side: the fire truck's 2.2 by 5 becomes 5.2 by 8.
    box->size = {spec.size.x + 3, 3, spec.size.z + 3};
    // With offerSeat false the trigger is still built and returned, but boarding is not offered
    // through it, so a caller can give it another use.
    if (offerSeat) reach->AddComponent<MachineEnterVolume>()->Machine = machine;
    return reach;
}

}  // namespace walk_parts

namespace {

using namespace walk_parts;

constexpr float kHullCell = 0.2f;  // metres between the hull's vertices

// A plain car with its dents: the hull is a fine mesh in metres, so a dent
// of the deformer's own sizes touches the body near the hit, and the
// deformer's own smoke and fire thresholds apply.
GameObject* PlainCar(const std::string& name, const WheeledSpec& spec) {
    GameObject* car = Body(name, spec);
    Shape(car->transform(), PrimitiveType::Cube, "Cabin", {0, 0.75f, -0.3f}, {1.7f, 0.7f, 2.0f},
          Color(0.7f, 0.85f, 0.95f));
    walk::VehicleController* drive = Drive(car, spec);
    auto* control = car->AddComponent<CommonControl>();
    control->mainControl = drive;
    control->HaveMachineMode = false;
    Seat(car, control, spec);
    eng::Transform* hull = car->transform()->Find("Hull");
    // Body made the hull by scaling a unit cube to the spec's size. The new mesh already has its
    // size in metres, so the scale must go back to one or the hull would be stretched twice.
    hull->SetLocalScale(glm::vec3(1.0f));
    auto* hullMesh = hull->GetComponent<eng::MeshFilter>();
    // With cells of 0.2 there are about five vertices to a metre. A larger cell is cheaper but
    // leaves fewer vertices near a hit to move.
    hullMesh->SetSharedMesh(DentableHull(spec.size, kHullCell));
    AddCarDamage(car, spec.size.y / 2 + 0.2f, hullMesh);
    // Done last, when all the car's children exist.
    OnMachineLayer(car);
    return car;
}

void BuildCar() {
    WheeledSpec spec;
    spec.at = {12, 0, 2};
    spec.label = "Car";
    PlainCar("Car", spec);
}

// It stands burning until a repair; then it drives like the other car.
void BuildBurntCar() {
    WheeledSpec spec;
    spec.at = {28, 0, 2};
    spec.color = Color(0.25f, 0.25f, 0.27f);
    spec.label = "Burnt car";
    GameObject* car = PlainCar("BurntCar", spec);
    // PlainCar has already added this component through AddCarDamage. Smoke and fire are started
    // directly here, without any hit.
    auto* damage = car->GetComponent<VehicleDamageEffect>();
    damage->AddSmokeOrFire("Smoke");
    damage->AddSmokeOrFire("Fire");
}

// A fire the hoses can reach: a flame on the water's layer with its spray.
FireControl* Fire(eng::Transform* flame) {
    GameObject* go = flame->gameObject();
    go->SetLayer("TransparentFX");
    // The radius is in the flame's own units, so a flame with a larger scale also has a larger
    // target.
    go->AddComponent<eng::SphereCollider>()->radius = 0.6f;
    auto* fire = go->AddComponent<FireControl>();
    GameObject* spray = Shape(flame, PrimitiveType::Sphere, "WaterSpray", {0, 0.6f, 0}, glm::vec3(0.6f),
                              Color(0.6f, 0.8f, 1.0f));
    spray->SetActive(false);
    fire->WaterPar = spray;
    return fire;
}

void BuildFires() {
    auto* show = GameObject::Create("FireShowControl")->AddComponent<FireShowControl>();
    for (const glm::vec3& p : kFireSpots) {
        // The flame is 1.4 high and its centre is raised by half of that, so it stands on its
        // spot.
        GameObject* flame = Shape(nullptr, PrimitiveType::Sphere, "Flame", p + glm::vec3(0, 0.7f, 0),
                                  {1.2f, 1.4f, 1.2f}, Color(1.0f, 0.4f, 0.05f));
        show->FireControls.emplace_back(Fire(flame->transform()));
    }
    // One more by the fire station, in reach of the parked truck's hose.
    GameObject* near = Shape(nullptr, PrimitiveType::Sphere, "Flame", {36, 1.5f, 16}, {2.0f, 3.0f, 2.0f},
                             Color(1.0f, 0.4f, 0.05f));
    show->FireControls.emplace_back(Fire(near->transform()));
    Label(near->transform(), "Fire", {0, 0.7f, 0});
    // Comes after the last flame is added, because it acts on the flames in the list.
    show->SetFiresState(false);  // shown while a fire machine is driven
}

// Follows the same steps as a plain car, with an arm and hose in place of the dents. The arm is a
// chain of pivots, turntable, first joint, second joint, nozzle, so turning one carries everything
// after it.
void BuildFireTruck() {
    WheeledSpec spec;
    spec.at = {36, 0, 2};
    spec.size = {2.2f, 1.0f, 5.0f};
    spec.color = Color(0.8f, 0.1f, 0.1f);
    spec.label = "Fire truck";
    spec.mass = 1800.0f;
    spec.airBrake = true;
    spec.siren = true;
    GameObject* truck = Body("FireTruck", spec);
    Shape(truck->transform(), PrimitiveType::Cube, "Cabin", {0, 0.8f, 1.6f}, {2.0f, 0.8f, 1.4f},
          Color(0.7f, 0.85f, 0.95f));
    walk::VehicleController* drive = Drive(truck, spec);
    auto* control = truck->AddComponent<FireTruck>();
    control->mainControl = drive;
    control->HaveMachineMode = true;
    control->HaveSpecialAction = true;

    // Turntable, two arm joints and the nozzle at the arm's end.
    GameObject* table = Shape(truck->transform(), PrimitiveType::Cylinder, "Turntable", {0, 0.6f, -1.2f},
                              {1.2f, 0.1f, 1.2f}, Color(0.85f, 0.85f, 0.85f));
    // A separate pivot without scale. Hanging the arm from the turntable shape instead would
    // squash it by that shape's 1.2 by 0.1 by 1.2.
    GameObject* turn = GameObject::Create("TwistPivot", truck->transform());
    turn->transform()->SetLocalPosition({0, 0.7f, -1.2f});
    (void)table;
    control->Twist = turn->transform();
    GameObject* joint1 = GameObject::Create("ArmJoint1", turn->transform());
    // The box is moved forward by half its 2.4 length, so it turns about its end, as a hinged arm
    // does. The second joint starts where this box ends, and its own box follows the same rule.
    Shape(joint1->transform(), PrimitiveType::Cube, "Arm1", {0, 0, 1.2f}, {0.3f, 0.3f, 2.4f},
          Color(0.95f, 0.95f, 0.95f));
    GameObject* joint2 = GameObject::Create("ArmJoint2", joint1->transform());
    joint2->transform()->SetLocalPosition({0, 0, 2.4f});
    Shape(joint2->transform(), PrimitiveType::Cube, "Arm2", {0, 0, 0.9f}, {0.22f, 0.22f, 1.8f},
          Color(0.9f, 0.75f, 0.2f));
    control->Arm1 = joint1->transform();
    control->Arm2 = joint2->transform();
    GameObject* nozzle = GameObject::Create("Hose_Trans", joint2->transform());
    nozzle->transform()->SetLocalPosition({0, 0, 1.9f});
    control->Hose_Trans = nozzle->transform();
    // The hose: the water jet and the view that replaces the main camera
    // while it sprays, looking along the jet from just behind the arm's end
    // (ahead of the truck's sign).
    GameObject* hose = GameObject::Create("Fire_Hose", nozzle->transform());
    // Centred at half its length, so the jet begins at the nozzle and ends at the hose's reach.
    Shape(hose->transform(), PrimitiveType::Cube, "Water", {0, 0, FireTruck::kHoseReach / 2},
          {0.15f, 0.15f, FireTruck::kHoseReach}, Color(0.45f, 0.7f, 1.0f));
    GameObject* view = GameObject::Create("HoseView", hose->transform());
    // The view shares the main camera's tag, so it must be inactive whenever the hose is off.
    view->tag = "MainCamera";
    view->transform()->SetLocalPosition({0, 0.9f, -1.6f});
    view->transform()->SetLocalEulerAngles({6, 0, 0});
    auto* camera = view->AddComponent<eng::Camera>();
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.62f, 0.8f, 0.95f);
    camera->farClipPlane = 400.0f;
    // Jet and camera hang under this one object, so a single switch starts the water and changes
    // the view together.
    hose->SetActive(false);
    control->Fire_Hose = hose;
    // The same names BuildWalkHud's work controls give sticks 0 and 1; a change in one place needs
    // the other.
    control->JoyStickNames = {"Joystick", "Lever"};  // the lever moves the second arm joint
    Seat(truck, control, spec);
    OnMachineLayer(truck);
}

}  // namespace

// The builders here pass nothing to each other; each one leaves finished objects in the scene.
void BuildWalkMachines() {
    BuildCar();
    BuildBurntCar();
    BuildFires();
    BuildFireTruck();
    BuildWorkMachines();
}
