// The platform jumper's interface manager (panels, labels, payout, restart,
// exit) and the camera that follows the figure forward.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/ui/ui_label.h"
#include "game/minigames/leave_game.h"

namespace GameJump {

class GameJumpManager;

class UIManager : public eng::Component {
    PG_COMPONENT(UIManager, eng::Component)
public:
    static constexpr const char* kExitScene = "Games";
    static bool firstLoad;

    eng::Ptr<GameJumpManager> gameManager;
    eng::Ptr<eng::GameObject> parentPlayer;
    eng::Ptr<eng::UILabel> score, bestScore, gold, youscore, youcoin;
    eng::Ptr<eng::GameObject> panelpause, panelmain, panelgameover;
    bool hasCheckedGameOver = false;

    void ShowLoading();
    void FinishLoading();
    void ShowButtons() { FinishLoading(); }
    void HandlePlayButton();
    void ShowGameOver();
    void GameMainClose();
    void GameMainRestart();
    void BackTOSelectGameScene() { ExitLittleGame(); }
    void ExitLittleGame();

    void OnCreate() override { firstLoad = true; }
    void OnUpdate() override;

private:
    // Pays the coins counted so far into the pet's coins; false when this scene already left.
    bool PayCoins();

public:
    void ReloadScene();

private:
    MiniGameExit exit_;
};

class CameraController : public eng::Component {
    PG_COMPONENT(CameraController, eng::Component)
public:
    eng::Ptr<eng::GameObject> parentPlayer;
    eng::Ptr<GameJumpManager> gameManager;
    float originalDeltaZ = 0;
    float jumpDistance = 0;

    void OnStart() override;
    void OnLateUpdate() override;
};

}  // namespace GameJump
