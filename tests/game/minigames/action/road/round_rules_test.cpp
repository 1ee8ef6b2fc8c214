#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/minigames/action/road/round_rules.h"

namespace RoadCrossing {
namespace {

TEST(RoadRulesTest, HopsLandOnTheGridWithHalvesToEven) {
    const struct {
        glm::vec3 from;
        const char* move;
        glm::vec3 to;
    } cases[] = {
        {{3, 0, 0}, "forward", {4, 0, 0}},
        {{3, 0, 0}, "BACKWARD", {2, 0, 0}},  // compared in lower case
        {{0, 0, 0}, "right", {0, 0, -1}},
        {{0, 0, 0}, "left", {0, 0, 1}},
        {{0, 0, 2.6f}, "left", {0, 0, 4}},      // ridden to 2.6: 3.6 rounds up
        {{0, 0, 2.6f}, "forward", {1, 0, 3}},   // the sideways drift is put back on the grid
        {{0, 0, 1.5f}, "left", {0, 0, 2}},      // 2.5 rounds to even
        {{0, 0, 2.5f}, "left", {0, 0, 4}},      // 3.5 rounds to even
        {{0.4f, 0.7f, 0}, "forward", {1, 0, 0}},  // the hop height, not the old y
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move);
        const auto hop = HopFor(c.move);
        ASSERT_TRUE(hop);
        EXPECT_EQ(HopTarget(c.from, hop->step, 0.0f), c.to);
    }
    EXPECT_EQ(HopFor("right")->facing, glm::vec3(0, 90, 0));
    EXPECT_EQ(HopFor("left")->facing, glm::vec3(0, -90, 0));
    EXPECT_FALSE(HopFor("up"));
}

TEST(RoadRulesTest, OnlyLongDiagonalSwipesMove) {
    const struct {
        glm::vec2 by;
        const char* move;  // null: none
    } cases[] = {
        {{-30, 30}, "left"},     {{30, -30}, "right"}, {{30, 30}, "forward"}, {{-30, -30}, "backward"},
        {{60, 0}, nullptr},      // only horizontal
        {{0, -60}, nullptr},     // only vertical
        {{10, 30}, nullptr},     // not beyond the distance on one axis
        {{30, 10.5f}, "forward"},
    };
    for (const auto& c : cases) {
        const auto move = SwipeMove({100, 100}, glm::vec2(100, 100) + c.by, 10.0f);
        if (c.move) EXPECT_EQ(move.value_or("none"), c.move);
        else EXPECT_FALSE(move) << *move;
    }
}

TEST(RoadRulesTest, WeightedListsAndTheDropSequence) {
    const std::vector<int> chances{2, 1, 1};
    const auto list = WeightedList(std::vector<int>{0, 1, 2}, [&](int i) { return chances[std::size_t(i)]; });
    EXPECT_EQ(list, (std::vector<int>{0, 0, 1, 2}));
    int at = -1;
    std::vector<int> order;
    for (int i = 0; i < 6; ++i) order.push_back(at = NextInSequence(at, 4));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(NextInSequence(3, 0), -1);
}

TEST(RoadRulesTest, LevelUpsCountRawPointsOneAtATime) {
    int count = 0;
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(CountTowardsLevelUp(count, 1, 5));
    EXPECT_TRUE(CountTowardsLevelUp(count, 1, 5));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(CountTowardsLevelUp(count, 12, 5));  // one level-up for a big change
    EXPECT_EQ(count, 7);
    EXPECT_TRUE(CountTowardsLevelUp(count, 1, 5));  // the next change of any size levels up again
    EXPECT_EQ(count, 3);
    // The default death line: speed 1, increase 1, maximum 1.5 never changes.
    EXPECT_FLOAT_EQ(LevelUpSpeed(1.0f, 1.0f, 1.5f), 1.0f);
    EXPECT_FLOAT_EQ(LevelUpSpeed(0.35f, 0.05f, 1.0f), 0.4f);
}

}  // namespace
}  // namespace RoadCrossing
