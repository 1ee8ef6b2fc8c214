/*
 * Moves the excavator's arm from stick and lever input and readies or parks its body as the pet
 * comes and goes. Input changes the stored values StickBucket, BoomValue and the turntable angle,
 * which are then written to the animator or the transform; probes are asked first where a movement
 * can be blocked. Scooping raises DirtValue from the stick's path, and the frame update lowers it
 * again while pouring. ExcavatorReach drives Wake and Park from its trigger.
 */
#include "game/walk/machines/excavator_controller.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/pet/player_move.h"

namespace {
using Probes = std::vector<eng::Ptr<eng::Transform>>;

// Casts a line of kProbeLength, 0.2 units, along the probe's forward axis. An unset probe counts
// as clear, so it never blocks a movement.
bool ProbeHits(const eng::Transform* probe, int mask) {
    if (!probe) return false;
    const glm::vec3 from = probe->position();
    return eng::Physics::Linecast(from, from + probe->forward() * ExcavatorController::kProbeLength, mask);
}

// Indices past the end of the list are skipped, so a shorter list simply guards less instead of
// reading out of bounds.
bool AnyHits(const Probes& probes, std::initializer_list<size_t> which, int mask) {
    for (size_t i : which)
        if (i < probes.size() && ProbeHits(probes[i].get(), mask)) return true;
    return false;
}
}  // namespace

void ExcavatorController::OnStart() {
    if (!rb) rb = GetComponent<eng::Rigidbody>();
    if (!Vehic) Vehic = GetComponent<eng::Vehicle>();
    if (Vehic && wcs.empty()) wcs = Vehic->Wheels();
}

void ExcavatorController::JoystickUpdate(float x, float y) {
    if (y != 0.0f) StickBucketChanged(y);
    if (x != 0.0f) TwistChanged(x);
}

void ExcavatorController::HornOn() {
    if (Vehic) Vehic->hornInput = true;
}

void ExcavatorController::HornOff() {
    if (Vehic) Vehic->hornInput = false;
}

// Input between -0.2 and 0.2 is a dead zone. Beyond it the value moves by 0.005 times the input
// per call, so a full push takes about 200 calls from 0 to 1. The speed therefore follows the call
// rate, not elapsed time.
void ExcavatorController::StickBucketChanged(float value) {
    if (value >= 0.2f && StickBucket < 1.0f) {
        StickBucket = std::min(StickBucket + value * 0.005f, 1.0f);
    } else if (value <= -0.2f && StickBucket >= 0.0f) {
        StickBucket = std::max(StickBucket + value * 0.005f, 0.0f);
        // Curling the bucket in through the ground's band scoops.
        if (StickBucket > 0.01f && StickBucket < 0.4f && CanAddDity()) SetDirt(true);
    }
    if (AniSet) AniSet->SetFloat("StickBucket", StickBucket);
}

void ExcavatorController::SetDirt(bool add) {
    // Filling is twice as fast as emptying: 0.02 per scooping call fills an empty bucket in about
    // 50 calls, while 0.01 per pouring frame needs about 100 to empty it.
    DirtValue = std::clamp(DirtValue + (add ? 0.02f : -0.01f), 0.0f, 1.0f);
    if (AniSet) AniSet->SetFloat("DirtFill", DirtValue);
}

void ExcavatorController::TwistChanged(float value) {
    if (!Twist) return;
    TwistVecSet = Twist->localEulerAngles();
    // A full push turns 0.4 degrees per call. When the probes on that side are blocked, the angle
    // stays as it was but is still written back, with x held at 0 and z at -90.
    if ((value > 0.0f && CanRotateRight()) || (value < 0.0f && CanRotateLeft())) TwistVecSet.y += value * 0.4f;
    Twist->SetLocalEulerAngles({0.0f, TwistVecSet.y, -90.0f});
}

