/*
 * Keeps the round's numbers as answers and time change them. Drain lowers the bar frame by frame,
 * while GotRight refills it and adds points at the current level before it may raise that level.
 * SetBar keeps these changes within 0 to 1.
 */
#include "game/minigames/puzzle/math/quiz_round.h"

#include <algorithm>

namespace GameMath {

int LevelUpScore(int level) {
    switch (level) {
        case 1: return 50;
        case 2: return 300;
        case 3: return 500;
        // Level 4 needs 800 and level 5 needs 1500.
        default: return 100 * level * (level - 2);
    }
}

float RightRefill(int level) { return 0.17f - 0.007f * static_cast<float>(level - 1); }

void QuizRound::Begin(int savedBest) {
    currentLevel = 1;
    score = 0;
    coin = 0;
    bestScore = savedBest;
    bar = 1.0f;
}

bool QuizRound::Judge(bool rightButton, float now) {
    const bool inTime = now - lastTime > kDoubleTapSeconds;
    // Stored for rejected taps too: after taps at 1.0 and 1.15, one at 1.3 is still too soon.
    lastTime = now;
    return rightButton && inTime;
}

QuizRound::Right QuizRound::GotRight() {
    Right r;
    SetBar(bar + RightRefill(currentLevel));
    score += 10 * currentLevel;
    coin += 1;
    if (score >= bestScore) {
        bestScore = score;
        r.newBest = true;
    }
    if (score >= LevelUpScore(currentLevel)) {
        ++currentLevel;
        r.levelUp = true;
    }
    return r;
}

bool QuizRound::Drain(float dt) {
    SetBar(bar - dt / kBarSeconds);
    return bar <= 0.0f;
}

// The bar is a slider from 0 to 1: it holds nothing beyond.
void QuizRound::SetBar(float v) { bar = std::clamp(v, 0.0f, 1.0f); }

}  // namespace GameMath
