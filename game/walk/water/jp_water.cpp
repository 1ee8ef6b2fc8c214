#include "game/walk/water/jp_water.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/renderer.h"
#include "engine/rig/object_pool.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/pet/audio_manager.h"
#include "game/walk/pet/player_move.h"

namespace {
eng::GameObject* Topmost(eng::Collider* c) { return c ? c->transform()->root()->gameObject() : nullptr; }
bool FromPlayer(eng::Collider* c) {
    eng::GameObject* top = Topmost(c);
    return top && top->CompareTag("Player");
}
}  // namespace

float JPWater::SurfaceHeight() const { return transform()->position().y; }

void JPWater::OnStart() {
    EffectPool = eng::ObjectPool::Find("EffectPool");
    playerScript = eng::FindObjectOfType<PlayerMove>();
    if (playerScript && !rend) rend = playerScript->gameObject()->GetComponentInChildren<eng::Renderer>();
}

void JPWater::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    if (other->gameObject()->CompareTag("Pickup")) {
        if (UIWalkScene::Instance) UIWalkScene::Instance->GetOffCarWater();
        return;
    }
    if (FromPlayer(other) && Effect && Effect->activeSelf()) {
        Effect->SetActive(false);
        if (EffectClip && AudioManager::Instance) AudioManager::Instance->PlaySound(EffectClip, 1.0f);
    }
    if (ParticlesEffect) WaterParticleFX(other, splash, false);
}

void JPWater::OnTriggerStay(eng::Collider* other) {
    if (!ParticlesEffect || !other || !other->gameObject()->CompareTag("Player") || !playerScript) return;
    const float y = playerScript->transform()->position().y;
    if (y <= SurfaceHeight() - kSwimDepth) {
        playerScript->IsInWater = true;
        playerScript->IsJump = false;
    } else if (playerScript->GroundedData.currentlyCollision) {
        playerScript->IsInWater = false;
    }
    WaterParticleFX(other, ripples, true);
}

void JPWater::OnTriggerExit(eng::Collider* other) {
    if (!ParticlesEffect) return;
    if (playerScript) playerScript->IsInWater = false;
    WaterParticleFX(other, splash, false);
}

void JPWater::WaterParticleFX(eng::Collider* other, const std::string& effect, bool isRipple) {
    count += eng::Time::fixedDeltaTime();
    if (!FromPlayer(other)) return;
    auto* walker = other->gameObject()->GetComponentInParent<PlayerMove>();
    if (isRipple) {
        if (count < loop) return;
        eng::Animator* ani = walker ? walker->gameObject()->GetComponentInChildren<eng::Animator>() : nullptr;
        const float speed = ani ? ani->GetFloat("MoveSpeed") : 0.0f;
        if (speed > -0.02f && speed < 0.02f) return;  // floating still
    } else if (Largesplash && AudioManager::Instance) {
        AudioManager::Instance->PlaySound(Largesplash, eng::Random::Range(0.5f, 0.75f));
    }
    const glm::vec3 centre = rend ? rend->bounds().center : other->transform()->position();
    PosSet = {centre.x, SurfaceHeight() + 0.01f, centre.z};
    ++effectsMade;
    count = 0.0f;
    if (!EffectPool || effect.empty()) return;
    const glm::quat flat = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
    if (eng::GameObject* fx = EffectPool->Spawn(effect, PosSet, flat)) {
        fx->transform()->SetLocalScale(glm::vec3(1.0f));
        EffectPool->Despawn(fx, 3.0f);
    }
}
