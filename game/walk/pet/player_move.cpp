/*
 * Turns stick and buttons into motion in two loops. The frame update probes the ground, starts
 * jumps and attacks, evolves the vertical speed and turns the pet; the fixed update adds buoyancy
 * and writes the body's velocity. They share velocityCurrent, the jump flag and the probe result.
 * The probe has to run first in a frame, since jumping and the vertical speed depend on what it
 * found.
 */
#include "game/walk/pet/player_move.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "engine/ui/touch_controls.h"

void PlayerMove::OnStart() {
    if (!playerAnimator) playerAnimator = gameObject()->GetComponentInChildren<eng::Animator>(true);
    if (!rig) rig = GetComponent<eng::Rigidbody>();
    if (!col) col = GetComponent<eng::CapsuleCollider>();
    // Both lists are rebuilt from the children present now; renderers added later are not switched
    // by SetSkinState.
    SkinRender.clear();
    for (auto* r : gameObject()->GetComponentsInChildren<eng::SkinnedMeshRenderer>(true)) SkinRender.emplace_back(r);
    MeshRender.clear();
    for (auto* r : gameObject()->GetComponentsInChildren<eng::MeshRenderer>(true)) MeshRender.emplace_back(r);
}

void PlayerMove::OnUpdate() {
    if (IsInCar) return;
    DetermineGroundedState();
    const glm::vec2 stick = eng::TouchControls::LeftStick();
    // A jump wins over the first attack when both buttons go down in one frame; the second attack
    // is tested on its own.
    if (eng::TouchControls::ActionDown(1)) Jump(1.0f);
    else if (eng::TouchControls::ActionDown(2)) Attack(1);
    if (eng::TouchControls::ActionDown(3)) Attack(2);
    if (!IsInWater) JumpSpeed();
    if (stick.x != 0 || stick.y != 0) {
        m_TurnAmount = stick.x;
        // By the frame's own time: this runs once per frame, not per physics step.
        transform()->Rotate(glm::vec3(0, turnRate * stick.x * eng::Time::deltaTime(), 0));
    }
}

void PlayerMove::OnFixedUpdate() {
    if (IsInCar) return;
    // With the controls off the stick counts as centred, so Move still runs and stops any
    // horizontal motion.
    const glm::vec2 stick = eng::TouchControls::enabled() ? eng::TouchControls::LeftStick() : glm::vec2(0.0f);
    if (IsInWater && rig) {
        actionPoint = transform()->position() + transform()->TransformDirection(buoyancyCentreOffset);
        // The factor is 1 at the water level, 0 at floatHeight above it, and grows with depth:
        // with level 0 and height 1, a point at -0.5 gives 1.5. The lower bound on floatHeight
        // prevents a division by zero.
        forceFactor = 1.0f - (actionPoint.y - waterLevel) / std::max(floatHeight, 1e-4f);
        if (forceFactor > 0) {
            // The lift opposes gravity, and rising speed reduces it to damp the bobbing: at
            // bounceDamp 0.05, rising at 2 takes 0.1 off the factor.
            uplift = -eng::Physics::gravity() * (forceFactor - rig->velocity().y * bounceDamp);
            rig->AddForceAtPosition(uplift, actionPoint);
        }
    }
    Move(stick.x, stick.y);
}

void PlayerMove::Move(float h, float v) {
    const float bodyVertical = rig ? rig->velocity().y : 0.0f;
    // In water the body's own vertical speed is written back, so that buoyancy and the swim jump
    // are not erased; on land velocityCurrent replaces it.
    const float vertical = IsInWater ? bodyVertical : velocityCurrent;
    if (h == 0 && v == 0) {
        MoveVec = glm::vec3(0, vertical, 0);
        SetMoveAni(0);
    } else {
        // Walking keeps the sign of v, so going backwards gives a negative speed. Turning almost
        // on the spot uses the size of h instead.
        SetMoveAni(std::fabs(v) > 0.02f ? v : std::fabs(h));
        glm::vec3 flat = transform()->forward() * v * velocity;
        if (IsInWater) flat *= kWaterSpeedShare;
        // A jump in contact with something loses its horizontal speed and moves only vertically,
        // so the pet does not keep pushing into the obstacle.
        if (IsJump && IsForwardCollision) flat = glm::vec3(0.0f);
        MoveVec = glm::vec3(flat.x, vertical, flat.z);
    }
    if (rig) rig->SetVelocity(MoveVec);
    if (playerAnimator) playerAnimator->SetBool("InWater", IsInWater);
}

void PlayerMove::SetMoveAni(float speed) {
    if (!playerAnimator) return;
    playerAnimator->SetFloat("MoveSpeed", IsJump || StateTagged("Jump", false) ? 0.0f : speed);
}

