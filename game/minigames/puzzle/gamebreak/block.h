// A brick: scores by the combo rule when a ball leaves it, wobbles, then
// vanishes or flies off; it counts as destroyed once no camera sees it.
// DropPowerUpOnHit pays a coin and drops a power-up on every hit.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/routines/routine.h"

namespace GameBreak {

class Block : public eng::Component {
    PG_COMPONENT(Block, eng::Component)
public:
    static constexpr const char* kWobbleState = "Woggle";
    static constexpr float kFallSpeed = 30.0f;
    bool FallDown = false;
    bool BlockIsDestroyed = false;
    glm::vec3 velocity{0.0f};

    void OnUpdate() override;
    void OnCollisionExit(const eng::Collision& collision) override;
    void OnBecameInvisible() override;

private:
    bool hit_ = false;  // a brick scores once, however many balls leave it at once
    eng::Routine Hit(glm::vec3 relativeVelocity);
};

class DropPowerUpOnHit : public eng::Component {
    PG_COMPONENT(DropPowerUpOnHit, eng::Component)
public:
    std::string effect_obj;  // template of the power-up dropped

    void OnCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace GameBreak
