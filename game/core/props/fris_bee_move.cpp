/*
 * Flies a thrown object by physics: StartMove resets it and gives an impulse, and half a second
 * later DelayMove draws a second push for the next physics step. Touching the ground layer in
 * flight freezes the body, and ShowWithGravity frees it again for a plain fall. IsMove marks the
 * flight.
 */
#include "game/core/props/fris_bee_move.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/time/random.h"

PG_METHODS(FrisBeeMove) { PG_METHOD(FrisBeeMove, DelayMove); }

void FrisBeeMove::StartMove() {
    IsMove = true;
    if (FrisBeeAni) FrisBeeAni->SetEnabled(true);
    transform()->SetLocalPosition(FrisBeePos);
    transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    // The upper bound is left out, so z is a whole number from -99 to -60: the strength varies but
    // the direction along z doesn't.
    FrisBeeForce.z = static_cast<float>(eng::Random::Range(-99, -59));
    if (FrisBeeRigid) {
        // A landing leaves the body kinematic, and a kinematic body ignores forces, so this must
        // come before the impulse.
        FrisBeeRigid->isKinematic = false;
        FrisBeeRigid->constraints = eng::RigidbodyConstraints::FreezeRotation;
        FrisBeeRigid->SetVelocity(glm::vec3(0));
        FrisBeeRigid->AddForce(FrisBeeForce, eng::ForceMode::Impulse);
    }
    // A new throw within half a second would otherwise still get the previous throw's push.
    CancelInvoke("DelayMove");
    Invoke("DelayMove", 0.5f);
}

void FrisBeeMove::DelayMove() {
    FrisBeeForce2.x = static_cast<float>(eng::Random::Range(-200, 200));
    // Only flagged here, because forces belong in the physics step; OnFixedUpdate applies it once
    // and clears the flag.
    pushPending_ = true;
}

void FrisBeeMove::OnFixedUpdate() {
    if (!pushPending_) return;
    pushPending_ = false;
    // An acceleration for one step: the same turn whatever the mass.
    if (FrisBeeRigid) FrisBeeRigid->AddForce(FrisBeeForce2, eng::ForceMode::Acceleration);
}

void FrisBeeMove::OnCollisionEnter(const eng::Collision& collision) {
    if (!IsMove || !collision.gameObject) return;
    if (collision.gameObject->layer() != eng::Layers::NameToLayer("MoveLand")) return;
    if (FrisBeeRigid) {
        FrisBeeRigid->SetVelocity(glm::vec3(0));
        FrisBeeRigid->isKinematic = true;
    }
    if (FrisBeeAni) FrisBeeAni->SetEnabled(false);
    pushPending_ = false;
    IsMove = false;
}

void FrisBeeMove::ShowWithGravity(const eng::Transform& pose) {
    transform()->SetPosition(pose.position());
    transform()->SetRotation(pose.rotation());
    if (!FrisBeeRigid) return;
    // IsMove isn't set, so a frisbee dropped after its flight has ended isn't frozen when it meets
    // the ground.
    FrisBeeRigid->constraints = eng::RigidbodyConstraints::None;
    FrisBeeRigid->SetVelocity(glm::vec3(0));
    FrisBeeRigid->isKinematic = false;
}

void FrisBeeMove::OnDisable() {
    IsMove = false;
    pushPending_ = false;
    CancelInvoke();
}
