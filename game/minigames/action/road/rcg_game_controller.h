// The one controller of the road-crossing scene "GameRoad" (tag
// "GameController"): lanes made from weighted templates ahead of the camera,
// the camera and the death line following the player, swipes, score and
// lives, the continue by rewarded ad, the respawn, timed power-ups, the
// game-over and victory panels and the coins they pay.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/routines/routine.h"
#include "game/minigames/action/road/kit.h"
#include "game/minigames/action/road/round_rules.h"
#include "game/minigames/action/road/types.h"

namespace RoadCrossing {

class RCGGameController : public eng::Component {
    PG_COMPONENT(RCGGameController, eng::Component)
public:
    static constexpr const char* kHighScoreSuffix = "_HighScore";
    static constexpr const char* kCurrentPlayerKey = "CurrentPlayer";

    std::vector<eng::Ptr<eng::GameObject>> playerObjects;
    int currentPlayer = 0;
    int lives = 1;
    eng::Ptr<eng::GameObject> livesText;
    float respawnTime = 1.2f;
    eng::Ptr<eng::GameObject> respawnObject;
    eng::Ptr<eng::GameObject> cameraObject;
    eng::Ptr<eng::GameObject> moveButtonsObject;
    bool swipeControls = false;
    float swipeDistance = 10;
    float swipeTimeout = 1;
    std::vector<Types::Powerup> powerups;
    bool stopPowerupsOnDeath = false;
    std::vector<Types::Lane> lanes;
    std::string victoryLane;  // template path; empty: none
    int lanesToVictory = 0;
    std::vector<Types::ObjectDrop> objectDrops;
    bool dropInSequence = true;
    int objectDropOffset = 4;
    int precreateLanes = 20;
    float nextLanePosition = 1;
    eng::Ptr<eng::GameObject> scoreText;
    int scoreMultiplier = 1;
    float gameSpeed = 1;
    int levelUpEveryCoins = 5;
    eng::Ptr<eng::GameObject> deathLineObject;
    float deathLineSpeed = 1;
    float deathLineSpeedIncrease = 1;
    float deathLineSpeedMax = 1.5f;
    eng::Ptr<eng::GameObject> gameCanvas, pauseCanvas, gameOverCanvas, victoryCanvas;
    std::string mainMenuLevelName = "MainMenu";
    Clip soundLevelUp, soundGameOver, soundVictory;
    std::string soundSourceTag = "GameController";
    std::string confirmButton = "Submit";
    std::string pauseButton = "Cancel";

    // Run state.
    std::vector<Types::Lane> lanesList;
    int lanesCreated = 0;
    std::vector<std::string> objectDropList;
    int currentDrop = -1;
    int score = 0;
    int highScore = 0;
    int increaseCount = 0;
    float deathLineTargetPosX = 0;
    bool isGameOver = false;
    bool isPaused = false;
    glm::vec2 swipeStart{0}, swipeEnd{0};
    float swipeTimeoutCount = 0;

    // Reached by message.
    void ChangeScore(int change);
    eng::Routine ChangeLives(int change);
    void SetScoreMultiplier(int value);
    void SetGameSpeed(float value);
    void SetPlayerSpeed(float value);
    void ResetDeathLine();
    eng::Routine ActivatePowerup(int index);
    eng::Routine GameOver(float delay);
    eng::Routine Victory(float delay);
    void GameOverSet();
    void MovePlayer(std::string direction);
    void Pause();
    void Unpause();
    void Restart();
    void MainMenu();
    void RewardAdCall();

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void CreateLane();
    bool VictoryAllowsLane() const;
    void SetPlayer();
    eng::GameObject* MoveReceiver() const;
    eng::GameObject* CurrentPlayerObject() const;
    void ReadSwipes();
    void FollowWithCamera();
    void MoveDeathLine();
    void StopPowerups();
    void SendSelf(const std::string& function, float parameter);
    eng::Routine SpawnPlayer();
    // The end of the run: panels, payout, best score. False when it had ended already.
    bool EndRun(const eng::Ptr<eng::GameObject>& panel, int bonusDivisor);
    void Leave(const std::string& scene);

    bool leaving_ = false;
};

}  // namespace RoadCrossing
