/*
 * Takes falling objects out of play when they meet a catcher. Collisions and triggers both lead to
 * Take, which sorts the object by its name: ordinary bubbles go to the subclass, while monsters
 * score at once and are swapped a moment later for a copy that flies off. The bubble's
 * isColliderRanged flag is set at the first catch, so further contacts do not score it again.
 * Until OnStart has found the manager, Take refuses everything.
 */
#include "game/bubble/displays/pots.h"

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/rig/object_pool.h"
#include "engine/scenes/scenes.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/audio_bubble.h"
#include "game/bubble/board/pieces/fall_effect.h"
#include "game/bubble/displays/goal_counters.h"

namespace bubble {

namespace {
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
}  // namespace

// The search is case-sensitive and the order decides: "BounceBall" and "Ball54" have a capital B,
// so they pass the "ball" test and reach their own lines. "Ball_21_26" is ordinary for a pot, but
// a pen lets it drop through to Ignore. Ball53 must be tested before MonsterKindOf, which would
// also accept it and make it a DropMonster.
Catch CatchKind(const std::string& name, bool pot) {
    if (Has(name, "ball") || (pot && Has(name, "Ball_21_26"))) return Catch::Ordinary;
    if (Has(name, "BounceBall")) return Catch::Bounce;
    if (Has(name, "Ball53")) return Catch::BigMonster;
    if (MonsterKindOf(name) != 0) return Catch::DropMonster;
    return Catch::Ignore;
}

int MonsterKindOf(const std::string& name) {
    if (Has(name, "Ball53")) return 53;
    if (Has(name, "Ball54")) return 54;
    if (Has(name, "Ball59")) return 59;
    if (Has(name, "Ball60")) return 60;
    return 0;
}

// Kind 53 has no size of its own here and keeps whatever the catcher's scaleSet holds at that
// moment.
glm::vec3 MonsterGrowScale(int kind, const glm::vec3& current) {
    switch (kind) {
        case 54: return {25.0f, 25.0f, 40.0f};
        case 59: return glm::vec3(6.0f);
        case 60: return glm::vec3(7.0f);
        default: return current;
    }
}

void Catcher::OnStart() {
    if (eng::GameObject* c = eng::GameObject::Find("Controller")) bullemanage = c->GetComponent<BubbleManager>();
}

void Catcher::OnCollisionEnter2D(const eng::Collision2D& c) { Take(c.gameObject); }

void Catcher::OnTriggerEnter2D(eng::Collider2D* other) {
    if (other) Take(other->gameObject());
}

bool Catcher::Playing() const { return bullemanage && bullemanage->costCoin; }

void Catcher::AddScore() {
    if (bullemanage) bullemanage->ChangeFraction(static_cast<float>(score));
}

void Catcher::Take(eng::GameObject* falling) {
    if (!falling || !Playing()) return;
    Bubble* b = falling->GetComponent<Bubble>();
    // The flying shot (with its body in obstacle levels) passes by.
    if (!b || b->isShooter) return;
    switch (CatchKind(falling->name, IsPot())) {
        case Catch::Ordinary:
            // Only the pot checks the flag for ordinary bubbles; a pen neither checks nor sets it
            // and sounds at each contact.
            if (IsPot() && b->isColliderRanged) return;
            TakeOrdinary(falling);
            return;
        case Catch::Bounce: eng::Destroy(falling, 0.4f); return;
        case Catch::BigMonster:
        case Catch::DropMonster: {
            if (b->isColliderRanged) return;
            // Set before the wait starts, so a second contact during the 0.2 s delay neither
            // scores again nor starts a second routine.
            b->isColliderRanged = true;
            AddScore();
            PlayBubbleSound(collider_pen);
            const int kind = MonsterKindOf(falling->name);
            if (!IsPot()) scaleSet = MonsterGrowScale(kind, scaleSet);
            StartRoutine(ReplaceLater(falling, kind));
            return;
        }
        case Catch::Ignore: return;
    }
}

eng::Routine Catcher::ReplaceLater(eng::Ptr<eng::GameObject> monster, int kind) {
    co_await eng::WaitForSeconds(kTakeDelay);
    // The monster may be destroyed by something else during the wait, so it is checked again
    // before use.
    if (!monster || monster->destroyQueued()) co_return;
    if (IsPot()) scaleSet = MonsterGrowScale(kind, scaleSet);
    Replace(monster.get(), kind);
}

// The copy takes the monster's position and rotation, so it has to be made before the monster is
// destroyed, and the board has to forget the bubble while it still exists. The monster goes even
// when no copy could be made.
void Catcher::Replace(eng::GameObject* monster, int kind) {
    if (auto* body = monster->GetComponent<eng::Rigidbody2D>()) body->SetIsKinematic(true);
    if (eng::Transform* ac = monster->transform()->Find("monsterAC"))
        if (auto* c = ac->gameObject()->GetComponent<eng::Collider2D>()) c->SetEnabled(false);
    eng::Transform* from = monster->transform();
    eng::GameObject* carried =
        eng::Instantiate("Monsters/Ball" + std::to_string(kind) + "_move", from->position(), from->rotation());
    if (Bubble* b = monster->GetComponent<Bubble>())
        if (BubbleBoardHooks* hooks = b->board()) hooks->ForgetMonsterBubble(b);
    eng::Destroy(monster);
    if (!carried) return;
    eng::Transform* t = carried->transform();
    if (!monsterPoint.empty())
        if (eng::GameObject* fx = eng::Instantiate(monsterPoint, t->position())) {
            fx->SetActive(true);
            eng::Destroy(fx, 1.0f);
        }
    moveSet = {position.x, position.y, 0.0f};
    // The callback holds its own copy of the clip and does not use the catcher, which may be gone
    // when the flight ends 1.3 s later.
    Clip arrive = moveToPoint;
    eng::tween::Move(t, moveSet, 1.0f, true).SetEase(eng::Ease::Linear).SetDelay(0.3f).OnComplete([carried, arrive] {
        PlayBubbleSound(arrive);
        eng::Destroy(carried);
    });
    // Scene units become a local scale: with scaleUnit 25, a scaleSet of (25, 25, 40) gives (1, 1,
    // 1.6) and kind 59's 6 gives 0.24. The turn below has no delay and is done at 0.8 s, halfway
    // along the move.
    eng::tween::Scale(t, scaleSet * (1.0f / scaleUnit), 1.0f).SetEase(eng::Ease::InOutSine).SetDelay(0.3f);
    eng::tween::Rotate(t, glm::vec3(0.0f), 0.8f).SetEase(eng::Ease::InOutSine);
}

// Expects an object with a Bubble, which Take has already checked.
void Pot::TakeOrdinary(eng::GameObject* falling) {
    Bubble* b = falling->GetComponent<Bubble>();
    b->isColliderRanged = true;
    AddScore();
    PlayBubbleSound(collider_pen);
    // Read before the bubble is removed, because the landing effect is spawned here afterwards,
    // while the score pop appears at the pot itself.
    const glm::vec3 landed = falling->transform()->position();
    // Body, collider and FallEffect are stripped first, so a pooled bubble does not carry its
    // falling parts into its next use.
    if (auto* body = falling->GetComponent<eng::Rigidbody2D>()) {
        body->SetIsKinematic(true);
        eng::Destroy(body);
    }
    if (auto* c = falling->GetComponent<eng::CircleCollider2D>()) {
        c->SetEnabled(false);
        eng::Destroy(c);
    }
    if (auto* fall = falling->GetComponent<FallEffect>()) eng::Destroy(fall);
    if (falling->CompareTag(Bubble::kPoolName)) b->RemoveForDespawn(false);
    else eng::Destroy(falling);
    eng::ObjectPool* pool = eng::ObjectPool::Find(Bubble::kPoolName);
    if (!pool) return;
    if (!ScorePopPerfab.empty())
        if (eng::GameObject* pop = pool->Spawn(ScorePopPerfab, transform()->position())) {
            if (auto* digits = pop->GetComponent<FractionScript>()) digits->setNumber(score);
            pool->Despawn(pop, 0.5f);
        }
    if (!ballFallEffect.empty())
        if (eng::GameObject* fx = pool->Spawn(ballFallEffect, landed)) pool->Despawn(fx, 1.0f);
}

}  // namespace bubble
