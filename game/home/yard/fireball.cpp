/*
 * Handles the fireball's single hit: push the body, switch itself off, then spawn the effect.
 */
#include "game/home/yard/fireball.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scenes/scenes.h"

void Fireball::OnTriggerEnter(eng::Collider* other) {
    // The activeSelf test ignores further contacts once the first has switched the fireball off,
    // so it bursts once even if Destroy acts later.
    if (!other || other->gameObject()->layer() == kIgnoredLayer || !gameObject()->activeSelf()) return;
    const glm::vec3 at = transform()->position();
    if (auto* body = other->gameObject()->GetComponent<eng::Rigidbody>())
        body->AddExplosionForce(Force * kScale, at, Radius * kScale);
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
    if (explotion.empty()) return;
    if (eng::GameObject* effect = eng::Instantiate(explotion, at)) eng::Destroy(effect, kEffectTime);
}
