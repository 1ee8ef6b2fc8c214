// The whack-a-mole round of the scene "WhackMole": a first tap starts the
// 30-second round, the time text counts down, the result panel shows and
// saves the round when the time is up; pause, restart and exit for the
// buttons. ScoreManager holds the round's points and coins.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/ui/graphic.h"
#include "game/minigames/leave_game.h"
#include "game/minigames/puzzle/whack_mole/round.h"

namespace WhackMole {

class MoleManager;

class ScoreManager : public eng::Component {
    PG_COMPONENT(ScoreManager, eng::Component)
public:
    static int score;
    static int coin;
    eng::Ptr<eng::Text> text;

    void OnCreate() override { score = coin = 0; }
    void OnUpdate() override;
};

class GameManager : public eng::Component {
    PG_COMPONENT(GameManager, eng::Component)
public:
    using State = RoundClock::State;
    static constexpr const char* kExitScene = "Games";
    static constexpr const char* kStartTrigger = "StartTrigger";
    static constexpr const char* kGameOverTrigger = "GameOverTrigger";
    // The moles move a fixed step a frame, so their speed is this rate's.
    static constexpr int kFrameRate = 60;

    // The fraction of the round played, read by the waves.
    static float time;

    RoundClock clock;  // timeLimit, timer, state
    eng::Ptr<eng::Animator> anim;
    eng::Ptr<MoleManager> moleManager;
    eng::Ptr<eng::Text> remainingTIme;
    eng::Ptr<eng::AudioSource> audioSet;  // the round's music
    eng::Ptr<eng::GameObject> PanelPause, PanelResult;
    eng::Ptr<eng::Text> ScoreText, CoinText, HighScoreText;

    void ShowResult();
    void Pause();
    void UnPause();
    void Exit();
    void Restart();

    void OnStart() override;
    void OnUpdate() override;

private:
    MiniGameExit exit_;
};

}  // namespace WhackMole
