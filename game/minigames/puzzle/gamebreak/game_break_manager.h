// The brick breaker's round controller of the scene "GameBreak": the round
// states, the start by a tap, the end when every brick is gone or no ball is
// left, the score with its combo rule, the best score "GameBreakBestScore",
// the round's coins (paid once, at the round's end), the exit dialog and the
// way out to "Games" through the ads service.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/ui/ui_label.h"

namespace GameBreak {

class Ball;
class Block;

enum class GameState { NotStarted = 0, Playing = 1, Completed = 2, Failed = 3 };

inline constexpr const char* kBestScoreKey = "GameBreakBestScore";
inline constexpr const char* kExitScene = "Games";

class GameBreakManager : public eng::Component {
    PG_COMPONENT(GameBreakManager, eng::Component)
public:
    static eng::Ptr<GameBreakManager> instance;
    // The combo: a brick was hit since the last reset, and how many. They
    // outlive the scene; only a combo reset clears them.
    static bool is_touched;
    static int touch_count;

    // --- build data --------------------------------------------------------
    eng::Ptr<eng::UILabel> FeedbackText;
    std::string GameNotStartedText = "Tap to start";
    std::string GameCompletedText = "Cleared!";
    std::string GameFailedText = "No ball left";
    std::shared_ptr<eng::AudioClip> StartSound, FailedSound;
    eng::Ptr<eng::GameObject> _objresult, _objmain, _objissure;
    eng::Ptr<eng::UILabel> label_score, label_best_score, label_coin;
    eng::Ptr<eng::UILabel> win_you_score, win_you_coin, win_best_score;

    // --- round -------------------------------------------------------------
    GameState currentState = GameState::NotStarted;
    std::vector<eng::Ptr<Block>> allBlocks;
    std::vector<eng::Ptr<Ball>> allBalls;
    int coin = 0;
    int score = 0;
    int best_score = 0;

    void SetScore(int num);
    void SetCoin(int num);
    void SwitchTo(GameState state);
    // The pointer is over a widget of the retained-mode interface.
    bool IsMouseOverUI() const;
    // The exit dialog holds the game; slow motion leaves the time scale alone then.
    bool IsExitDialogShowing() const;

    // Scores one brick hit by the combo rule: 5 at first, then touch_count × 5.
    void ScoreBrickHit();
    static void ResetCombo();

    // --- bound to the scene's buttons ----------------------------------------
    void ButtonIsExitGame();
    void ButtonYes();
    void ButtonNo();
    void BackTOSelectGameScene();
    void Restart();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool leaving_ = false;  // the way out was taken; the scene is on its way out
    bool paid_ = false;
    void RoundEnd();
    void LeaveGame();
    void Play(const std::shared_ptr<eng::AudioClip>& clip);
    void ShowLabels();
    bool RoundRunning() const {
        return currentState == GameState::NotStarted || currentState == GameState::Playing;
    }
};

}  // namespace GameBreak
