#include "scenes/walk_work_machines.h"

#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/joint.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/vehicle.h"
#include "engine/render/particle_system.h"
#include "engine/render/wind_zone.h"
#include "engine/rig/navigation_markers.h"
#include "engine/scenes/scenes.h"
#include "game/walk/machines/excavator_controller.h"
#include "game/walk/machines/helicopter.h"
#include "game/walk/machines/parameter_pose.h"
#include "game/walk/machines/work_cars.h"
#include "game/walk/vehicle/vehicle_controller.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/walk_machines_parts.h"
#include "scenes/walk_pet.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using eng::Transform;
using placeholder::Shape;
using namespace walk_parts;

const Color kSteel(0.55f, 0.55f, 0.6f);
const Color kDark(0.2f, 0.2f, 0.22f);
constexpr float kLoadRock = 0.6f;    // the dump truck's rocks across
constexpr float kForkRestY = -0.05f;  // the fork's height on the mast at rest

// An animator holding only the given floats: the poses read them.
eng::Animator* WorkAnimator(GameObject* machine, std::initializer_list<const char*> floats) {
    nlohmann::json g;
    g["parameters"] = nlohmann::json::array();
    for (const char* f : floats) g["parameters"].push_back({{"name", f}, {"type", "float"}});
    g["layers"] = {{{"name", "Base Layer"},
                    {"defaultState", "Work"},
                    {"states", {{{"name", "Work"}, {"length", 1.0}, {"loop", true}}}}}};
    auto* a = machine->AddComponent<eng::Animator>();
    a->SetControllerFromText(g.dump(), machine->name + " work poses");
    return a;
}

