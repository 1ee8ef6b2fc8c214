/*
 * Runs the monsters' idle and taunt cycle, their reactions, and the zone that counts fallen ones.
 * One timer, idle1_time, measures both the wait for the next taunt and how long a taunt or
 * reaction stays up, so whatever changes the look also restarts it. Dead is final, and once the
 * manager has decided the level the cycles stop. A catch marks the monster's bubble at once but
 * reports its goal point to the manager after a delay.
 */
#include "game/bubble/displays/monsters.h"

#include "engine/physics2d/collider2d.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/audio_bubble.h"
#include "game/bubble/board/model/game_state.h"

namespace bubble {

PG_METHODS(MonsterAnimMashineController) {
    PG_METHOD(MonsterAnimMashineController, scared);
    PG_METHOD(MonsterAnimMashineController, happy);
    PG_METHOD(MonsterAnimMashineController, monsterDead);
}
PG_METHODS(BigMonsterAnimMashineController) {
    PG_METHOD(BigMonsterAnimMashineController, scared);
    PG_METHOD(BigMonsterAnimMashineController, happy);
}
PG_METHODS(monsterCollider) { PG_METHOD(monsterCollider, setNumber); }

void MonsterDriver::SetAnimTag(int tag) {
    // The code is stored even when it is out of range or has no look; the old sprite then stays,
    // while the drivers go on by the new code.
    animTag_ = tag;
    if (monster_anim && tag >= 0 && tag < static_cast<int>(looks.size()) && looks[static_cast<size_t>(tag)])
        monster_anim->sprite = looks[static_cast<size_t>(tag)];
}

// Called again from each update until it succeeds, so a monster may exist before the controller.
// The big monster has no other lookup.
void MonsterDriver::FindManager() {
    if (manager) return;
    if (eng::GameObject* c = eng::GameObject::Find("Controller")) manager = c->GetComponent<BubbleManager>();
}

// With no manager the level counts as undecided and the monster keeps idling.
bool MonsterDriver::Decided() const { return manager && manager->iswinorlose; }

void MonsterAnimMashineController::OnCreate() {
    FindManager();
    // A random first taunt keeps monsters from all playing the same one together.
    tagNum = eng::Random::Range(1, 4);
    idle1_time = 0.0f;
}

// A monster off screen still changes its look but makes no sound. Taunt 3 is silent for every
// kind, and taunt 1 has a sound for kind 60 only.
void MonsterAnimMashineController::Taunt(int n) {
    SetAnimTag(n);
    if (!monsterVisible) return;
    if (n == 1 && MonsterTag == 60) PlayBubbleSound(LongImpatient);
    if (n == 2) PlayBubbleSound(MonsterTag == 54 ? provoke : MonsterTag == 59 ? TigerTongue : LongTongue);
}

void MonsterAnimMashineController::OnUpdate() {
    FindManager();
    if (anim_tag() == MonsterAnim::Dead || Decided()) return;
    idle1_time += eng::Time::deltaTime();
    if (anim_tag() != MonsterAnim::Idle) {
        // The timer is not reset here, so the second spent on the reaction counts toward the next
        // taunt, which comes about 7 s after the return to idle.
        if (idle1_time > kReactionSeconds) SetAnimTag(MonsterAnim::Idle);
        return;
    }
    if (idle1_time > kTauntEvery) {
        Taunt(tagNum);
        // Steps 1, 2, 3 and back to 1.
        tagNum = tagNum % 3 + 1;
        idle1_time = 0.0f;
    }
}

void MonsterAnimMashineController::scared() {
    if (anim_tag() == MonsterAnim::Dead) return;
    SetAnimTag(MonsterAnim::Scared);
    idle1_time = 0.0f;
}

void MonsterAnimMashineController::happy() {
    if (anim_tag() == MonsterAnim::Dead) return;
    if (monsterVisible) PlayBubbleSound(MonsterTag == 60 ? LongProud : MonsterTag == 54 ? laugh : nullptr);
    SetAnimTag(MonsterAnim::Happy);
    idle1_time = 0.0f;
}

void MonsterAnimMashineController::monsterDead() {
    // A repeated catch must not replay the death sound.
    if (anim_tag() == MonsterAnim::Dead) return;
    if (monsterVisible) PlayBubbleSound(MonsterTag == 54 ? dead : MonsterTag == 59 ? TigerDead : LongDrop);
    SetAnimTag(MonsterAnim::Dead);
}

void BigMonsterAnimMashineController::OnUpdate() {
    FindManager();
    // Checked ahead of Decided(), because reaching the goal can also decide the level; the other
    // way round the death could be skipped. gameOver makes it happen once.
    if (manager && !gameOver && manager->Target_current_number == manager->Target_quantity) {
        PlayBubbleSound(dead);
        SetAnimTag(MonsterAnim::Dead);
        gameOver = true;
    }
    if (gameOver || Decided()) return;
    idle1_time += eng::Time::deltaTime();
    if (anim_tag() != MonsterAnim::Idle) {
        if (idle1_time > kReactionSeconds) {
            SetAnimTag(MonsterAnim::Idle);
            // Unlike the drop monsters, the full 8 s wait starts again from here.
            idle1_time = 0.0f;
        }
        return;
    }
    if (idle1_time > kTauntEvery) {
        SetAnimTag(tagNum);
        if (tagNum == 2) PlayBubbleSound(provoke);
        tagNum = tagNum % 3 + 1;
        idle1_time = 0.0f;
    }
}

void BigMonsterAnimMashineController::scared() {
    if (gameOver) return;
    SetAnimTag(MonsterAnim::Scared);
    idle1_time = 0.0f;
}

void BigMonsterAnimMashineController::happy() {
    if (gameOver) return;
    PlayBubbleSound(laugh);
    SetAnimTag(MonsterAnim::Happy);
    idle1_time = 0.0f;
}

void monsterCollider::OnStart() {
    if (eng::GameObject* c = eng::GameObject::Find("Controller")) bullemanage = c->GetComponent<BubbleManager>();
}

void monsterCollider::OnTriggerEnter2D(eng::Collider2D* other) {
    if (other) Catch(other->gameObject());
}

void monsterCollider::Catch(eng::GameObject* ac) {
    // A substring match, so an object whose name adds something to "monsterAC" is accepted too.
    if (!ac || ac->name.find("monsterAC") == std::string::npos) return;
    eng::Transform* up = ac->transform()->parent();
    Bubble* monster = up ? up->gameObject()->GetComponent<Bubble>() : nullptr;
    // isRanged on the parent bubble marks the monster as counted, so touching the zone again adds
    // no second point.
    if (monster && !monster->isRanged) {
        monster->isRanged = true;
        // Two monsters caught within half a second make pending_ 2 and schedule two calls; each
        // call of setNumber takes one off and reports one point.
        ++pending_;
        Invoke("setNumber", kCountDelay);
    }
    // Stands apart from the counting: on drop levels the monster dies even if its bubble was
    // already marked or is not found.
    if (BubbleGameType::IsMonsterDrop(CommonDataBubble::current_game_type))
        if (auto* driver = ac->GetComponent<MonsterAnimMashineController>()) driver->monsterDead();
}

void monsterCollider::setNumber() {
    if (pending_ <= 0) return;
    --pending_;
    if (bullemanage) bullemanage->setTargetCurNum(1);
}

}  // namespace bubble
