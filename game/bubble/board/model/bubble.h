// Bubble: the component on every ball of the bubble shooter (in a grid cell,
// on the launcher, in flight or falling). Its type is the one code the board
// and the moving boards decide by.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/routine.h"
#include "game/bubble/board/model/bubble_type.h"

namespace bubble {

class Bubble;

// What a bubble asks of the board controller on "Controller": the controller
// component implements this, and a bubble finds it there when it starts.
class BubbleBoardHooks {
public:
    virtual ~BubbleBoardHooks() = default;
    // The burst of a removed or triggered bubble of that kind.
    virtual void AddBullBoomEffect(BubbleType type, const glm::vec3& position) = 0;
    // The clip of an immediate removal with a burst (the controller's boom0).
    virtual std::shared_ptr<eng::AudioClip> DespawnBurstClip() const = 0;
    // The clip of a ball thrown off the board (the controller's bubble_hit3).
    virtual std::shared_ptr<eng::AudioClip> ThrowOffClip() const = 0;
    // Takes a finished drop monster out of the controller's ball_monster_list.
    virtual void ForgetMonsterBubble(Bubble* bubble) = 0;
};

class Bubble : public eng::Component {
    PG_COMPONENT(Bubble, eng::Component)

public:
    using Type = BubbleType;
    using Clip = std::shared_ptr<eng::AudioClip>;

    static std::optional<Type> CharToType(std::string_view text) { return bubble::CharToType(text); }
    // The run's shared picker drawing from the engine's random source.
    static Type GetRandomColorFromList(const std::vector<Type>& candidates);

    Type type() const { return _type; }
    // Changes no sprite or physics; callers do that.
    void SetType(Type t) { _type = t; }

    eng::Ptr<eng::GameObject> controller;  // "Controller", found at start
    eng::Ptr<eng::Component> bullemanage;  // its component with BubbleBoardHooks
    Clip boom;                             // burst clip of a delayed removal; none is silent
    int row = 0;
    int col = 0;
    Clip move_to_end;
    int current_level = 1;  // hits left: 2 for snow (38)
    bool isRanged = false;
    bool isColliderRanged = false;
    bool isCollision = false;
    bool isEnergyCollision = false;
    bool isShooter = false;
    eng::Ptr<eng::GameObject> moveColudCh;  // cloud on a clouded colour (61-68)
    eng::Ptr<eng::SpriteRenderer> render;
    // Remembered while a pooled ball is stripped of its physics on removal.
    eng::Ptr<eng::CircleCollider2D> circle;
    eng::Ptr<eng::Rigidbody2D> rigid;

    // The controller's hooks; looked up on demand for a bubble removed
    // before its first frame.
    BubbleBoardHooks* board();

    void OnStart() override;
    void OnEnable() override;

    // Runs RemoveSelf once after delay seconds, bursting with clip.
    void BeginRemove(float delay, Clip clip);
    void RemoveSelf();
    // Removes at once; with play it bursts first.
    void RemoveForDespawn(bool play);
    // Throws the ball off the board with physics after delay seconds.
    eng::Routine ShooterBall(float delay);
    // Plays move_to_end, leaves the controller's monster list and goes.
    void BallComeplete();

    static constexpr const char* kPoolName = "poolBall";

private:
    void FindBoard();
    void Remove(bool burst, const Clip& clip);

    Type _type = Type::None;
};

}  // namespace bubble
