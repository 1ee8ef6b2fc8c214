// The whack-a-mole round as plain values: the 30-second clock with its
// states and time text, the points and coins of a hit, and the result's one
// write of the best score and the coins.
#pragma once

#include <string>

namespace WhackMole {

inline constexpr const char* kBestScoreKey = "WhackMoleScore";
inline constexpr int kHitScore = 10;
inline constexpr int kHitCoins = 1;

class RoundClock {
public:
    enum class State { START = 0, PLAY = 1, GAMEOVER = 2 };

    float timeLimit = 30.0f;
    float timer = 0.0f;  // seconds played
    State state = State::START;

    // START → PLAY; false in any other state.
    bool Begin();
    // In PLAY: the time runs on; true once, on the frame the time is up (→ GAMEOVER).
    bool Advance(float dt);
    // The fraction of the round played.
    float Fraction() const { return timeLimit > 0.0f ? timer / timeLimit : 1.0f; }
    // Whole seconds left, never below 0.
    int SecondsLeft() const;
};

// "Time: " and the seconds with at least two digits.
std::string RemainingTimeText(int seconds);

// The result: saves `score` as the best when it is at least the saved best,
// and pays `coins`. Both go in this one step, so the best and the coins of a
// round are written together. Returns the best to show.
int SaveResult(int score, int coins);

}  // namespace WhackMole
