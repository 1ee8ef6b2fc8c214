// The monster bubbles' own life: the idle cycle of taunts, the scared, happy
// and dead reactions the board triggers, and the catch zone below the board
// that counts a falling monster toward the goal.
#pragma once

#include <array>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/sprite.h"

namespace bubble {

class BubbleManager;

// Values of the monsters' "anim_tag".
struct MonsterAnim {
    static constexpr int Idle = 0;
    static constexpr int Scared = 4;
    static constexpr int Happy = 5;
    static constexpr int Dead = 6;
};

// What both monster drivers share: the code shown, the looks of each code
// and the sound player.
class MonsterDriver : public eng::Component {
    PG_COMPONENT(MonsterDriver, eng::Component)
public:
    using Clip = std::shared_ptr<eng::AudioClip>;
    static constexpr float kTauntEvery = 8.0f;
    static constexpr float kReactionSeconds = 1.0f;

    eng::Ptr<BubbleManager> manager;
    eng::Ptr<eng::SpriteRenderer> monster_anim;  // shows the look of the current code
    std::array<eng::SpritePtr, 7> looks{};       // one per "anim_tag" value
    float idle1_time = 0.0f;
    int tagNum = 1;

    int anim_tag() const { return animTag_; }
    void SetAnimTag(int tag);

protected:
    void FindManager();
    bool Decided() const;

private:
    int animTag_ = 0;
};

// MonsterAnimMashineController: a drop monster (54, 59, 60), on its "monsterAC" child.
class MonsterAnimMashineController : public MonsterDriver {
    PG_COMPONENT(MonsterAnimMashineController, MonsterDriver)
public:
    int MonsterTag = 54;
    Clip dead, provoke, laugh, TigerDead, TigerTongue, LongDrop, LongImpatient, LongProud, LongTongue;
    bool monsterVisible = true;

    void OnCreate() override;
    void OnUpdate() override;
    void OnBecameVisible() override { monsterVisible = true; }
    void OnBecameInvisible() override { monsterVisible = false; }
    void scared();
    void happy();
    void monsterDead();

private:
    void Taunt(int n);
};

// BigMonsterAnimMashineController: the big monster of game type 4; it dies
// when the goal is reached.
class BigMonsterAnimMashineController : public MonsterDriver {
    PG_COMPONENT(BigMonsterAnimMashineController, MonsterDriver)
public:
    Clip dead, provoke, laugh;
    bool gameOver = false;

    void OnUpdate() override;
    void scared();
    void happy();
};

// monsterCollider: the catch zone; one goal point per monster caught.
class monsterCollider : public eng::Component {
    PG_COMPONENT(monsterCollider, eng::Component)
public:
    static constexpr float kCountDelay = 0.5f;
    eng::Ptr<BubbleManager> bullemanage;

    void OnStart() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void setNumber();
    // Takes a monster's catch: counts it once, lets it die on drop levels.
    void Catch(eng::GameObject* monsterAC);

private:
    int pending_ = 0;
};

}  // namespace bubble
