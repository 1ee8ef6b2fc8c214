/*
 * Turns a trigger contact into messages, a hit clip, an optional removal and a sound, in that
 * order; derived classes decide how the messages are sent.
 */
#include "game/minigames/action/road/touch_block.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"

namespace RoadCrossing {

void SendToTagged(const std::string& tag, const std::string& function, float parameter) {
    if (tag.empty() || function.empty()) return;
    if (eng::GameObject* to = eng::GameObject::FindWithTag(tag)) to->SendMessage(function, parameter);
}

void TouchBlock::OnTriggerEnter(eng::Collider* other) {
    eng::GameObject* toucher = other ? other->gameObject() : nullptr;
    if (!toucher || !toucher->CompareTag(touchTargetTag)) return;
    // A message may destroy this block, so the pointer is tested again before any member is used.
    eng::Ptr<eng::GameObject> self(gameObject());
    SendTouchFunctions(toucher);
    if (!self) return;
    if (auto* clips = GetComponent<eng::Animation>(); clips && !hitAnimation.empty()) {
        clips->Stop();
        clips->Play(hitAnimation);
    }
    if (isRemovable) {
        // With removeAfterTouches 3, the third touch removes the block.
        --removeAfterTouches;
        if (removeAfterTouches < 1) {
            if (!deathEffect.empty()) eng::Instantiate(deathEffect, transform()->position() + DeathEffectOffset());
            eng::Destroy(gameObject());
        }
    }
    // Played on the tagged object, not on the block being destroyed.
    PlayOnTag(soundSourceTag, soundHit);
}

}  // namespace RoadCrossing