void ExcavatorController::BoomChanged(float value) {
    if (value >= 0.2f && BoomValue < 1.0f) {
        // The probes are asked only when the value rises. Lowering it is not tested, so a blocked
        // boom can still be backed out.
        if (CanBoomDown()) BoomValue += value * 0.005f;
        BoomValue = std::min(BoomValue, 1.0f);
    } else if (value <= -0.2f && BoomValue >= 0.0f) {
        BoomValue = std::max(BoomValue + value * 0.005f, 0.0f);
    }
    if (AniSet) AniSet->SetFloat("Boom", BoomValue);
}

bool ExcavatorController::CanAddDity() const {
    return !AnyHits(DirtRayTrans, {0, 1, 2, 3}, eng::Layers::GetMask({"Dirt"}));
}

bool ExcavatorController::CanRotateRight() const {
    const int mask = eng::Physics::DefaultRaycastLayers;
    // Each direction has three turntable probes plus one arm probe: arm probe 0 guards the right,
    // 1 the left. One hit is enough to block.
    return !AnyHits(RotateRayTrans, {0, 1, 2}, mask) && !AnyHits(RayTrans, {0}, mask);
}

bool ExcavatorController::CanRotateLeft() const {
    const int mask = eng::Physics::DefaultRaycastLayers;
    return !AnyHits(RotateRayTrans, {3, 4, 5}, mask) && !AnyHits(RayTrans, {1}, mask);
}

bool ExcavatorController::CanBoomDown() const {
    return !AnyHits(RayTrans, {0, 1, 2, 3, 4, 5}, eng::Physics::DefaultRaycastLayers);
}

void ExcavatorController::OnUpdate() {
    // Pouring starts at 0.5 while scooping needs less than 0.4, so the bucket cannot fill and
    // empty at the same stick position.
    const bool pouring = DirtValue > 0.0f && StickBucket >= 0.5f;
    if (pouring) SetDirt(false);
    if (!DirtSystem) return;
    if (pouring && !DirtSystem->isPlaying()) DirtSystem->Play();
    if (!pouring && DirtSystem->isPlaying()) DirtSystem->Stop();
}

// Brings the wheels back before the body returns to physics. The body is touched only if it was
// kinematic, but the enter button is offered on every call.
void ExcavatorController::Wake() {
    for (eng::VehicleWheel* w : wcs)
        if (w) w->SetEnabled(true);
    if (rb && rb->isKinematic) {
        rb->isKinematic = false;
        rb->collisionDetectionMode = eng::CollisionDetectionMode::Continuous;
    }
    if (UIWalkScene::Instance) UIWalkScene::Instance->ShowEnterButton(this);
}

void ExcavatorController::Park() {
    for (eng::VehicleWheel* w : wcs)
        if (w) w->SetEnabled(false);
    if (rb) {
        // Undoes Wake in reverse: the collision mode goes back to discrete before the body is made
        // kinematic.
        rb->collisionDetectionMode = eng::CollisionDetectionMode::Discrete;
        rb->isKinematic = true;
    }
    if (UIWalkScene::Instance) UIWalkScene::Instance->HideEnterButton();
}

namespace {
PlayerMove* PetOf(eng::Collider* other) {
    // The tag is tested on the collider's own object, while PlayerMove may sit on a parent.
    // Anything else gives null, which the trigger handlers ignore.
    if (!other || !other->gameObject()->CompareTag("Player")) return nullptr;
    return other->gameObject()->GetComponentInParent<PlayerMove>();
}
}  // namespace

void ExcavatorReach::OnTriggerEnter(eng::Collider* other) {
    PlayerMove* pet = PetOf(other);
    if (pet && !pet->IsInCar && Excavator) Excavator->Wake();
}

void ExcavatorReach::OnTriggerExit(eng::Collider* other) {
    // Getting in switches the pet's collider off, which reads as leaving.
    PlayerMove* pet = PetOf(other);
    // Without the IsInCar test, sitting down would disable the wheels and freeze the body under
    // the driver.
    if (pet && !pet->IsInCar && Excavator) Excavator->Park();
}
