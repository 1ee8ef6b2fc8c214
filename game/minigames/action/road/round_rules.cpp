/*
 * Stateless helpers over plain values: the caller keeps the index, the count and the speed between
 * calls, and CountTowardsLevelUp is the one that writes its argument back.
 */
#include "game/minigames/action/road/round_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace RoadCrossing {

int NextInSequence(int current, int size) {
    if (size <= 0) return -1;
    const int next = current + 1;
    // With size 3, current 2 gives 3 and so wraps to 0; a current below -1 also gives 0.
    return next >= size || next < 0 ? 0 : next;
}

std::optional<std::string> SwipeMove(glm::vec2 start, glm::vec2 end, float d) {
    const float dx = end.x - start.x, dy = end.y - start.y;
    if (dx < -d && dy > d) return "left";
    if (dx > d && dy < -d) return "right";
    if (dx > d && dy > d) return "forward";
    if (dx < -d && dy < -d) return "backward";
    return std::nullopt;
}

std::optional<Hop> HopFor(const std::string& direction) {
    std::string d = direction;
    // Taking unsigned char matters, because std::tolower is undefined for negative char values.
    std::transform(d.begin(), d.end(), d.begin(), [](unsigned char c) { return std::tolower(c); });
    if (d == "forward") return Hop{{0, 0, 0}, {1, 0, 0}};
    if (d == "backward") return Hop{{0, 180, 0}, {-1, 0, 0}};
    if (d == "right") return Hop{{0, 90, 0}, {0, 0, -1}};
    if (d == "left") return Hop{{0, -90, 0}, {0, 0, 1}};
    return std::nullopt;
}

glm::vec3 HopTarget(glm::vec3 from, glm::vec3 step, float height) {
    const glm::vec3 to = from + step;
    // nearbyint rounds halves to even in the default rounding mode.
    return {std::nearbyint(to.x), height, std::nearbyint(to.z)};
}

bool CountTowardsLevelUp(int& increaseCount, int change, int every) {
    increaseCount += change;
    if (every <= 0 || increaseCount < every) return false;
    // The surplus is kept: with every 10, a count of 8 and a change of 25 leave 23, so the next
    // positive change levels up again.
    increaseCount -= every;
    return true;
}

float LevelUpSpeed(float speed, float increase, float maximum) {
    // Landing exactly on the maximum is refused too: 1.0 plus 0.5 with maximum 1.5 stays 1.0.
    return speed + increase < maximum ? speed + increase : speed;
}

}  // namespace RoadCrossing
