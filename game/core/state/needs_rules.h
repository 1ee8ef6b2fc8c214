// The fixed numbers of the needs model: fall and rise per minute, the
// experience each level needs and the coins each level pays, and the rules
// that combine them. Pure functions, so the tables can be checked alone.
#pragma once

namespace needs {

constexpr float kNeedMin = 0;
constexpr float kNeedMax = 100;
constexpr float kHappyReduce = 0.3f;
constexpr float kCleanReduce = 0.3f;
constexpr float kHungerReduce = 0.3f;
constexpr float kIntelligenceReduce = 0.3f;
constexpr float kSleepReduce = 3.0f;  // per minute awake
constexpr float kSleepAdd = 1.0f;     // per minute asleep
constexpr int kLevelCount = 26;
// Levels past the table go on with its last entry, up to this one.
constexpr int kMaxLevel = 10000;

// Experience needed to leave a level; levels above 26 use the last entry.
float LevelExp(int level);
// Coins paid for reaching a level; the level is clamped to 1..26.
int LevelReward(int level);

// A need moved by a signed amount and kept in 0..100, with the rise it made.
struct NeedChange {
    float value;
    float rise;  // value - old; experience is earned only when positive
};
NeedChange ChangeNeed(float old, float add);

// Experience after a rise: at most one level per rise, the surplus stays;
// no level past kMaxLevel.
struct ExpChange {
    int level;
    float exp;
    bool levelUp;
};
ExpChange AddExperience(int level, float exp, float rise);

}  // namespace needs
