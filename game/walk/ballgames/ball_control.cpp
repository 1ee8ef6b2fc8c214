/*
 * Moves a ball between carried and loose, and tracks whether a throw is still in play. Pick hands
 * the ball from physics to the holder; Throw undoes that and pushes it off. IsThrow is set by
 * Throw and cleared by a landing or by BallEnterEffect, whichever comes first, so a bounce from
 * the floor cannot score.
 */
#include "game/walk/ballgames/ball_control.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/pet/audio_manager.h"

namespace {
bool IsPlayer(eng::Collider* other) { return other && other->gameObject()->CompareTag("Player"); }
}  // namespace

// Fills in the body and sphere when the build data left them unset, and starts the quiet period.
void BallControl::OnStart() {
    StartTime = eng::Time::time();
    if (!Rigid) Rigid = GetComponent<eng::Rigidbody>();
    if (!Col) Col = GetComponent<eng::SphereCollider>();
}

void BallControl::PlayRandomClip(const std::shared_ptr<eng::AudioClip>& clip) {
    if (clip && AudioManager::Instance) AudioManager::Instance->PlaySound(clip, 1.0f);
}

void BallControl::OnTriggerEnter(eng::Collider* other) {
    if (!IsPlayer(other)) return;
    // The effect is hidden on the first visit, so its clip does not repeat until something shows
    // it again.
    if (Effect && Effect->activeSelf()) {
        Effect->SetActive(false);
        PlayRandomClip(EffectClip);
    }
    if (UIWalkScene::Instance) UIWalkScene::Instance->ShowPickBall(this);
}

void BallControl::OnTriggerExit(eng::Collider* other) {
    // Picking the ball up carries its volume along with the pet.
    if (IsPlayer(other) && !held_ && UIWalkScene::Instance) UIWalkScene::Instance->HidePickBall();
}

void BallControl::Pick(eng::Transform* /*Player*/, eng::Transform* pos) {
    // Set before the ball is moved, so that leaving the trigger on the way to the hand does not
    // hide the pick prompt.
    held_ = true;
    // A kinematic body is not driven by forces, so the ball stays in the hand.
    if (Rigid) Rigid->isKinematic = true;
    if (CurrentBallType == BallType::Basket) {
        if (Col) Col->isTrigger = true;
        if (BoxCol) BoxCol->SetEnabled(false);
    }
    if (pos) {
        // The ball becomes a sibling of pos and copies its local pose, which puts it in the same
        // place.
        transform()->SetParent(pos->parent(), false);
        transform()->SetLocalPosition(pos->localPosition());
        transform()->SetLocalRotation(pos->localRotation());
    }
    if (Ani) Ani->SetEnabled(true);
}

void BallControl::Throw(eng::Transform* Player) {
    // Remembered because SoccerAI kicks a ball nobody holds; such a ball keeps its rolling motion
    // and the push adds to it.
    const bool fromHand = held_;
    held_ = false;
    transform()->SetParent(nullptr, true);
    if (Col) Col->isTrigger = false;
    if (Rigid) Rigid->isKinematic = false;
    if (Ani) Ani->SetEnabled(false);
    if (ChildBall) {
        ChildBall->SetLocalPosition(glm::vec3(0.0f));
        ChildBall->SetLocalScale(glm::vec3(1.0f));
        ChildBall->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    const glm::vec3 ahead = Player ? Player->forward() : transform()->forward();
    glm::vec3 force = ahead * FowardSpeed;
    if (CurrentBallType == BallType::Basket) force += glm::vec3(0, 1, 0) * UpSpeed;
    if (Rigid && fromHand) {
        // From the hand at rest: a held body kept its motion from before.
        Rigid->SetVelocity(glm::vec3(0.0f));
        Rigid->SetAngularVelocity(glm::vec3(0.0f));
    }
    // With the default speed of 5 the forward impulse is 5 * 0.02 = 0.1, and a basketball gets
    // another 0.1 upward.
    if (Rigid) Rigid->AddForce(force * kThrowStep, eng::ForceMode::Impulse);
    PlayRandomClip(ThrowClip);
    IsThrow = true;
}

void BallControl::ResetPos() {
    if (UIWalkScene::Instance) UIWalkScene::Instance->PickBall();
}

void BallControl::OnCollisionEnter(const eng::Collision& c) {
    if (CurrentBallType != BallType::Basket || !c.gameObject) return;
    // Returns before the landing code too, so contacts in this period leave IsThrow as it is.
    if (eng::Time::time() - StartTime < kQuietSeconds) return;
    const std::string& name = c.gameObject->name;
    // Objects are told apart by exact, case-sensitive name, so renaming one in the scene changes
    // what happens here. Ring, backboard, pole and net leave IsThrow set: a ball bouncing off them
    // may still score.
    if (name == "ring") {
        PlayRandomClip(ImpactRingClip);
    } else if (name == "Floor") {
        if (BoxCol) BoxCol->SetEnabled(true);
        IsThrow = false;
        PlayRandomClip(ImpactFloorClip);
    } else if (name == "backboard") {
        PlayRandomClip(ImpactSheetClip);
    } else if (name == "pole") {
        PlayRandomClip(ImpactPoleClip);
    } else if (name == "net") {
        PlayRandomClip(ImpactNetClip);
    } else if (!c.gameObject->CompareTag("Player")) {
        // Hitting something else counts as a landing without a sound; touching the pet does not.
        if (BoxCol) BoxCol->SetEnabled(true);
        IsThrow = false;
    }
}

void BallEnterEffect::OnTriggerEnter(eng::Collider* other) {
    if (!other || other->gameObject()->name.find("BasketBall") == std::string::npos) return;
    const float now = eng::Time::time();
    if (now - BeforeTime < 1.0f) return;
    // Noted before the thrown check, so a ball that was not thrown also starts the one-second gap.
    BeforeTime = now;
    auto* ball = other->gameObject()->GetComponentInParent<BallControl>();
    if (!ball || !ball->IsThrow) return;
    // One throw scores at most once.
    ball->IsThrow = false;
    if (EnterClip && AudioManager::Instance) AudioManager::Instance->PlaySound(EnterClip, 1.0f);
    if (Par) Par->Play();
    ++celebrations;
}
