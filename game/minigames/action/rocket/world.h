// The shaft the rocket climbs: ObstacleCreator builds it ahead in blocks of
// rows (walls, obstacles, pick-ups) and tears it down behind; enemies patrol
// near the rocket, a gravity enemy pulls or pushes it; pick-ups spin and are
// collected on contact. BackgroundColors fades the sky, FollowCamera keeps the
// camera on the rocket, ShipWoogle bobs a display object.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/render/color.h"

namespace Rocket {

class ObstacleCreator : public eng::Component {
    PG_COMPONENT(ObstacleCreator, eng::Component)
public:
    static constexpr const char* kObjectName = "ObstacleCreator";

    // --- build data ---
    std::vector<std::string> obstacles;  // kind 0 is the wall block
    int wallPosition = 16;
    int rowIndexToSpawnEnemies = 30;
    int rowIndexToSpawnNewEnemies = 80;
    std::vector<int> rowIndexesForNewEnemies{120, 180, 220, 340};
    std::array<std::string, 3> powerUps;
    std::array<float, 3> powerUpsProbabilities{0.0f, 0.0f, 0.0f};
    int obstacleSpawnBuffer = 10;

    // --- built ---
    int maxAvailable = 0;
    int lastSpawnedBlock = -1;
    std::vector<eng::Ptr<eng::GameObject>> previous;

    // Rows index … index + obstacleSpawnBuffer − 1, once; a smaller or equal
    // index than the last block builds nothing.
    void SpawnBlock(int index);
    // Every block still missing up to and including `index` (blocks start
    // at multiples of obstacleSpawnBuffer), so a fast climb skips none.
    void SpawnBlocksUpTo(int index);
    // Removes every tracked object within 10 units of p at once, except the
    // side walls and floor rows: a continue must not open the shaft, or the
    // rocket flies out beside it or falls out below it.
    void DestroyObstaclesAt(glm::vec3 p);
    // Where a body of these half sizes at p may go on after a continue: off
    // the side walls it touches, and 3 units above a floor it rests on.
    glm::vec3 ClearSpotFor(glm::vec3 p, glm::vec2 halfSize) const;
    // Tracks a wall or floor block placed in the scene as part of the
    // shaft's bounds (torn down like the rest, spared by a continue).
    void AddBound(eng::GameObject* block);

private:
    void SpawnRow(int row);
    void SpawnObstacle(int row);
    eng::GameObject* Make(const std::string& path, glm::vec3 at, bool child, bool bound = false);
    bool IsBound(const eng::GameObject* go) const;

    std::vector<eng::Ptr<eng::GameObject>> bounds_;
};

class BasicEnemy : public eng::Component {
    PG_COMPONENT(BasicEnemy, eng::Component)
public:
    float checkTime = 0.5f;
    float moveTime = 1.0f;
    glm::vec3 direction{1.0f, 0.0f, 0.0f};
    float velocity = 2.0f;
    float startDistance = 15.0f;
    float ctimer = 0.0f;
    float timer = 0.0f;
    bool playerClose = false;
    int currentState = 0;
    eng::Ptr<eng::GameObject> player;

    void OnStart() override;
    void OnUpdate() override;

protected:
    virtual void ActOnPlayer() {}
};

class GravityEnemy : public BasicEnemy {
    PG_COMPONENT(GravityEnemy, BasicEnemy)
public:
    float forceDirection = 1.0f;  // > 0 pulls the rocket in, < 0 pushes it away
    float attractForce = 20.0f;
    float attractRange = 5.0f;

protected:
    void ActOnPlayer() override;
};

// A pick-up: spins, and is collected by the rocket's trigger contact.
class PowerUp : public eng::Component {
    PG_COMPONENT(PowerUp, eng::Component)
public:
    std::string particle;  // effect template, 1 s
    void OnUpdate() override;
    void OnTriggerEnter(eng::Collider* other) override;

protected:
    virtual glm::vec3 Spin() const { return {0.0f, 90.0f, 0.0f}; }
    virtual void Collect() = 0;
    eng::GameObject* Effect();
};

class CoinPowerUp : public PowerUp {
    PG_COMPONENT(CoinPowerUp, PowerUp)
public:
    float totalCoins = 1.0f;

protected:
    void Collect() override;
};

class GasPowerUp : public PowerUp {
    PG_COMPONENT(GasPowerUp, PowerUp)
public:
    float totalGas = 30.0f;

protected:
    glm::vec3 Spin() const override { return {0.0f, 90.0f, 45.0f}; }
    void Collect() override;
};

class AstronautPowerUp : public PowerUp {
    PG_COMPONENT(AstronautPowerUp, PowerUp)
public:
    float totalCoins = 5.0f;
    std::vector<std::string> sounds;  // clip paths

protected:
    glm::vec3 Spin() const override { return {0.0f, 90.0f, 45.0f}; }
    void Collect() override;
};

class BackgroundColors : public eng::Component {
    PG_COMPONENT(BackgroundColors, eng::Component)
public:
    std::vector<eng::Color> backgroundColors;
    int currentColor = 0;
    float timeForChange = 2.0f;
    float percent = 0.0f;
    float currentTime = 0.0f;

    void NextColor();
    void OnStart() override;
    void OnUpdate() override;
};

class FollowCamera : public eng::Component {
    PG_COMPONENT(FollowCamera, eng::Component)
public:
    eng::Ptr<eng::GameObject> target;
    glm::vec3 offset{0.0f};
    float interpVelocity = 0.0f;
    glm::vec3 targetPos{0.0f};

    void OnStart() override;
    void OnFixedUpdate() override;
};

class ShipWoogle : public eng::Component {
    PG_COMPONENT(ShipWoogle, eng::Component)
public:
    float frequency = 2.0f;
    float amplitude = 0.2f;
    glm::vec3 initialPos{0.0f};

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Rocket
