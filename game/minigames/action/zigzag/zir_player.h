// The zigzag runner's vehicle: drives forward on its own, turns to the
// heading each tap asks for (0 = +z, 90 = +x), leans into the turn, crashes
// when a block says so and is put back one unit after a continue.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "game/minigames/action/road/kit.h"

namespace Zigzag {

class ZIRPlayer : public eng::Component {
    PG_COMPONENT(ZIRPlayer, eng::Component)
public:
    float speed = 0.1f;
    float turnSpeed = 100;
    float turnDirection = 0;
    std::string deathEffect;  // template path
    std::string animationVictory = "PlayerVictory";
    std::vector<RoadCrossing::Clip> soundTurn;
    std::string soundSourceTag = "GameController";

    bool isVictorious = false;
    eng::Ptr<eng::GameObject> gameController;
    eng::Ptr<eng::GameObject> soundSource;

    void SetTurn(float heading);
    void SetRestartposition(float heading);
    void Die();
    void Victory();

    void OnStart() override;
    void OnUpdate() override;
};

// The shortest signed angle from `from` to `to`, in degrees.
float DeltaAngle(float from, float to);

}  // namespace Zigzag
