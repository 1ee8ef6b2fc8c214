/*
 * Flies the helicopter and runs its water, rotors, cargo and lights. HeliControl switches the
 * flight controller on and off and holds the touch axes, which the controller reads by name in its
 * fixed step. There input changes the engine force and steering, and these become lift, torque,
 * push and tilt on the body. SetEngineForce also sets rotor speed and sound pitch, so flight and
 * effects follow one value. Dust is refreshed per frame from the ground distance measured in the
 * fixed step.
 */
#include "game/walk/machines/helicopter.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/time/time.h"
#include "game/walk/machines/fire_control.h"

namespace {
void ShowFires(bool on) {
    if (FireShowControl* fires = FireShowControl::Instance.get()) fires->SetFiresState(on);
}
float Blend(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

// --- the machine ------------------------------------------------------------------

void HeliControl::EnterCar() {
    if (HelicopterController* c = MainController.get()) {
        c->SetEnabled(true);
        c->Active = true;
    }
    ShowFires(true);
}

void HeliControl::ExitCar() {
    if (HelicopterController* c = MainController.get()) {
        // Disabling the controller runs its OnDisable, which drops the engine force and silences
        // rotors and sound. The water is separate and has to be stopped as well.
        c->SetEnabled(false);
        c->Active = false;
    }
    StopWater();
    ShowFires(false);
}

void HeliControl::EnterSpecialAction(int) {
    // The action is a toggle: a second call while the water runs turns it off.
    if (ActionState) {
        StopWater();
        return;
    }
    ActionState = true;
    if (WaterParticle) WaterParticle->Play();
}

void HeliControl::StopWater() {
    ActionState = false;
    if (WaterParticle) WaterParticle->Stop();
}

// With no controller set, the machine counts as standing on the ground.
bool HeliControl::IsOnGround() const { return !MainController || MainController->IsOnGround; }

// The names must match those the flight controller asks for in mobile mode; an unknown name reads
// as 0, the same as no input.
float HeliControl::GetAxis(const std::string& name) const {
    if (name == "Horizontal") return Horizontal;
    if (name == "Vertical") return Vertical;
    if (name == "Jump") return Jump;
    return 0.0f;
}

void HeliControl::OnUpdate() {
    if (!ActionState) return;
    eng::RaycastHit hit;
    // The ray leaves along the machine's own down axis, so it swings with the tilt. The fire has
    // to be on the very object struck; parents are not searched.
    if (eng::Physics::Raycast(transform()->position(), -transform()->up(), hit, kWaterReach,
                              eng::Layers::GetMask({"TransparentFX"}), eng::QueryTriggerInteraction::Collide) &&
        hit.gameObject)
        if (auto* fire = hit.gameObject->GetComponent<FireControl>()) fire->OnWaterCollider();
}

// --- rotors -----------------------------------------------------------------------

void HeliRotorController::SetRotarSpeed(float v) { _rotarSpeed = std::clamp(v, 0.0f, kMaxSpeed); }

void HeliRotorController::OnStart() { OriginalRotate = transform()->localEulerAngles(); }

void HeliRotorController::OnUpdate() {
    const float step = _rotarSpeed * eng::Time::deltaTime();
    // The remainder keeps the angle within one turn either way, so it does not grow and lose
    // precision. At a speed of 800 and a 0.02 second frame the rotor advances 16 degrees.
    rotateDegree = std::fmod(rotateDegree + (InverceRotate ? -step : step), 360.0f);
    // Starting from the angles saved at start keeps the other two axes fixed; only the chosen axis
    // is replaced.
    glm::vec3 e = OriginalRotate;
    e[static_cast<int>(RotateAxis)] = rotateDegree;
    transform()->SetLocalEulerAngles(e);
}

// --- flight -------------------------------------------------------------------------

void HelicopterController::SetEngineForce(float value) {
    value = std::min(value, kMaxEngineForce);
    // A force of 5 asks the rotors for 400 and sets the pitch to 0.5; the pitch stops rising at a
    // force of 12. The rotors apply their own speed limit.
    if (MainRotorController) MainRotorController->SetRotarSpeed(value * 80.0f);
    if (SubRotorController) SubRotorController->SetRotarSpeed(value * 80.0f);
    if (HelicopterSound) HelicopterSound->SetPitch(std::clamp(value / 10.0f, 0.0f, 1.2f));
    _engineForce = value;
}

float HelicopterController::GetInput(const std::string& name) const {
    if (inputType == InputType::Mobile) return Control ? Control->GetAxis(name) : 0.0f;
    return eng::Input::GetAxis(name);
}

void HelicopterController::OnStart() {
    if (!HelicopterModel) HelicopterModel = GetComponent<eng::Rigidbody>();
    ZeroAmmo = ammo == 0;
    if (Dust)
        if (auto* zone = Dust->GetComponent<eng::WindZone>()) {
            if (!Wind) Wind = zone;
            Wind->radius = WindRadius;
        }
    // A Cargo already set in the build data is hung on the hook from the start.
    Up();
}

void HelicopterController::Shoot() {
    if (IsOnGround) return;
    eng::Log::Info("Fire");
    for (const auto& gun : Weapons) {
        // Each weapon uses one round, and the volley stops when they run out: four guns with three
        // rounds left fire three times. An empty weapon slot costs nothing.
        if (ammo <= 0) break;
        if (!gun) continue;
        eng::Instantiate(Bullet, gun->position(), gun->rotation());
        --ammo;
    }
}

void HelicopterController::SetDust(int count, float lifetime) {
    if (!Dust) return;
    Dust->maxParticles = count;
    Dust->startLifetime = lifetime;
}

void HelicopterController::OnFixedUpdate() {
    eng::Rigidbody* body = HelicopterModel.get();
    // SetEngineForce limits only the top, so a reduction in the last step may have left the force
    // slightly negative. It is brought back to 0 before new input is added.
    if (_engineForce < 0.0f) SetEngineForce(0.0f);
    if (Active) {
        if (!IsOnGround) hMove = {GetInput(horizontalAxis), GetInput(verticalAxis)};
        const float jump = GetInput(jumpButton);
        // The axis acts by its sign alone, and descending is a little quicker: 0.12 per fixed step
        // against 0.1 for climbing.
        if (jump > 0.0f) SetEngineForce(_engineForce + 0.1f);
        else if (jump < 0.0f) SetEngineForce(_engineForce - 0.12f);
        if (eng::Input::GetKey("left shift")) SetEngineForce(_engineForce + 0.1f);
        if (eng::Input::GetKey("left ctrl")) SetEngineForce(_engineForce - 0.1f);
    } else if (Dust) {
        Dust->startLifetime = 0.0f;
    }
    if (!body) return;
    eng::Transform* t = transform();
    const float mass = body->mass;
    eng::RaycastHit hit;
    // If no ground lies within 300 units, the last distance and point are kept.
    if (eng::Physics::Raycast(t->position(), -t->up(), hit, 300.0f, GroundMaskLayer)) {
        distanceToGround = hit.distance;
        pointToGround = hit.point;
        if (Dust) {
            glm::vec3 p = Dust->transform()->position();
            // The dust takes on the ground's height but keeps its own x and z.
            Dust->transform()->SetPosition({p.x, pointToGround.y, p.z});
        }
    }
    const float height = body->transform()->position().y;
    // Lift fades in a straight line with height: with HeightLimit at 200, three quarters remain at
    // 50 and none at 200 or above. HeightLimit must not be 0. Multiplying by mass makes the
    // acceleration the same for a light or heavy body.
    const float lift = _engineForce * (1.0f - std::clamp(height / HeightLimit, 0.0f, 1.0f));
    body->AddForce(t->up() * (lift * mass));

    const float dt = eng::Time::fixedDeltaTime();
    const float forward = std::max(0.0f, hMove.y);
    // Forward flight changes how hard it turns. With turnTiltForcePercent at 1.5, full sideways
    // input gives 1 while hovering but 0.5 at full forward. Backward input counts as hovering
    // here.
    const float turn = Blend(hMove.x, hMove.x * (turnTiltForcePercent - std::fabs(hMove.y)), forward);
    // TurnForce is both the target's scale and the easing rate: at 3 with a 0.02 second step, 6
    // percent of the gap is closed per step.
    hTurn = Blend(hTurn, TurnForce * turn, dt * TurnForce);
    body->AddTorque(t->up() * (hTurn * mass));
    // Backward input gives no push of its own, though it still tilts the body below.
    body->AddForce(t->forward() * std::max(0.0f, hMove.y * ForwardForce * mass));

    hTilt.x = Blend(hTilt.x, hMove.x * TurnTiltForce, dt);
    hTilt.y = Blend(hTilt.y, hMove.y * ForwardTiltForce, dt);
    // Pitch and roll are overwritten from the eased tilt, and only yaw is taken from the body, so
    // collisions cannot tip it over. Lift follows the tilted up axis in the next step.
    t->SetLocalEulerAngles({hTilt.y, t->localEulerAngles().y, -hTilt.x});
    ZeroAmmo = ammo == 0;
}

void HelicopterController::OnUpdate() {
    Engine_Force = _engineForce;
    if (!Dust) return;
    if (_engineForce > 1.0f && distanceToGround < EffectDistance) {
        // When this short ray misses, the dust settings stay as they were. They are cleared only
        // once the engine is at 1 or less or the ground is out of EffectDistance.
        if (eng::Physics::Raycast(transform()->position(), -transform()->up(), distanceToGround))
            SetDust(static_cast<int>(std::lround(_engineForce * DustRate)), Lifetime);
        return;
    }
    SetDust(0, 0.0f);
}

void HelicopterController::OnDisable() {
    SetDust(0, 0.0f);
    // The rotors spin in their own update, so without this they would keep turning at the last
    // speed.
    SetEngineForce(0.0f);
    if (HelicopterSound) HelicopterSound->SetPitch(0.0f);
    if (MainRotorController) MainRotorController->SetRotarSpeed(0.0f);
    if (SubRotorController) SubRotorController->SetRotarSpeed(0.0f);
}

void HelicopterController::Up() {
    // Cargo is the object and cargo says whether it is already hanging; a second call changes
    // nothing.
    if (!Cargo || cargo) return;
    eng::GameObject* load = Cargo.get();
    // Held at the hook's height: its own body may not drift down under it.
    if (auto* own = load->GetComponent<eng::Rigidbody>()) own->constraints = eng::RigidbodyConstraints::FreezePositionY;
    else load->AddComponent<eng::Rigidbody>();
    auto* rb = load->GetComponent<eng::Rigidbody>();
    // Kinematic and a trigger, the load follows its parent and does not push against the machine
    // while carried.
    rb->isKinematic = true;
    if (auto* col = load->GetComponent<eng::Collider>()) col->isTrigger = true;
    if (Player) load->transform()->SetParent(Player->transform(), true);
    cargo = true;
    const glm::vec3 hook = TriggerCargo ? TriggerCargo->transform()->position() : transform()->position();
    load->transform()->SetPosition(hook - glm::vec3(0, 1, 0));
    load->transform()->SetRotation(glm::quat(1, 0, 0, 0));
}

void HelicopterController::Dn() {
    if (SetCargo) SetCargo->SetActive(false);
    if (!Cargo || !cargo) return;
    eng::GameObject* load = Cargo.get();
    cargo = false;
    if (auto* rb = load->GetComponent<eng::Rigidbody>()) {
        rb->constraints = eng::RigidbodyConstraints::None;
        rb->isKinematic = false;
    }
    if (auto* col = load->GetComponent<eng::Collider>()) col->isTrigger = false;
    load->transform()->SetParent(nullptr, true);
    // Forgetting the load means Up does nothing until another Cargo is set.
    Cargo = nullptr;
    if (SetCargo) SetCargo->SetActive(true);
}

// --- lights -------------------------------------------------------------------------

void HeliLights::OnStart() {
    active = false;
    for (auto& r : RedLights)
        if (r) r->SetActive(false);
    if (!RedLights.empty()) active = true;
    for (auto& b : BlueLights)
        if (b) b->SetActive(false);
}

// Alternates the lamps by counting fixed steps, 0.1 each, not seconds. With time at 1, red shows
// for about ten steps and blue for about ten more, then the count restarts near 2. At exact
// equality the lamps stay as they are.
void HeliLights::OnFixedUpdate() {
    timer += 0.1f;
    // Lamps are switched in pairs, so those beyond the shorter list are left untouched and stay
    // off from the start.
    const size_t pairs = std::min(RedLights.size(), BlueLights.size());
    const bool red = time > timer;
    if (time != timer)
        for (size_t i = 0; i < pairs; ++i) {
            if (RedLights[i]) RedLights[i]->SetActive(red);
            if (BlueLights[i]) BlueLights[i]->SetActive(!red);
        }
    if (time <= timer / 2.0f) timer = 0.0f;
}
