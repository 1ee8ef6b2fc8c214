// The moving pieces of the platform jumper: the row spawner, the platforms
// (moving, bouncing, pooled), the start platform, the coin and the figure
// that jumps one step forward per tap and lands or falls.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/routines/routine.h"
#include "game/minigames/action/jump/round.h"

namespace GameJump {

enum class PlaneType { One = 0, Two = 1, Three = 2 };
// Points for landing on a platform of this kind.
int LandingScore(PlaneType type);

class SpawnerController : public eng::Component {
    PG_COMPONENT(SpawnerController, eng::Component)
public:
    int initialPlanes = 7;
    glm::vec3 planeMoveDirection{-1, 0, 0};
    bool stopRandom = true;
    float planeSpeed = 0;
    float waitTime = 0;

    void GetStarted();
    void OnStart() override;

private:
    eng::Routine Spawn(int initial);
    void PlacePlane(glm::vec3 at);
    eng::Ptr<GameJumpManager> manager_;
    bool started_ = false;
};

class PlaneController : public eng::Component {
    PG_COMPONENT(PlaneController, eng::Component)
public:
    static constexpr const char* kTag = "Plane";

    PlaneType type = PlaneType::One;
    float speed = 0;
    glm::vec3 dir{0};
    bool stopMoving = true;
    bool isBounce = false;
    float bounceTime = 0.07f;
    float bounceLength = 0.2f;

    void GetStarted();
    eng::Routine Bounce();

    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const eng::Collision& c) override;
    void OnBecameInvisible() override;

private:
    eng::Ptr<GameJumpManager> manager_;
    eng::Ptr<PlayerController> player_;
    bool started_ = false;
};

class FirstPlaneController : public eng::Component {
    PG_COMPONENT(FirstPlaneController, eng::Component)
public:
    eng::Ptr<PlayerController> playerController;
    glm::vec3 initialPos{0};

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBecameInvisible() override;

private:
    void OnRoundEvent(GameEvent e);
    eng::Routine Enter();
};

class GoldController : public eng::Component {
    PG_COMPONENT(GoldController, eng::Component)
public:
    void OnTriggerEnter(eng::Collider* other) override;
    void OnBecameInvisible() override { eng::Destroy(gameObject()); }
};

class PlayerController : public eng::Component {
    PG_COMPONENT(PlayerController, eng::Component)
public:
    static constexpr const char* kTag = "Player";

    eng::Ptr<UIManager> UIManager_;
    eng::Ptr<GameJumpManager> gameManager;
    std::string particle;    // the coin effect template
    std::string playerJump;  // the jump clip: its name, its length, its end event
    float waitTimeToEnableTouch = 0.5f;
    int count = 0;
    bool isTouched = false;
    bool touchDisable = true;

    // The landing check, called by the jump clip's end event.
    void OnAnimationEnd();
    // Lets go of a platform that leaves the field under the figure: a fall.
    void FallOff();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnRoundEvent(GameEvent e);
    eng::Routine Enter();
    eng::Routine JumpMove(glm::vec3 from, float duration);
    void Fall();
    eng::RoutineHandle move_;
};

}  // namespace GameJump
