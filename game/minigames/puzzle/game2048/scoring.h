// Coins and best score of a 2048 round, as plain values: the round controller
// reads and writes the store.
#pragma once

#include <optional>

namespace Game2048 {

// Saved best score; 0 when the key was never written.
inline constexpr const char* kBestScoreKey = "hiscore";
inline constexpr int kBestScoreDefault = 0;

// Coins earned by one merge, by the value of each of the two merging tiles.
int coinsForMerge(int value);

// The new best to save and keep when `score` beats `best`; nothing otherwise.
std::optional<int> newBest(int score, int best);

}  // namespace Game2048