void PlayerMove::JumpSpeed() {
    const float dt = eng::Time::deltaTime();
    velocityLimit = GroundedData.currentlyCollision ? velocityLimitMin : velocityLimitMax;
    // A jump slows at a constant rate: with jumpVelocity 5 and jumpDecrease 3 it loses 15 per
    // second, so it peaks after about a third of a second and then falls on towards the limit.
    if (IsJump && velocityCurrent > velocityLimit) {
        velocityCurrent -= dt * jumpVelocity * jumpDecrease;
    } else {
        // Otherwise the speed eases to the limit, faster on the ground. The small negative ground
        // limit keeps the pet pressed down; capping the share at 1 prevents overshoot on long
        // frames.
        const float t = dt * (GroundedData.currentlyCollision ? 5.0f : 2.0f);
        velocityCurrent += (velocityLimit - velocityCurrent) * std::min(t, 1.0f);
    }
}

void PlayerMove::Jump(float speedValue) {
    if (!IsJump && GroundedData.currentlyCollision) {
        IsJump = true;
        jumpDecrease = 3.0f;
        velocityCurrent = jumpVelocity * speedValue;
        PlayClip(JumpClip);
        Trigger("Jump");
        jumpTime = eng::Time::time();
    } else if (IsInWater) {
        // This branch does not test IsJump, so each further press in water pushes again.
        IsJump = true;
        if (rig) rig->AddForce(glm::vec3(0, kWaterJumpImpulse, 0), eng::ForceMode::Impulse);
        PlayClip(JumpClip);
        Trigger("Jump");
    }
}

void PlayerMove::Attack(int type) {
    // The next state is checked too, so an attack that is still blending in cannot be triggered a
    // second time.
    if (StateTagged("Attack", true)) return;
    PlayClip(AttackClip);
    Trigger(type == 1 ? "Attack" : "AttackDown");
}

bool PlayerMove::IsCanJump() const { return GroundedData.currentlyCollision && !IsJump; }

bool PlayerMove::DetermineGroundedState() {
    DetermineGround& g = GroundedData;
    const eng::Transform* t = transform();
    const glm::vec3 forward = t->forward(), right = t->right();
    const glm::vec3 centre = t->position() + forward * g.CenterOffset;
    g.maxGroundedHeight2 = t->up() * g.maxGroundedHeight;
    g.maxGroundedDistanceDown = glm::vec3(0, -1, 0) * g.maxGroundedDistance;
    bool hit = false;
    // One hit is enough, so the loop stops there. At the default radii the grid reaches 0.4 to
    // each side, and each cast starts 0.2 above its point, so ground slightly higher than the feet
    // is still crossed.
    for (const auto& step : DetermineGround::kProbe) {
        const glm::vec3 p = centre + forward * (float(step[0]) * g.maxGroundedRadius) +
                            right * (float(step[1]) * g.maxGroundedRadius2);
        if (eng::Physics::Linecast(p + g.maxGroundedHeight2, p + g.maxGroundedDistanceDown, g.CollisionLayers)) {
            hit = true;
            break;
        }
    }
    if (!hit) {
        g.currentlyCollision = false;
        if (playerAnimator) playerAnimator->SetBool("Grounded", false);
        return false;
    }
    // Still on the ground at take-off: the jump goes on.
    if (IsJump && eng::Time::time() - jumpTime < kTakeOffGrace) return true;
    // Not triggered again while the landing state is current or being entered.
    if (IsJump && !StateNamed("Land")) Trigger("Land");
    IsJump = false;
    g.currentlyCollision = true;
    if (playerAnimator) playerAnimator->SetBool("Grounded", true);
    return true;
}

void PlayerMove::SetState(bool isInCar) {
    IsInCar = isInCar;
    if (rig) rig->isKinematic = isInCar;
    if (col) col->SetEnabled(!isInCar);
    eng::TouchControls::SetEnabled(!isInCar);
}

// Shares the body, collider and touch switches with SetState, so whichever is called last decides
// them. Only this one touches the renderers.
void PlayerMove::SetSkinState(bool state) {
    if (rig) rig->isKinematic = state;
    if (col) col->SetEnabled(!state);
    IsCanControl = !state;
    const int keptLayer = eng::Layers::NameToLayer("PlayerAni");
    for (auto& r : MeshRender) {
        if (!r || !r->gameObject()->activeSelf()) continue;
        // Showing leaves renderers on this layer as they are, while hiding disables them as well.
        if (!state && r->gameObject()->layer() == keptLayer) continue;
        r->SetEnabled(!state);
    }
    for (auto& r : SkinRender)
        if (r) r->SetEnabled(!state);
    eng::TouchControls::SetEnabled(!state);
}

bool PlayerMove::StateTagged(const char* tag, bool includeNext) const {
    if (!playerAnimator) return false;
    if (playerAnimator->GetCurrentAnimatorStateInfo(0).IsTag(tag)) return true;
    return includeNext && playerAnimator->GetNextAnimatorStateInfo(0).IsTag(tag);
}

bool PlayerMove::StateNamed(const char* name) const {
    if (!playerAnimator) return false;
    return playerAnimator->GetCurrentAnimatorStateInfo(0).IsName(name) ||
           playerAnimator->GetNextAnimatorStateInfo(0).IsName(name);
}

void PlayerMove::Trigger(const char* name) {
    if (playerAnimator) playerAnimator->SetTrigger(name);
}

void PlayerMove::PlayClip(const std::shared_ptr<eng::AudioClip>& clip) {
    if (AudioSet && clip && AudioSet->isActiveAndEnabled()) AudioSet->PlayOneShot(clip);
}
