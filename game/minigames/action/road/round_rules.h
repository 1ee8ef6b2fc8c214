// The road-crossing round's rules as plain values: the weighted lists, the
// sequence of drops, the diagonal swipes, the score with its level-ups, the
// hop grid and the lane traffic's spread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace RoadCrossing {

// Each entry `chance` times, in order.
template <class T, class Chance>
std::vector<T> WeightedList(const std::vector<T>& items, Chance chance) {
    std::vector<T> out;
    for (const T& item : items)
        for (int i = 0; i < chance(item); ++i) out.push_back(item);
    return out;
}

// The entry after `current` in a list of `size`, wrapping to 0 (-1 gives 0).
int NextInSequence(int current, int size);

// The move of a swipe from `start` to `end` (pixels, y up), or none: only
// diagonal swipes longer than `distance` on both axes move.
std::optional<std::string> SwipeMove(glm::vec2 start, glm::vec2 end, float distance);

// A hop: the facing (Euler degrees) and the step of a direction, compared in
// lower case; none for a name that is not one of the four.
struct Hop {
    glm::vec3 facing;
    glm::vec3 step;
};
std::optional<Hop> HopFor(const std::string& direction);
// Where a hop from `from` by `step` lands: x and z on whole numbers (halves
// to even), y at the hop height.
glm::vec3 HopTarget(glm::vec3 from, glm::vec3 step, float height);

// Counts a score change towards the next level-up (`increaseCount`: raw
// points since the last one); true when it brings one, at most one per change.
bool CountTowardsLevelUp(int& increaseCount, int change, int every);

// The death line speed after a level-up: raised only while it stays below the maximum.
float LevelUpSpeed(float speed, float increase, float maximum);

}  // namespace RoadCrossing
