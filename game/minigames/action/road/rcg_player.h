// The hopping character of the road-crossing game: one unit per hop on a
// whole-number grid (forward +x, left +z), new ground scores, blocks bounce
// it back, carry it, lift it, pay coins or kill it. The player objects and
// the respawn object share one hop target and speed factor.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/routines/routine.h"
#include "game/minigames/action/road/kit.h"

namespace RoadCrossing {

class RCGPlayer : public eng::Component {
    PG_COMPONENT(RCGPlayer, eng::Component)
public:
    int moveScore = 1;
    float speed = 2.8f;
    eng::Ptr<eng::GameObject> moveLimits;
    float moveHeight = 0;
    std::string animationMove, animationCoin, animationSpawn, animationVictory;
    eng::Ptr<eng::Animator> animatorObject;  // when set, a hop plays its state "Jump"
    std::vector<std::string> deathEffect;    // template per death type
    bool isInvulnerable = false;
    std::vector<Clip> soundMove, soundCoin;
    std::string soundSourceTag = "GameController";

    int moveProgress = 0;
    bool isMoving = false;
    glm::vec3 previousPosition{0};
    float moveDelay = 0;
    std::string nextMove = "stop";
    std::string currentMove;
    eng::Ptr<eng::GameObject> attachedToObject;
    bool isVictorious = false;
    eng::Ptr<eng::GameObject> gameController;

    // Class-wide: every player object and the respawn object steer these.
    static float speedMultiplier;
    static glm::vec3 targetPosition;

    void Move(std::string direction);
    void CancelMove(float delay);
    void ChangeHeight(eng::GameObject* from);
    void AddCoin(int value);
    void Die(int deathType);
    void Spawn();
    void SetPlayerSpeed(float value);
    void AttachToThis(eng::GameObject* to);
    eng::Routine AttachAnimation(eng::GameObject* to);
    void Detach();
    void Victory();

    void OnStart() override;
    void OnUpdate() override;

private:
    eng::Animation* Clips() const;
};

}  // namespace RoadCrossing
