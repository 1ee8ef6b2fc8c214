#include "game/bubble/board/model/bubble.h"

#include "engine/time/random.h"
#include "game/bubble/board/model/constants.h"

namespace bubble {

PG_METHODS(Bubble) { PG_METHOD(Bubble, RemoveSelf); }

Bubble::Type Bubble::GetRandomColorFromList(const std::vector<Type>& candidates) {
    return ColorPicker::Shared().GetRandomColorFromList(candidates, eng::Random::Source());
}

void Bubble::OnStart() {
    controller = eng::GameObject::Find("Controller");
    // PENDING(BubbleManager, sprite renderer): bullemanage = the controller's
    // BubbleManager; render = own sprite renderer.
    isShooter = isRanged = isColliderRanged = isCollision = isEnergyCollision = false;
    current_level = _type == Type::Color38 ? 2 : 1;
}

void Bubble::OnEnable() {
    isCollision = isRanged = isEnergyCollision = isShooter = false;
    gameObject()->SetLayer(G::DefaultLayer);
}

void Bubble::BeginRemove(float delay, Clip clip) {
    boom = std::move(clip);
    Invoke("RemoveSelf", delay);
}

void Bubble::RemoveSelf() { Remove(static_cast<bool>(boom), boom); }

void Bubble::RemoveForDespawn(bool play) { Remove(play, nullptr); }

void Bubble::Remove(bool burst, const Clip& /*clip*/) {
    if (burst) {
        // PENDING(BubbleManager, AudioBubble): BubbleManager::AddBullBoomEffect
        // of this type at the bubble's position, then AudioBubble::PlaySound
        // of the clip (the controller's boom0 on the immediate path).
    }
    eng::GameObject* go = gameObject();
    if (!go) return;
    if (!go->CompareTag("poolBall")) {
        eng::Destroy(go);
        return;
    }
    if (!go->activeInHierarchy()) return;  // already back in the pool
    boom.reset();
    // PENDING(physics2d, tween, object pool): remove the circle collider and
    // 2D body, kill the transform's tweens, clear render, and despawn into
    // the pool "poolBall" under its parent. Until then the ball is parked
    // inactive, which is what the pool does with it.
    go->SetActive(false);
}

}  // namespace bubble
