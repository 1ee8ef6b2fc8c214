// The quiz round as plain values: the time bar's refill and drain, points,
// coins, levels and the best score, and how a tap on an answer is judged.
#pragma once

#include <optional>

namespace GameMath {

inline constexpr const char* kBestScoreKey = "bestScore";
inline constexpr float kWrongPenalty = 0.075f;
inline constexpr float kBarSeconds = 10.0f;  // a full bar lasts this long without answers
inline constexpr float kDoubleTapSeconds = 0.2f;
inline constexpr float kTickMargin = 0.06f;

// The score level `level` needs to go up one.
int LevelUpScore(int level);
// How much a right answer refills the bar at `level` (below 0 from level 26).
float RightRefill(int level);

class QuizRound {
public:
    int currentLevel = 1;
    int score = 0;
    int coin = 0;
    int bestScore = 0;
    float bar = 1.0f;      // the time bar, 0 to 1
    float lastTime = 0.0f;  // when the last answer came

    void Begin(int savedBest);
    // A tap on an answer button at time `now`: right only when it is the
    // right button and more than 0.2 s after the previous tap.
    bool Judge(bool rightButton, float now);

    struct Right {
        bool newBest = false;  // the best was reached or passed: save and cheer
        bool levelUp = false;
    };
    Right GotRight();
    void GotWrong() { SetBar(bar - kWrongPenalty); }
    // The frame's drain; true when the bar is empty.
    bool Drain(float dt);

private:
    void SetBar(float v);
};

}  // namespace GameMath
