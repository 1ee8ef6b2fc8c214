#include "game/minigames/puzzle/game2048/scoring.h"

#include <utility>

namespace Game2048 {
namespace {

// Merging values not listed (2, 4, 8 and anything above 8192) earn nothing.
constexpr std::pair<int, int> kCoinTable[] = {
    {16, 1},   {32, 2},    {64, 2},    {128, 4},    {256, 5},
    {512, 20}, {1024, 40}, {2048, 80}, {4096, 160}, {8192, 320},
};

}  // namespace

int coinsForMerge(int value) {
    for (const auto& [merging, coins] : kCoinTable)
        if (merging == value) return coins;
    return 0;
}

std::optional<int> newBest(int score, int best) {
    if (score > best) return score;
    return std::nullopt;
}

}  // namespace Game2048
