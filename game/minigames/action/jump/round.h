// The platform jumper's round ("GameJump"): rows of moving platforms that
// alternate from the left and the right one jump apart along +z, a new row
// ahead and an old one retired behind at each jump, pools for retired rows
// and platforms, the game over and the 2 s freeze after a fall.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"

namespace GameJump {

enum class GameEvent { Start = 0, Paused = 1, GameOver = 2 };

class PlayerController;
class UIManager;

class GameJumpManager : public eng::Component {
    PG_COMPONENT(GameJumpManager, eng::Component)
public:
    static constexpr const char* kTag = "GameManager";

    eng::Ptr<PlayerController> playerController;
    std::string spawner;  // the row template
    eng::Ptr<UIManager> uiManager;
    std::string gold;     // the coin template
    eng::Ptr<eng::GameObject> firstPlane;
    std::vector<std::string> planes;  // platform templates
    float jumpDistance = 3;
    float maxSpeedOfPlane = 6, minSpeedOfPlane = 4;
    float maxPlaneSpawningInterval = 1.3f, minPlaneSpawningInterval = 0.95f;
    float goldFrequency = 0;
    int initialRows = 3;
    float leftSpawnerX = 20;
    float rightSpawnerX = -30;
    int disappearZ = -20;
    bool reuseObjects = false;

    bool gameOver = false;
    bool freezeAllMovement = false;
    bool playerHasFallen = false;
    std::vector<eng::Ptr<eng::GameObject>> leftSpawnerList, rightSpawnerList;
    glm::vec3 randomLeftPosition{0}, randomRightPosition{0};
    int leftCount = 0, rightCount = 0;
    bool check = false;

    // Class-wide, surviving scene loads.
    static eng::Event<GameEvent> NewGameEvent;
    static std::vector<eng::Ptr<eng::GameObject>> freePlanes, freeSpawners;
    static int maxFreeSpawners, maxFreePlanes;

    void SetGameOver();
    // Frees a platform that left the field: into the pool, or destroyed.
    void FreePlane(eng::GameObject* plane);

    void OnStart() override;
    void OnUpdate() override;

private:
    eng::Routine StartRoutine_();
    void BuildRow(bool left);
    void RetireRow(bool left);
    eng::Routine MoveBack(eng::GameObject* row);
    eng::Routine GameOverRoutine();
};

}  // namespace GameJump
