/*
 * Carries a ball from start to removal. Delayed and immediate removals both end in one routine
 * that bursts, then either destroys the object or strips it and hands it back to the pool. Burst
 * effects and most clips come from the board, found lazily and cached, so a ball without a board
 * still goes away, just without them. Thrown balls gain physics here, which the pooled removal
 * takes off again.
 */
#include "game/bubble/board/model/bubble.h"

#include "engine/log/log.h"
#include "engine/rig/object_pool.h"
#include "engine/time/random.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/model/audio_bubble.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/pieces/fall_effect.h"

namespace bubble {

// BeginRemove and Remove refer to RemoveSelf by string, so a rename must change those strings too.
PG_METHODS(Bubble) {
    PG_METHOD(Bubble, RemoveSelf);
    PG_METHOD(Bubble, ShooterBall);
    PG_METHOD(Bubble, BallComeplete);
}

namespace {

void PlayOneShot(const Bubble::Clip& clip) {
    if (!clip) return;
    if (AudioBubble* audio = Singleton<AudioBubble>::Instance()) audio->PlaySound(clip);
}

}  // namespace

Bubble::Type Bubble::GetRandomColorFromList(const std::vector<Type>& candidates) {
    return ColorPicker::Shared().GetRandomColorFromList(candidates, eng::Random::Source());
}

// Clears the cached component first, so a failed search leaves it empty and board() searches again
// on its next call.
void Bubble::FindBoard() {
    controller = eng::GameObject::Find("Controller");
    bullemanage.reset();
    if (!controller) return;
    for (const auto& c : controller->components())
        if (dynamic_cast<BubbleBoardHooks*>(c.get()) && !c->state().destroyed) {
            bullemanage = c.get();
            return;
        }
}

BubbleBoardHooks* Bubble::board() {
    if (!bullemanage) FindBoard();
    return dynamic_cast<BubbleBoardHooks*>(bullemanage.get());
}

void Bubble::OnStart() {
    FindBoard();
    render = GetComponent<eng::SpriteRenderer>();
    isShooter = isRanged = isColliderRanged = isCollision = isEnergyCollision = false;
    // Read from the type once: a ball set to Color38 after this point keeps 1 hit.
    current_level = _type == Type::Color38 ? 2 : 1;
}

void Bubble::OnEnable() {
    // A pooled ball comes back as new: a catcher's mark from its last fall included.
    isCollision = isRanged = isColliderRanged = isEnergyCollision = isShooter = false;
    gameObject()->SetLayer(G::DefaultLayer);
}

// The clip waits in boom until RemoveSelf runs; a second call before then replaces it.
void Bubble::BeginRemove(float delay, Clip clip) {
    boom = std::move(clip);
    Invoke("RemoveSelf", delay);
}

// An empty boom means no burst effect either, not just no sound.
void Bubble::RemoveSelf() { Remove(static_cast<bool>(boom), boom); }

void Bubble::RemoveForDespawn(bool play) {
    Clip clip;
    if (play)
        if (BubbleBoardHooks* hooks = board()) clip = hooks->DespawnBurstClip();
    Remove(play, clip);
}

// Here clip may be boom itself, so it must be played before boom is reset below.
void Bubble::Remove(bool burst, const Clip& clip) {
    eng::GameObject* go = gameObject();
    if (!go) return;
    if (burst) {
        if (BubbleBoardHooks* hooks = board()) hooks->AddBullBoomEffect(_type, transform()->position());
        PlayOneShot(clip);
    }
    // The pool's name doubles as the tag that marks its balls; objects without it are destroyed.
    if (!go->CompareTag(kPoolName)) {
        eng::Destroy(go);
        return;
    }
    if (!go->activeInHierarchy()) return;  // already back in the pool
    boom.reset();
    // A removal still pending from before must not take the ball once the
    // pool hands it out again.
    CancelInvoke("RemoveSelf");
    circle = GetComponent<eng::CircleCollider2D>();
    if (circle) eng::Destroy(circle.get());
    rigid = GetComponent<eng::Rigidbody2D>();
    if (rigid) eng::Destroy(rigid.get());
    // A ball that burst while falling must not fall again when handed out anew.
    if (auto* fall = GetComponent<FallEffect>()) eng::Destroy(fall);
    // A tween left running could go on moving the ball after its next spawn.
    eng::tween::Kill(transform());
    render.reset();
    if (eng::ObjectPool* pool = eng::ObjectPool::Find(kPoolName)) {
        pool->Despawn(go);
    } else {
        eng::Log::Warning("Bubble: no object pool '" + std::string(kPoolName) + "' for '" + go->name +
                          "'; destroyed instead");
        eng::Destroy(go);
    }
}

eng::Routine Bubble::ShooterBall(float delay) {
    co_await eng::WaitForSeconds(delay);
    if (BubbleBoardHooks* hooks = board()) PlayOneShot(hooks->ThrowOffClip());
    eng::Rigidbody2D* body = GetComponent<eng::Rigidbody2D>();
    if (!body) body = gameObject()->AddComponent<eng::Rigidbody2D>();
    rigid = body;
    // A kinematic body would ignore both the gravity and the force set below.
    body->SetIsKinematic(false);
    body->SetGravityScale(60.0f);
    const float x = static_cast<float>(eng::Random::Range(-20000, 20000));
    // At least 35000 upward against at most 20000 sideways keeps the throw steeper than about 60
    // degrees.
    const float y = static_cast<float>(eng::Random::Range(35000, 40000));
    body->AddForce(glm::vec2(x, y));
    if (!GetComponent<eng::CircleCollider2D>()) circle = gameObject()->AddComponent<eng::CircleCollider2D>();
}

void Bubble::BallComeplete() {
    PlayOneShot(move_to_end);
    // Leaves the list before the object is destroyed, so the list keeps no dead entry.
    if (BubbleBoardHooks* hooks = board()) hooks->ForgetMonsterBubble(this);
    eng::Destroy(gameObject());
}

}  // namespace bubble