GameObject* Pivot(Transform* parent, const std::string& name, glm::vec3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

// The part turns (and moves) from its rest pose to its work pose as the float goes 0 to 1.
ParameterPose* Pose(eng::Animator* a, const char* parameter, Transform* part, glm::vec3 restEuler,
                    glm::vec3 workEuler) {
    auto* pose = part->gameObject()->AddComponent<ParameterPose>();
    pose->animator = a;
    pose->parameter = parameter;
    pose->part = part;
    pose->restPosition = pose->workPosition = part->localPosition();
    pose->restScale = pose->workScale = part->localScale();  // a shape keeps its size
    pose->restEuler = restEuler;
    pose->workEuler = workEuler;
    return pose;
}

template <class Control>
Control* WorkCar(const std::string& name, const WheeledSpec& spec) {
    GameObject* car = Body(name, spec);
    walk::VehicleController* drive = Drive(car, spec);
    auto* control = car->AddComponent<Control>();
    control->mainControl = drive;
    control->HaveMachineMode = true;
    Seat(car, control, spec);
    return control;
}

// A working part that things rest on and are pushed by: a shape with its box.
GameObject* SolidPart(Transform* parent, const std::string& name, glm::vec3 at, glm::vec3 size, const Color& color) {
    GameObject* go = Shape(parent, PrimitiveType::Cube, name, at, size, color);
    go->AddComponent<eng::BoxCollider>();
    return go;
}

void Cabin(Transform* car, glm::vec3 at, glm::vec3 size) {
    Shape(car, PrimitiveType::Cube, "Cabin", at, size, Color(0.7f, 0.85f, 0.95f));
}

void BuildForklift() {
    WheeledSpec spec;
    spec.at = {14, 0, -14};
    spec.size = {1.5f, 0.8f, 2.6f};
    spec.color = Color(0.95f, 0.6f, 0.1f);
    spec.label = "Forklift";
    spec.mass = 1500.0f;
    spec.wheelRadius = 0.35f;
    spec.enginePower = 1500.0f;
    spec.maxSpeed = 25.0f;
    spec.antiRoll = 1000.0f;  // a softer bar keeps a load on the tines over a bump
    auto* lift = WorkCar<ForkliftControl>("Forklift", spec);
    Transform* t = lift->transform();
    Cabin(t, {0, 0.8f, -0.3f}, {1.3f, 0.8f, 1.2f});
    lift->JoyStickNames = {"Joystick", "Joystick2"};
    // At work the camera looks steeply down past the cab onto the tines and
    // the ground ahead of them, so the player sees them line up with the
    // load's feet.
    lift->CamFollowOffset2 = {0, 11.0f, -5.0f};
    lift->CamTrackedOffset2 = {0, -1.0f, 5.0f};
    lift->AniSet = WorkAnimator(lift->gameObject(), {"Action_1", "Action_2"});
    // The mast tilts back (Action_2); the fork rides up it (Action_1).
    GameObject* mast = Pivot(t, "Mast", {0, -0.9f, 1.4f});
    for (float side : {-0.5f, 0.5f})
        Shape(mast->transform(), PrimitiveType::Cube, "MastPost", {side, 1.3f, 0}, {0.12f, 2.6f, 0.12f}, kDark);
    Pose(lift->AniSet.get(), "Action_2", mast->transform(), {0, 0, 0}, {-12, 0, 0});
    // The fork rests with its tines just above the ground, so they slide
    // under the crate's feet; it is a kinematic body so what it lifts rides on it.
    GameObject* fork = Pivot(mast->transform(), "Fork", {0, kForkRestY, 0.1f});
    fork->AddComponent<eng::Rigidbody>()->isKinematic = true;
    // Pointed tips: one that meets a foot of the load glances off it and
    // slides on under instead of shoving the load away. The tines grip what
    // they carry.
    constexpr float kTineLength = 1.5f, kTineWidth = 0.12f, kTip = kTineWidth / 2;
    for (float side : {-0.44f, 0.44f}) {
        SolidPart(fork->transform(), "Tine", {side, 0, (kTineLength - kTip) / 2}, {kTineWidth, 0.06f, kTineLength - kTip},
                  kSteel)
            ->GetComponent<eng::BoxCollider>()
            ->friction = 1.0f;
        GameObject* tip = SolidPart(fork->transform(), "TineTip", {side, 0, kTineLength - kTip},
                                    {kTip * 1.414f, 0.06f, kTip * 1.414f}, kSteel);
        tip->transform()->SetLocalEulerAngles({0, 45, 0});
        tip->GetComponent<eng::BoxCollider>()->friction = 1.0f;
    }
    SolidPart(fork->transform(), "Carriage", {0, 0.3f, 0.05f}, {1.0f, 0.6f, 0.08f}, kSteel);
    Pose(lift->AniSet.get(), "Action_1", fork->transform(), {0, 0, 0}, {0, 0, 0})->workPosition = {0, 2.2f, 0.1f};
    OnMachineLayer(lift->gameObject());
}

void BuildWheelLoader() {
    WheeledSpec spec;
    spec.at = {22, 0, -14};
    spec.size = {2.2f, 1.0f, 3.6f};
    spec.color = Color(0.9f, 0.8f, 0.1f);
    spec.label = "Wheel loader";
    spec.mass = 2500.0f;
    spec.wheelRadius = 0.6f;
    spec.maxSpeed = 30.0f;
    auto* loader = WorkCar<WheelLoaderControl>("WheelLoader", spec);
    Transform* t = loader->transform();
    Cabin(t, {0, 1.0f, -0.6f}, {1.4f, 1.1f, 1.4f});
    loader->JoyStickNames = {"Joystick", "Joystick2"};
    // At work the camera looks down over the hood: with the arms down the
    // bucket sits lower than the hood just before it, so from further back
    // the body hides it.
    loader->CamFollowOffset2 = {1.5f, 10.0f, -1.5f};
    loader->CamTrackedOffset2 = {0, -1.0f, 3.5f};
    loader->AniSet = WorkAnimator(loader->gameObject(), {"Action_1", "Action_2"});
    // The arms lift (Action_1) from low enough that the bucket's floor
    // reaches the ground. The bucket (Action_2) rests curled back, tips
    // forward through lip-down, where it scoops, to pouring out; curled
    // back it keeps what it scooped.
    constexpr float kArmsDown = 44.0f, kArmsUp = 40.0f, kCurled = -20.0f, kPoured = 70.0f;
    GameObject* arms = Pivot(t, "LoaderArms", {0, 0.3f, 0.8f});
    for (float side : {-0.8f, 0.8f})
        Shape(arms->transform(), PrimitiveType::Cube, "Arm", {side, 0, 1.1f}, {0.18f, 0.25f, 2.2f}, kDark);
    Pose(loader->AniSet.get(), "Action_1", arms->transform(), {kArmsDown, 0, 0}, {-kArmsUp, 0, 0});
    // A level link at the arms' end turns back as much as the arms turn up,
    // so the bucket keeps its own tilt as it rises.
    GameObject* level = Pivot(arms->transform(), "BucketLevel", {0, 0, 2.2f});
    Pose(loader->AniSet.get(), "Action_1", level->transform(), {-kArmsDown, 0, 0}, {kArmsUp, 0, 0});
    GameObject* bucket = Pivot(level->transform(), "LoaderBucket", {0, 0, 0});
    bucket->AddComponent<eng::Rigidbody>()->isKinematic = true;
    Transform* b = bucket->transform();
    // It turns about the back edge of its floor, so curling it back lifts
    // the lip under a rock and never kicks the rock out.
    SolidPart(b, "BucketFloor", {0, 0.04f, 0.45f}, {2.3f, 0.08f, 0.9f}, kSteel);
    SolidPart(b, "BucketBack", {0, 0.35f, 0}, {2.3f, 0.7f, 0.08f}, kSteel);
    for (float side : {-1.15f, 1.15f}) SolidPart(b, "BucketSide", {side, 0.3f, 0.45f}, {0.08f, 0.5f, 0.9f}, kSteel);
    Pose(loader->AniSet.get(), "Action_2", b, {kCurled, 0, 0}, {kPoured, 0, 0});
    OnMachineLayer(loader->gameObject());
}

void BuildDumpTruck() {
    WheeledSpec spec;
    spec.at = {30, 0, -14};
    spec.size = {2.4f, 1.0f, 5.6f};
    spec.color = Color(0.2f, 0.45f, 0.75f);
    spec.label = "Dump truck";
    spec.mass = 3000.0f;
    spec.wheelRadius = 0.55f;
    spec.airBrake = true;
    auto* truck = WorkCar<TruckControl>("DumpTruck", spec);
    Transform* t = truck->transform();
    const float top = spec.size.y / 2;
    Cabin(t, {0, top + 0.5f, 2.1f}, {2.2f, 1.0f, 1.3f});
    truck->JoyStickNames = {"Joystick", "Lever"};  // it backs up to the box at work
    // At work the camera looks at the bed and what falls behind it.
    truck->CamFollowOffset2 = {5.0f, 9.0f, -14.0f};
    truck->CamTrackedOffset2 = {0, 1.0f, -3.0f};
    truck->AniSet = WorkAnimator(truck->gameObject(), {"Action_1"});
    // The bed tips up about its back edge (Action_1). It is a kinematic body
    // so the tailgate can hang on it.
    const float bedLength = 3.8f, bedBack = -spec.size.z / 2 + 0.1f;
    GameObject* bed = Pivot(t, "TruckBed", {0, top + 0.1f, bedBack});
    auto* bedBody = bed->AddComponent<eng::Rigidbody>();
    bedBody->isKinematic = true;
    bed->AddComponent<eng::BoxCollider>()->size = {2.3f, 0.1f, bedLength};
    bed->GetComponent<eng::BoxCollider>()->center = {0, 0.05f, bedLength / 2};
    Shape(bed->transform(), PrimitiveType::Cube, "BedFloor", {0, 0.05f, bedLength / 2}, {2.3f, 0.1f, bedLength},
          kSteel);
    // Walls on three sides hold the load; the tailgate closes the back.
    for (float side : {-1.1f, 1.1f})
        SolidPart(bed->transform(), "BedSide", {side, 0.4f, bedLength / 2}, {0.1f, 0.7f, bedLength}, kSteel);
    SolidPart(bed->transform(), "BedFront", {0, 0.4f, bedLength - 0.05f}, {2.3f, 0.7f, 0.1f}, kSteel);
    Pose(truck->AniSet.get(), "Action_1", bed->transform(), {0, 0, 0}, {-50, 0, 0});
    // The load: loose rocks the dumpster counts once they fall in.
    int rock = 0;
    for (float along : {0.6f, 1.4f, 2.2f, 3.0f})
        for (float across : {-0.65f, 0.0f, 0.65f}) {
            const glm::vec3 at = bed->transform()->TransformPoint({across, 0.1f + kLoadRock / 2 + 0.02f, along});
            // A block looks as much a rock as a ball does at a twelfth of the
            // triangles; the sphere collider keeps it rolling out of the bed.
            GameObject* stone = Shape(nullptr, PrimitiveType::Cube, "Rock in truck " + std::to_string(++rock), at,
                                      glm::vec3(kLoadRock * 0.8f), Color(0.5f, 0.45f, 0.4f));
            stone->tag = "Car";  // the load rides with the truck: it never pulls the driving camera in
            stone->AddComponent<eng::Rigidbody>()->mass = 2.0f;
            stone->AddComponent<eng::SphereCollider>()->radius = 0.5f / 0.8f;
        }

    // The tailgate hangs from the bed's back top edge.
    const glm::vec3 hingeAt = bed->transform()->TransformPoint({0, 0.75f, -0.05f});
    GameObject* gate = GameObject::Create("TruckTailgate");
    gate->transform()->SetPosition(hingeAt + glm::vec3(0, -0.35f, 0));
    gate->AddComponent<eng::BoxCollider>()->size = {2.2f, 0.7f, 0.08f};
    gate->AddComponent<eng::Rigidbody>()->mass = 8.0f;  // light enough for the load to push open
    gate->SetLayer(kMachineLayer);  // a part of the truck, though no child of it
    Shape(gate->transform(), PrimitiveType::Cube, "Tailgate", {0, 0, 0}, {2.2f, 0.7f, 0.08f},
          Color(0.3f, 0.55f, 0.85f));
    GameObject* anchor = Pivot(gate->transform(), "TailgateAnchor", {0, 0.35f, 0});
    auto* hinge = gate->AddComponent<eng::HingeJoint>();
    hinge->connectedBody = bedBody;
    hinge->anchor = {0, 0.35f, 0};
    hinge->axis = {1, 0, 0};
    hinge->useLimits = true;
    auto* parts = truck->gameObject()->AddComponent<TruckParts>();
    parts->Ani = truck->AniSet;
    parts->tailgateJoint = hinge;
    parts->tailgateAnchor = anchor->transform();
    OnMachineLayer(truck->gameObject());
}

// One probe point: a short segment along its forward direction.
eng::Ptr<Transform> Probe(Transform* parent, const char* name, glm::vec3 at, glm::vec3 euler) {
    GameObject* p = Pivot(parent, name, at);
    p->transform()->SetLocalEulerAngles(euler);
    return p->transform();
}

void BuildExcavator() {
    WheeledSpec spec;
    spec.at = {20, 0, 2};
    spec.size = {2.6f, 0.9f, 3.6f};
    spec.color = Color(0.95f, 0.75f, 0.1f);
    spec.label = "Excavator";
    spec.mass = 3000.0f;
    GameObject* body = Body("Excavator", spec);
    auto* rb = body->GetComponent<eng::Rigidbody>();
    rb->isKinematic = true;  // parked until the pet comes near
    auto* vehicle = body->AddComponent<eng::Vehicle>();
    vehicle->maxMotorTorque = 2500.0f;
    vehicle->maxSteerAngle = 25.0f;
    vehicle->horn = Sound(body, "horn", true);
    const float x = spec.size.x / 2 - 0.1f, z = spec.size.z * 0.35f, y = -spec.size.y / 2 - 0.05f;
    const glm::vec3 mounts[4] = {{-x, y, z}, {x, y, z}, {-x, y, -z}, {x, y, -z}};
    for (int i = 0; i < 4; ++i) {
        GameObject* w = Pivot(body->transform(), "ExcavatorWheel" + std::to_string(i), mounts[i]);
        auto* wc = w->AddComponent<eng::WheelCollider>();
        wc->radius = spec.wheelRadius;
        wc->suspensionDistance = 0.3f;
        auto* vw = w->AddComponent<eng::VehicleWheel>();
        vw->steer = i < 2;
        GameObject* tyre = Pivot(body->transform(), "ExcavatorTyre" + std::to_string(i), mounts[i]);
        GameObject* look = Shape(tyre->transform(), PrimitiveType::Cylinder, "Tyre", {0, 0, 0},
                                 {spec.wheelRadius * 2, 0.3f, spec.wheelRadius * 2}, kDark);
        look->transform()->SetLocalEulerAngles({0, 0, 90});
        vw->visual = tyre->transform();
        vw->SetEnabled(false);
    }
    auto* digger = body->AddComponent<ExcavatorController>();
    digger->CurrentType = MachineControl::MachineType::SpecialCar;
    digger->CurrentGetType = MachineControl::MachineGetType::Video;
    digger->SaveName = "Excavator";
    digger->HaveMachineMode = true;
    digger->JoyStickNames = {"Joystick", "Lever"};
    digger->rb = rb;
    digger->Vehic = vehicle;
    digger->AniSet = WorkAnimator(body, {"StickBucket", "DirtFill", "Boom"});
    eng::Animator* a = digger->AniSet.get();

    // The turntable: its own frame is turned -90 about z, its upper part turns it back.
    GameObject* twist = Pivot(body->transform(), "Turntable", {0, spec.size.y / 2 + 0.05f, 0});
    twist->transform()->SetLocalEulerAngles({0, 0, -90});
    digger->Twist = twist->transform();
    GameObject* upper = Pivot(twist->transform(), "Upper", {0, 0, 0});
    upper->transform()->SetLocalEulerAngles({0, 0, 90});
    Transform* u = upper->transform();
    Shape(u, PrimitiveType::Cube, "Deck", {0, 0.15f, -0.3f}, {2.2f, 0.3f, 2.4f}, Color(0.9f, 0.7f, 0.1f));
    Shape(u, PrimitiveType::Cube, "Cab", {-0.5f, 0.85f, 0.2f}, {1.0f, 1.1f, 1.1f}, Color(0.7f, 0.85f, 0.95f));
    for (int i = 0; i < 3; ++i) {
        const float along = -1.2f + 1.1f * static_cast<float>(i);
        digger->RotateRayTrans.push_back(Probe(u, "TurnProbeRight", {1.2f, 0.15f, along}, {0, 90, 0}));
    }
    for (int i = 0; i < 3; ++i) {
        const float along = -1.2f + 1.1f * static_cast<float>(i);
        digger->RotateRayTrans.push_back(Probe(u, "TurnProbeLeft", {-1.2f, 0.15f, along}, {0, -90, 0}));
    }
    // Boom (the lever), stick and bucket (stick 0 up and down).
    GameObject* boom = Pivot(u, "BoomPivot", {0.4f, 0.4f, 0.8f});
    Shape(boom->transform(), PrimitiveType::Cube, "Boom", {0, 0, 1.5f}, {0.3f, 0.35f, 3.0f}, Color(0.95f, 0.75f, 0.1f));
    Pose(a, "Boom", boom->transform(), {-35, 0, 0}, {25, 0, 0});
    GameObject* stick = Pivot(boom->transform(), "StickPivot", {0, 0, 3.0f});
    Shape(stick->transform(), PrimitiveType::Cube, "Stick", {0, 0, 1.0f}, {0.25f, 0.25f, 2.0f}, kDark);
    Pose(a, "StickBucket", stick->transform(), {80, 0, 0}, {20, 0, 0});
    GameObject* bucket = Pivot(stick->transform(), "BucketPivot", {0, 0, 2.0f});
    Shape(bucket->transform(), PrimitiveType::Cube, "Bucket", {0, -0.2f, 0.25f}, {0.9f, 0.5f, 0.5f}, kSteel);
    Pose(a, "StickBucket", bucket->transform(), {-70, 0, 0}, {70, 0, 0});
    GameObject* dirt = Shape(bucket->transform(), PrimitiveType::Cube, "DirtInBucket", {0, 0.05f, 0.25f},
                             {0.8f, 0.2f, 0.4f}, Color(0.45f, 0.3f, 0.15f));
    ParameterPose* fill = Pose(a, "DirtFill", dirt->transform(), {0, 0, 0}, {0, 0, 0});
    fill->restScale = fill->workScale * 0.01f;  // grows from nothing to a heap in the bucket
    // The ground probes look out of the bucket's floor, teeth and back, so
    // whichever way the bucket is curled one of them meets the ground first.
    for (float side : {-0.4f, 0.4f}) {
        digger->RayTrans.push_back(Probe(bucket->transform(), "ArmProbe", {side, -0.45f, 0.25f}, {90, 0, 0}));
        digger->RayTrans.push_back(Probe(bucket->transform(), "ArmProbe", {side, -0.2f, 0.5f}, {0, 0, 0}));
        digger->RayTrans.push_back(Probe(bucket->transform(), "ArmProbe", {side, -0.2f, 0.0f}, {0, 180, 0}));
    }
    for (float side : {-0.3f, -0.1f, 0.1f, 0.3f})
        digger->DirtRayTrans.push_back(Probe(bucket->transform(), "MouthProbe", {side, 0.0f, 0.55f}, {0, 0, 0}));
    auto* fall = bucket->AddComponent<eng::ParticleSystem>();
    fall->startColor = Color(0.45f, 0.3f, 0.15f);
    fall->startSize = 0.2f;
    fall->startSpeed = 0.5f;
    fall->startLifetime = 1.0f;
    fall->emissionRate = 30.0f;
    fall->gravityModifier = 1.0f;
    fall->playOnAwake = false;
    fall->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    digger->DirtSystem = fall;

    GameObject* reach = Seat(body, digger, spec, false);
    reach->AddComponent<ExcavatorReach>()->Excavator = digger;
    // At work the camera stands high on the arm's side, where neither the
    // deck nor the cab hides a bucket lowered to the ground; it aims above
    // the ground so the resting boom's top stays under the HUD's top buttons
    // on a narrow sideways view too.
    digger->CamFollowOffset2 = {4.0f, 9.0f, -5.0f};
    digger->CamTrackedOffset2 = {0.4f, 1.0f, 4.0f};
    OnMachineLayer(body);
}

HeliRotorController* Rotor(Transform* parent, const char* name, glm::vec3 at, glm::vec3 size,
                          HeliRotorController::Axis axis) {
    GameObject* hub = Pivot(parent, name, at);
    Shape(hub->transform(), PrimitiveType::Cube, "Blade", {0, 0, 0}, size, kDark);
    Shape(hub->transform(), PrimitiveType::Cube, "Blade", {0, 0, 0}, {size.z, size.y, size.x}, kDark);
    auto* rotor = hub->AddComponent<HeliRotorController>();
    rotor->RotateAxis = axis;
    return rotor;
}

void BuildHelicopter() {
    WheeledSpec spec;
    spec.at = {46, 0, 2};
    spec.size = {2.2f, 1.8f, 4.5f};
    spec.label = "Helicopter";
    spec.wheelRadius = 0.0f;
    // The body's origin is at its skids, so its ground probe reads about zero when it stands.
    GameObject* heli = GameObject::Create("Helicopter");
    heli->tag = "Pickup";
    heli->transform()->SetPosition({spec.at.x, 0.1f, spec.at.z});
    auto* box = heli->AddComponent<eng::BoxCollider>();
    box->size = spec.size;
    box->center = {0, spec.size.y / 2 - 0.05f, 0};
    auto* body = heli->AddComponent<eng::Rigidbody>();
    body->mass = 1000.0f;
    body->drag = 0.6f;
    body->angularDrag = 3.0f;
    auto* marker = heli->AddComponent<eng::NavigationTarget>();
    marker->label = spec.label;
    marker->maxDistance = kMachineMarkerReach;
    Transform* t = heli->transform();
    const float mid = spec.size.y / 2;
    Shape(t, PrimitiveType::Sphere, "Cabin", {0, mid + 0.1f, 0.5f}, {2.2f, 1.7f, 3.0f}, Color(0.15f, 0.5f, 0.3f));
    Shape(t, PrimitiveType::Cube, "TailBoom", {0, mid + 0.3f, -2.4f}, {0.35f, 0.35f, 3.0f}, Color(0.15f, 0.5f, 0.3f));
    for (float side : {-0.9f, 0.9f})
        Shape(t, PrimitiveType::Cube, "Skid", {side, 0.08f, 0.3f}, {0.12f, 0.12f, 3.2f}, kDark);
    Label(t, spec.label, {0, spec.size.y + 1.6f, 0});

    auto* heliControl = heli->AddComponent<HeliControl>();
    heliControl->HaveSpecialAction = true;
    auto* flight = heli->AddComponent<HelicopterController>();
    flight->inputType = HelicopterController::InputType::Mobile;
    flight->Control = heliControl;
    flight->HelicopterModel = body;
    heliControl->MainController = flight;
    flight->MainRotorController =
        Rotor(t, "MainRotor", {0, spec.size.y + 0.25f, 0.3f}, {7.0f, 0.05f, 0.3f}, HeliRotorController::Axis::Y);
    flight->SubRotorController =
        Rotor(t, "TailRotor", {0.25f, mid + 0.4f, -3.8f}, {0.05f, 1.4f, 0.2f}, HeliRotorController::Axis::X);
    flight->HelicopterSound = Sound(heli, "helicopter", true);
    flight->HelicopterSound->SetPlayOnAwake(true);

    GameObject* dust = Pivot(t, "Dust", {0, 0, 0.3f});
    auto* puff = dust->AddComponent<eng::ParticleSystem>();
    puff->startColor = Color(0.75f, 0.7f, 0.55f, 0.7f);
    puff->startSize = 0.6f;
    puff->startSpeed = 3.0f;
    puff->emissionRate = 40.0f;
    puff->maxParticles = 0;
    puff->startLifetime = 0.0f;
    puff->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    flight->Dust = puff;
    flight->Lifetime = 1.2f;
    // The rotor's downwash blows the dust out across the ground.
    auto* wind = dust->AddComponent<eng::WindZone>();
    wind->mode = eng::WindZoneMode::Spherical;
    wind->windMain = 8.0f;
    puff->windInfluence = 1.0f;
    flight->Wind = wind;

    // Two guns under the cabin; each shot drops a shell from each while ammo lasts.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* gun = Pivot(t, "Gun", {side * 1.3f, 0.45f, 1.4f});
        Shape(gun->transform(), PrimitiveType::Cube, "Barrel", {0, 0, 0.3f}, {0.12f, 0.12f, 0.6f}, kDark);
        flight->Weapons.emplace_back(gun->transform());
    }
    flight->Bullet = "Walk/HeliBullet";
    flight->ammo = 20;

    GameObject* water = Pivot(t, "WaterDrop", {0, 0, 0.3f});
    water->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* drop = water->AddComponent<eng::ParticleSystem>();
    drop->startColor = Color(0.45f, 0.7f, 1.0f, 0.9f);
    drop->startSize = 0.3f;
    drop->startSpeed = 6.0f;
    drop->emissionRate = 60.0f;
    drop->gravityModifier = 1.0f;
    drop->playOnAwake = false;
    drop->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    heliControl->WaterParticle = drop;

    // A crate on a hook under the tail boom, clear of the ground while parked.
    GameObject* hook = Pivot(t, "CargoHook", {0, 1.3f, -2.9f});
    flight->TriggerCargo = hook;
    flight->Player = heli;
    GameObject* crate = Shape(nullptr, PrimitiveType::Cube, "HeliCargo", hook->transform()->position() - glm::vec3(0, 1, 0),
                              glm::vec3(0.6f), Color(0.6f, 0.4f, 0.2f));
    auto* crateBox = crate->AddComponent<eng::BoxCollider>();
    crateBox->isTrigger = true;  // hung at the first boarding
    flight->Cargo = crate;

    auto* lights = heli->AddComponent<HeliLights>();
    for (float side : {-1.0f, 1.0f}) {
        lights->RedLights.emplace_back(Shape(t, PrimitiveType::Sphere, "RedLight", {side * 1.15f, mid, 0.5f},
                                             glm::vec3(0.25f), Color(1.0f, 0.1f, 0.1f)));
        lights->BlueLights.emplace_back(Shape(t, PrimitiveType::Sphere, "BlueLight", {side * 1.15f, mid, -0.5f},
                                              glm::vec3(0.25f), Color(0.2f, 0.4f, 1.0f)));
    }
    flight->SetEnabled(false);  // parked until boarded
    Seat(heli, heliControl, spec);
    heliControl->SeatPoint->SetLocalPosition({0, 0.9f, 0.8f});
    heliControl->ExitPoint->SetLocalPosition({-spec.size.x / 2 - 1.0f, 0.1f, 0});
    heliControl->CamFollowOffset = {0, 6, -14};
    heliControl->CamTrackedOffset = {0, 1, 0};
    OnMachineLayer(heli);
}

}  // namespace

PG_TEMPLATE("Walk/HeliBullet", [] {
    GameObject* shell = Shape(nullptr, PrimitiveType::Sphere, "HeliBullet", {0, 0, 0}, glm::vec3(0.15f), kDark);
    shell->AddComponent<eng::SphereCollider>();
    shell->AddComponent<eng::Rigidbody>()->mass = 0.05f;
    return shell;
});

void BuildWorkMachines() {
    BuildHelicopter();
    BuildExcavator();
    BuildForklift();
    BuildWheelLoader();
    BuildDumpTruck();
}
