#include "game/core/state/needs_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace needs {
namespace {

constexpr std::array<float, kLevelCount> kLevelExp{50,   80,   100,  120,  150,  200,  500,  750,  750,
                                                   900,  900,  1200, 1200, 1500, 1500, 1700, 1700, 2000,
                                                   2000, 2400, 2400, 2900, 2900, 3400, 3400, 4000};

// A level below 1 never comes from the model itself, but the store may hold one.
int LevelIndex(int level) { return std::clamp(level - 1, 0, kLevelCount - 1); }

}  // namespace

float LevelExp(int level) { return kLevelExp[static_cast<size_t>(LevelIndex(level))]; }

int LevelReward(int level) { return 50 + 5 * LevelIndex(level); }

NeedChange ChangeNeed(float old, float add) {
    // A need from outside the range (a damaged save) counts from the nearest
    // bound, so clamping it is never a rise that earns experience.
    old = std::isnan(old) ? kNeedMin : std::clamp(old, kNeedMin, kNeedMax);
    if (std::isnan(add)) add = 0;
    float value = std::clamp(old + add, kNeedMin, kNeedMax);
    return {value, value - old};
}

ExpChange AddExperience(int level, float exp, float rise) {
    exp += rise;
    float need = LevelExp(level);
    if (exp > need && level < kMaxLevel) return {level + 1, exp - need, true};
    return {level, exp, false};
}

}  // namespace needs
