// The arithmetic-quiz round controller of the scene "GameMath": the menu,
// the questions and their four answers, the draining time bar with its
// ticks, points, coins, levels and the best score, the exit-confirm panel,
// the round's payment at its end, and leaving for "Games".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/render/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_label.h"
#include "game/minigames/leave_game.h"
#include "game/minigames/puzzle/math/question.h"
#include "game/minigames/puzzle/math/quiz_round.h"

namespace GameMath {

class GameMathController : public eng::Component {
    PG_COMPONENT(GameMathController, eng::Component)
public:
    static constexpr const char* kExitScene = "Games";

    // --- build data --------------------------------------------------------
    eng::Ptr<eng::GameObject> menuWindow, gameWindow, failWindow, isexitWindow;
    eng::Ptr<eng::Slider> slider;
    eng::Ptr<eng::Text> scoreValue, coinValue, bestScoreValue;
    eng::Ptr<eng::UILabel> ResultScoreValue, ResultCoinValue, ResultHigthScoreValue;
    std::vector<eng::Color> randomColors;  // at least 4
    eng::Ptr<eng::Text> expression;
    std::array<eng::Ptr<eng::Text>, kAnswerCount> answers;

    // --- round -------------------------------------------------------------
    QuizRound round;  // currentLevel, score, coin, bestScore, the bar, lastTime
    Question question;
    int trueID = 0;
    bool isPlaying = false;
    bool inMenu = true;
    float timer = 1.0f;  // seconds since the last tick

    // --- bound to the scene's buttons ----------------------------------------
    void StartPlay();
    void CheckAnswer(int answer);
    void ButtonIsExitGame();
    void ButtonYes();
    void ButtonNo();
    void Restart();
    void gotoMenu();
    void BackTOSelectGameScene();
    void goToUrl(std::string url);

    void Generate();
    void GameOver();

    void OnStart() override;
    void OnUpdate() override;

private:
    void gotRight();
    void gotWrong();
    void ShowNumbers();
    void ShowBest();
    void ShowBar();
    bool FailShowing() const;
    bool roundOpen_ = false;  // started and not yet paid
    MiniGameExit exit_;
};

}  // namespace GameMath
