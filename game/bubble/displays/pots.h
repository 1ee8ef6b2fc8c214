// The catchers below the board: a pot scores each ordinary bubble that
// falls into it and shows the points; pots and pens both take monsters and
// carry them off. Nothing is taken before the level's first shot.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "game/bubble/board/model/audio_bubble.h"

namespace eng {
struct Collision2D;
class Collider2D;
}  // namespace eng

namespace bubble {

class BubbleManager;

// How a catcher treats a falling object, by its name.
enum class Catch { Ignore, Ordinary, Bounce, BigMonster, DropMonster };
Catch CatchKind(const std::string& name, bool pot);
// The monster kind (53, 54, 59, 60) named in an object's name, 0 for none.
int MonsterKindOf(const std::string& name);
// What a caught monster grows to on its way out.
glm::vec3 MonsterGrowScale(int kind, const glm::vec3& current);

// What pots and pens share: taking monsters and carrying them off.
class Catcher : public eng::Component {
    PG_COMPONENT(Catcher, eng::Component)
public:
    using Clip = std::shared_ptr<eng::AudioClip>;
    static constexpr float kTakeDelay = 0.2f;

    int score = 100;
    glm::vec3 position{0.0f};  // where caught monsters are carried
    Clip collider_pen, moveToPoint;
    std::string monsterPoint;  // template of the effect where a monster is taken
    eng::Ptr<BubbleManager> bullemanage;
    glm::vec3 scaleSet{25.0f, 25.0f, 40.0f};
    glm::vec3 moveSet{0.0f};
    // The scene scale that scaleSet's units stand for.
    float scaleUnit = 25.0f;

    void OnStart() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    // One falling object meeting the catcher.
    void Take(eng::GameObject* falling);

protected:
    virtual bool IsPot() const = 0;
    virtual void TakeOrdinary(eng::GameObject* falling) = 0;
    bool Playing() const;
    void AddScore();

private:
    eng::Routine ReplaceLater(eng::Ptr<eng::GameObject> monster, int kind);
    void Replace(eng::GameObject* monster, int kind);
};

// Pot: scores ordinary bubbles with a score pop and a landing effect.
class Pot : public Catcher {
    PG_COMPONENT(Pot, Catcher)
public:
    std::string ScorePopPerfab;  // template carrying FractionScript
    std::string ballFallEffect;  // template of the landing effect

protected:
    bool IsPot() const override { return true; }
    void TakeOrdinary(eng::GameObject* falling) override;
};

// TrigerPen: only sounds for ordinary bubbles.
class TrigerPen : public Catcher {
    PG_COMPONENT(TrigerPen, Catcher)

protected:
    bool IsPot() const override { return false; }
    void TakeOrdinary(eng::GameObject*) override { PlayBubbleSound(collider_pen); }
};

}  // namespace bubble
