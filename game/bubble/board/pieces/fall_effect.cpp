/*
 * Gives the object a moving body and a solid circle on start, then checks at each update whether
 * the fall is over, either below the height limit or at rest for too long. Both ends go through
 * EndFall, which leaves a Bubble to its own removal and destroys anything else. With keepBody set,
 * the set-up and the re-adding of lost parts are skipped, but both end checks still run.
 */
#include "game/bubble/board/pieces/fall_effect.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/bubble/board/model/bubble.h"
#include "game/bubble/board/model/constants.h"

namespace bubble {

void FallEffect::MakeBody() {
    auto* body = GetComponent<eng::Rigidbody2D>();
    if (!body) body = gameObject()->AddComponent<eng::Rigidbody2D>();
    body->SetIsKinematic(false);
    body->SetGravityScale(kGravityScale);
    body->SetMass(1.0f);
    body->SetFreezeRotation(true);
    const float push = static_cast<float>(eng::Random::Range(-500, 500));
    // Adds to the velocity the body already has, so earlier motion is kept and only the sideways
    // part changes.
    body->SetVelocity(body->velocity() + glm::vec2(push, 0.0f));
}

void FallEffect::SetCollidRange(float radiusTemp) {
    auto* c = GetComponent<eng::CircleCollider2D>();
    if (!c) c = gameObject()->AddComponent<eng::CircleCollider2D>();
    c->SetIsTrigger(false);
    c->SetRadius(radiusTemp);
}

void FallEffect::OnStart() {
    if (keepBody) return;
    gameObject()->SetLayer(G::FallLayer);
    MakeBody();
    auto* c = GetComponent<eng::CircleCollider2D>();
    // Only a new collider gets the default radius; one sized earlier by SetCollidRange keeps its
    // own.
    if (!c) {
        c = gameObject()->AddComponent<eng::CircleCollider2D>();
        c->SetRadius(G::radius);
    }
    c->SetIsTrigger(false);
}

void FallEffect::EndFall(bool burst) {
    eng::Destroy(this);
    if (Bubble* b = GetComponent<Bubble>()) b->RemoveForDespawn(burst);
    else eng::Destroy(gameObject());
}

void FallEffect::OnUpdate() {
    if (transform()->position().y < kFallRemoveBelowY) return EndFall(false);
    // A bubble that comes to rest on something other than a pot (the top of
    // a pen, a thrown ball's landing) would lie there for ever: it bursts.
    const auto* body = GetComponent<eng::Rigidbody2D>();
    const glm::vec2 v = body ? body->velocity() : glm::vec2(0.0f);
    // Squares are compared, so the limit of 30 units a second is tested as 900. One faster frame
    // sets the count back to 0, and an object without a body counts as still.
    restingFor_ = glm::dot(v, v) < kRestSpeed * kRestSpeed ? restingFor_ + eng::Time::deltaTime() : 0.0f;
    if (restingFor_ >= kRestSeconds) return EndFall(true);
    if (keepBody) return;
    if (!GetComponent<eng::Rigidbody2D>()) MakeBody();
    if (!GetComponent<eng::CircleCollider2D>()) gameObject()->AddComponent<eng::CircleCollider2D>()->SetRadius(G::radius);
}

}  // namespace bubble
