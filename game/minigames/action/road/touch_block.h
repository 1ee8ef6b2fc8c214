// A trigger that reacts to the player's touch: it sends its list of messages,
// plays its hit clip and sound, and may be removed after a number of touches.
// The road-crossing block and its zigzag twin differ only in how a message
// finds its receiver and where the removal effect appears.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics3d/collider.h"
#include "game/minigames/action/road/kit.h"

namespace RoadCrossing {

class TouchBlock : public eng::Component {
    PG_COMPONENT(TouchBlock, eng::Component)
public:
    std::string touchTargetTag = "Player";
    int removeAfterTouches = 0;
    bool isRemovable = false;
    std::string hitAnimation;
    Clip soundHit;
    std::string soundSourceTag = "GameController";
    std::string deathEffect;  // template path

    void OnStart() override { isRemovable = removeAfterTouches > 0; }
    void OnTriggerEnter(eng::Collider* other) override;

protected:
    virtual void SendTouchFunctions(eng::GameObject* toucher) = 0;
    virtual glm::vec3 DeathEffectOffset() const { return glm::vec3(0.0f); }
};

// Sends `function` with `parameter` to the object tagged `tag`, when both are set.
void SendToTagged(const std::string& tag, const std::string& function, float parameter);

}  // namespace RoadCrossing
