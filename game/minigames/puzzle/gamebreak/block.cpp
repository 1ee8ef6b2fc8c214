/*
 * Handles a brick from hit to removal: the first ball to leave it starts a routine that scores,
 * wobbles, and then hides the brick or sets it flying. Either way it goes out of sight, and that
 * sets the flag the manager polls to see whether the board is cleared.
 */
#include "game/minigames/puzzle/gamebreak/block.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/minigames/puzzle/gamebreak/game_break_manager.h"

namespace GameBreak {

void Block::OnUpdate() {
    if (FallDown && velocity != glm::vec3(0.0f))
        transform()->SetPosition(transform()->position() + velocity * eng::Time::deltaTime());
}

void Block::OnCollisionExit(const eng::Collision& collision) {
    if (hit_) return;
    hit_ = true;
    StartRoutine(Hit(collision.relativeVelocity));
}

eng::Routine Block::Hit(glm::vec3 relativeVelocity) {
    if (GameBreakManager* manager = GameBreakManager::instance.get()) manager->ScoreBrickHit();
    // Switched off before the wobble, so balls pass through a brick that has already been hit.
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(false);
    float wobble = 0.0f;
    if (auto* animation = GetComponent<eng::Animation>()) {
        animation->Play();
        wobble = animation->GetClipLength(kWobbleState);
    }
    // Without an animation the wait is for zero seconds.
    co_await eng::WaitForSeconds(wobble);
    if (FallDown) {
        // OnUpdate does the moving from here on. A relative velocity (0, 0, 10) with factor 1.5
        // gives z = 15 - 30 = -15, down the screen.
        velocity = relativeVelocity * eng::Random::Range(1.0f, 2.0f) + glm::vec3(0.0f, 0.0f, -kFallSpeed);
    } else if (auto* renderer = GetComponent<eng::Renderer>()) {
        renderer->SetEnabled(false);
    }
}

// Disabling the renderer or flying out of view both end here.
void Block::OnBecameInvisible() { BlockIsDestroyed = true; }

// Has no once-only guard, unlike Block, so each collision pays again.
void DropPowerUpOnHit::OnCollisionEnter(const eng::Collision&) {
    if (GameBreakManager* manager = GameBreakManager::instance.get()) manager->SetCoin(1);
    if (!effect_obj.empty()) eng::Instantiate(effect_obj, transform()->position());
}

}  // namespace GameBreak
