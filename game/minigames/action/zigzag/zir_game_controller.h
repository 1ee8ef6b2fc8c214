// The controller of the zigzag runner "GameZigzag" (tag "GameController"):
// the road built ahead of the vehicle from straight and turn pieces with
// items and scenery, the camera and the scrolling ground, the turn on each
// tap, score, coins and the best score, the speed-up with the score, and
// the pause, exit question, game-over, continue and exit flows. The coins
// are paid when the player leaves or restarts.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/routines/routine.h"
#include "engine/ui/ui_label.h"
#include "game/minigames/action/road/kit.h"
#include "game/minigames/action/zigzag/zir_parts.h"
#include "game/minigames/leave_game.h"

class ZIRGameController : public eng::Component {
    PG_COMPONENT(ZIRGameController, eng::Component)
public:
    static constexpr const char* kExitScene = "Games";
    static constexpr const char* kCrashTag = "PLayerCrash";

    eng::Ptr<eng::GameObject> cameraObject;
    std::vector<eng::Ptr<eng::GameObject>> playerObjects;
    int currentPlayer = 0;
    eng::Ptr<eng::GameObject> groundObject;
    std::vector<std::string> groundDetails;  // template paths
    float detailsOffset = 4;
    eng::Ptr<eng::GameObject> nextRoadSection;
    float turnDirection = 0;
    std::vector<float> turnDirections{0, 90};
    int turnDirectionIndex = 0;
    float roadDirection = 0;
    bool previousWasATurn = false;
    int defaultRoadSize = 2;
    std::string roadStraight, roadTurn;  // template paths
    glm::vec2 roadSectionLength{0, 5};
    int precreateRoads = 20;
    std::vector<Zigzag::Types::ItemDrop> itemDrops;
    float itemDropOffset = 0.5f;
    float gameSpeed = 1;
    int levelUpEveryScore = 500;
    float levelUpSpeedIncrease = 0.1f;
    std::vector<std::string> levelUpMessages;
    eng::Ptr<eng::GameObject> messageObject;
    eng::Ptr<eng::GameObject> gameCanvas, canvesgame, pauseCanvas, gameresultCanvas, gameisexitCanvas, adsCanvase;
    std::string mainMenuLevelName = "MainMenu";
    RoadCrossing::Clip soundLevelUp, soundGameOver;
    std::string soundSourceTag = "GameController";
    eng::Ptr<eng::UILabel> label_score, label_bestscore, label_coin;
    eng::Ptr<eng::UILabel> youscore, youbestcoin, youcoin;

    // Run state.
    std::vector<std::string> itemDropList;
    int score = 0, highScore = 0, coin = 0, increaseCount = 0;
    bool isPaused = false, gameStart = false, isGameOver = false;
    glm::vec3 playerPos{0}, playerPrevPos{0};

    // Bound to the scene's controls.
    void TurnPlayer();
    void Unpause();
    void ButtonIsExitGame();
    void ButtonYes();
    void ButtonNo();
    void BackTOSelectGameScene();
    void ExitLittleGame();
    void GameMainRestart();
    void ShowRewardedAd();
    void VedioAdsClose();
    // Reached by message.
    void ChangeScore(int change);
    eng::Routine GameOver(float delay);

    void Pause();
    void Restart();
    void MainMenu();
    void EarnCoin();
    void LevelUp();
    void LevelUpEffect();
    void SetPlayer();
    void createSection(int count);
    void RewardAdCall();
    void RewardResumeGame();

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    eng::GameObject* Vehicle() const;
    float NextHeading();
    void ShowLabels();
    void SpeedUp();

    MiniGameExit exit_;
    bool paid_ = false;
};
