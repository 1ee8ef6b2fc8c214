// Bubble: the component on every ball of the bubble shooter (in a grid cell,
// on the launcher, in flight or falling). Its type is the one code the board
// and the moving boards decide by.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/bubble/board/model/bubble_type.h"

namespace bubble {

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

    void OnStart() override;
    void OnEnable() override;

    // Runs RemoveSelf once after delay seconds, bursting with clip.
    void BeginRemove(float delay, Clip clip);
    void RemoveSelf();
    // Removes at once; with play it bursts first.
    void RemoveForDespawn(bool play);

private:
    void Remove(bool burst, const Clip& clip);

    Type _type = Type::None;
};

}  // namespace bubble
