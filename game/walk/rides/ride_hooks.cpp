/*
 * Links the trigger zones of rides and balls to the walk scene's buttons, reacting only to
 * colliders tagged "Player". A ride hides and freezes the pet until it ends; a ball moves between
 * a holder and free flight. The riding_ and held_ flags keep trigger events during a ride or a
 * carry from hiding those prompts.
 */
#include "game/walk/rides/ride_hooks.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/pet/player_move.h"

namespace {
bool IsWalker(eng::Collider* other) { return other && other->gameObject()->CompareTag("Player"); }
PlayerMove* Walker() { return UIWalkScene::Instance ? UIWalkScene::Instance->PlayerSet.get() : nullptr; }
}  // namespace

void ThemeEnterControl::Enter() {
    Rider = Walker();
    // Set before the pet is hidden, because OnTriggerExit reads it once the collider goes off.
    riding_ = true;
    if (Rider) Rider->SetSkinState(true);
}

void ThemeEnterControl::Exit() {
    // Without a ride under way, Exit must not show the pet or change the buttons.
    if (!riding_) return;
    riding_ = false;
    if (Rider) Rider->SetSkinState(false);
    if (UIWalkScene::Instance) {
        UIWalkScene::Instance->HideExitWheel();
        UIWalkScene::Instance->ShowPauseButton();
    }
}

void ThemeEnterControl::OnTriggerEnter(eng::Collider* other) {
    if (IsWalker(other) && UIWalkScene::Instance) UIWalkScene::Instance->ShowEnterWheel(this);
}

void ThemeEnterControl::OnTriggerExit(eng::Collider* other) {
    // Riding switches the pet's collider off: the ride stays remembered.
    if (IsWalker(other) && !riding_ && UIWalkScene::Instance) UIWalkScene::Instance->HideEnterWheel();
}

void BallControl::Pick(eng::Transform* /*player*/, eng::Transform* holder) {
    held_ = true;
    // A kinematic body is not moved by gravity, so the ball stays with its holder.
    if (auto* body = GetComponent<eng::Rigidbody>()) body->isKinematic = true;
    if (holder) {
        transform()->SetParent(holder, false);
        transform()->SetLocalPosition(glm::vec3(0.0f));
    }
}

void BallControl::Throw(eng::Transform* player) {
    if (!held_) return;
    held_ = false;
    transform()->SetParent(nullptr, true);
    if (auto* body = GetComponent<eng::Rigidbody>()) {
        body->isKinematic = false;
        const glm::vec3 ahead = player ? player->forward() : glm::vec3(0, 0, 1);
        // At a throwSpeed of 10 the ball gets 10 along the player's forward plus 6 straight up;
        // without a player it flies along world +z.
        body->SetVelocity(ahead * throwSpeed + glm::vec3(0, throwSpeed * 0.6f, 0));
    }
}

void BallControl::OnTriggerEnter(eng::Collider* other) {
    if (IsWalker(other) && !held_ && UIWalkScene::Instance) UIWalkScene::Instance->ShowPickBall(this);
}

void BallControl::OnTriggerExit(eng::Collider* other) {
    if (IsWalker(other) && !held_ && UIWalkScene::Instance) UIWalkScene::Instance->HidePickBall();
}
