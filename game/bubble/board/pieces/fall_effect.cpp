#include "game/bubble/board/pieces/fall_effect.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/time/random.h"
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
    if (!c) {
        c = gameObject()->AddComponent<eng::CircleCollider2D>();
        c->SetRadius(G::radius);
    }
    c->SetIsTrigger(false);
}

void FallEffect::OnUpdate() {
    if (transform()->position().y < kFallRemoveBelowY) {
        eng::Destroy(this);
        if (Bubble* b = GetComponent<Bubble>()) b->RemoveForDespawn(false);
        else eng::Destroy(gameObject());
        return;
    }
    if (keepBody) return;
    if (!GetComponent<eng::Rigidbody2D>()) MakeBody();
    if (!GetComponent<eng::CircleCollider2D>()) gameObject()->AddComponent<eng::CircleCollider2D>()->SetRadius(G::radius);
}

}  // namespace bubble
