// The per-level rules without a scene: which game types exist, the win and
// loss check of each, the timed clock, the full-star score, the stars, the
// celebration's schedule and the leftover balls it throws, and the board's
// settle height.
#pragma once

#include <algorithm>
#include <array>

#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/model/hex_geometry.h"

namespace bubble {

// Game types 1-7, 51 and 52; any other number is not a level this game knows.
inline bool IsKnownGameType(int t) { return (t >= 1 && t <= 7) || t == 51 || t == 52; }

// The level's full-star score for n bubbles placed.
inline float MaxFraction(int level, int gameType, int bubbles) {
    float k = level < 10 ? -100.0f : (gameType == BubbleGameType::Timed ? 100.0f : -50.0f);
    return (G::each_bull_fraction + k) * static_cast<float>(bubbles);
}

// 0 below a third of the full-star score, then 1, 2, and 3 at the full score.
inline int StarsFor(float score, float maxScore) {
    if (score < maxScore / 3.0f) return 0;
    if (score < 2.0f * maxScore / 3.0f) return 1;
    if (score < maxScore) return 2;
    return 3;
}

// Seconds after the win of the four celebration steps.
inline std::array<float, 4> CelebrationSchedule(int gameType) {
    switch (gameType) {
        case BubbleGameType::Timed: return {0.0f, 0.5f, 4.0f, 7.0f};
        case BubbleGameType::RotatingMonster: return {0.0f, 3.5f, 6.0f, 9.0f};
        case 5: case 6: case 7: case 51: case 52: return {0.8f, 1.2f, 5.0f, 9.0f};
        default: return {0.0f, 4.5f, 10.0f, 13.0f};
    }
}

// The gap between two leftover-ball throws: 0.07 s, squeezed so that all
// throws start within 3 s.
inline float ThrowSpacing(int leftover) {
    if (leftover > 0 && static_cast<float>(leftover) * 0.07f > 3.0f) return 3.0f / static_cast<float>(leftover);
    return 0.07f;
}

// The next level of the visit's cycle of 20.
inline int NextLevelInCycle(int level) { return level >= 20 ? 1 : level + 1; }

// Board parent height that rests the lowest row at y = r (8 rows or more).
inline float SettleTop(int lowestRow, int showRows) {
    return Misc::kSqrt3 * G::radius * static_cast<float>(std::max(lowestRow, showRows)) + 2.0f * G::radius;
}

enum class Verdict { None, Won, Lost };

// What the check saw of the level.
struct LevelSnapshot {
    int gameType = 1;
    int boardCount = 0;  // bubbles in the main grid
    int target = 0;      // Target_quantity
    int reached = 0;     // Target_current_number
    int balls = 0;       // current_bull_number
    bool hasShot = false;
    bool hasNext = false;
    int rewardDue = 0;   // Combo_RewardBull
};

// The ten-times-a-second check; the timed clock and the ball-out wait live here.
class WinLoseRules {
public:
    float Target_current_time = 0.0f;  // share of the running second (timed)
    float type_5_wait_time = 0.0f;     // time with no ball left

    void Reset() { Target_current_time = type_5_wait_time = 0.0f; }

    // What one check found besides the verdict.
    struct Events {
        int secondsAdded = 0;  // whole seconds the timed clock counted
        bool tick = false;     // the countdown sound (last ten seconds)
        bool timeOver = false;
        bool monsterCleared = false;  // the round-board win sound
    };

    // `elapsed` is the time since the last check (timed levels), `frame` the
    // current frame's duration (the ball-out wait).
    Verdict Check(const LevelSnapshot& s, float elapsed, float frame, Events* ev) {
        Events local;
        Events& e = ev ? *ev : local;
        const bool goal = s.reached >= s.target;
        const bool empty = s.boardCount == 0;
        switch (s.gameType) {
            case BubbleGameType::Timed: {
                Target_current_time += elapsed;
                int reached = s.reached;
                if (Target_current_time >= 1.0f) {
                    e.secondsAdded = 1;
                    ++reached;
                    Target_current_time = 0.0f;
                    if (s.target - reached <= 10) e.tick = true;
                }
                if (empty) return Verdict::Won;
                if (reached >= s.target) {
                    e.timeOver = true;
                    return Verdict::Lost;
                }
                return Verdict::None;
            }
            case BubbleGameType::TopRow:
                if (goal || empty) return Verdict::Won;
                return BallsOut(s, frame, 0.2f);
            case BubbleGameType::Rescue:
                if (goal || empty) return Verdict::Won;
                return BallsOut(s, frame, 0.3f);
            case BubbleGameType::RotatingMonster:
            case BubbleGameType::EnergyRotating:
                if (s.boardCount <= 1) {
                    e.monsterCleared = true;
                    return Verdict::Won;
                }
                return BallsOut(s, frame, 0.3f);
            case BubbleGameType::MonsterDrop:
            case BubbleGameType::MonsterDrop51:
            case BubbleGameType::MonsterDrop52:
                if (goal) return Verdict::Won;
                // An empty board loads no more shots, so it counts as out of balls.
                return BallsOut(s, frame, 0.5f, empty);
            case BubbleGameType::Pressure:
                return empty ? Verdict::Won : Verdict::None;
            default:
                return Verdict::None;
        }
    }

private:
    Verdict BallsOut(const LevelSnapshot& s, float frame, float delay, bool stuck = false) {
        if (!stuck && (s.balls > 0 || s.hasShot || s.hasNext || s.rewardDue != 0)) return Verdict::None;
        type_5_wait_time += frame;
        if (type_5_wait_time <= delay) return Verdict::None;
        type_5_wait_time = 0.0f;
        return Verdict::Lost;
    }
};

}  // namespace bubble
