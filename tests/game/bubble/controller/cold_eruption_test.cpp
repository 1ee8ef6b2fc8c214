/*
 * Checks which cells a cold eruption of kinds 41 to 45 reaches and where its puffs fly.
 * ColdEruptionReachOf turns a cell, a kind and a position into lines of three cells, nearest
 * first, and flights with a name and an end point. The lines are compared as whole vectors, so
 * their order counts as well as their cells.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bubble/board/controller/cold_eruption.h"

namespace bubble {
namespace {

using Line = std::vector<Index>;

// Both boards walk these lines: a wrong cell here freezes the wrong bubble on each.
TEST(ColdEruptionReachTest, EachKindReachesItsLinesAndSendsItsPuffs) {
    const glm::vec3 at{100, 50, 0};
    struct Case {
        int kind;
        Index at;
        std::vector<Line> lines;
        std::vector<std::string> puffs;
    } cases[] = {
        {41, {4, 5}, {{{4, 4}, {4, 3}, {4, 2}}}, {"PlaySpecial/right"}},
        {42, {4, 5}, {{{4, 6}, {4, 7}, {4, 8}}}, {"PlaySpecial/left"}},
        {43, {4, 5}, {{{4, 6}, {4, 7}, {4, 8}}, {{4, 4}, {4, 3}, {4, 2}}}, {"PlaySpecial/right", "PlaySpecial/left"}},
        {44, {5, 5}, {{{4, 5}, {3, 4}, {2, 4}}}, {"PlaySpecial/rightToLeft"}},
        {44, {4, 5}, {{{3, 4}, {2, 4}, {1, 3}}}, {"PlaySpecial/rightToLeft"}},
        {45, {5, 5}, {{{4, 6}, {3, 6}, {2, 7}}}, {"PlaySpecial/leftToRight"}},
        {45, {4, 5}, {{{3, 5}, {2, 6}, {1, 6}}}, {"PlaySpecial/leftToRight"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " row " + std::to_string(c.at.row));
        const ColdEruptionReach reach = ColdEruptionReachOf(c.at, c.kind, at);
        // A diagonal step up depends on the row: kind 44 goes from (5,5) to (4,5), keeping the
        // column, but from (4,5) to (3,4), one less. For kind 43 the right-hand cells come first,
        // while the first puff is the one kind 41 sends to the left, so lines and flights do not
        // pair up by index.
        EXPECT_EQ(reach.lines, c.lines);
        ASSERT_EQ(reach.flights.size(), c.puffs.size());
        for (size_t i = 0; i < c.puffs.size(); ++i) EXPECT_EQ(reach.flights[i].name, c.puffs[i]);
    }
}

TEST(ColdEruptionReachTest, PuffsFlySidewaysOrUpAndOtherKindsReachNothing) {
    const glm::vec3 at{100, 50, 0};
    // Sideways puffs travel 120 units (100 - 120 = -20); rising ones go 80 across and 160 up.
    EXPECT_EQ(ColdEruptionReachOf({4, 5}, 41, at).flights[0].to, glm::vec3(-20, 50, 0));
    EXPECT_EQ(ColdEruptionReachOf({4, 5}, 42, at).flights[0].to, glm::vec3(220, 50, 0));
    EXPECT_EQ(ColdEruptionReachOf({4, 5}, 44, at).flights[0].to, glm::vec3(20, 210, 0));
    EXPECT_EQ(ColdEruptionReachOf({4, 5}, 45, at).flights[0].to, glm::vec3(180, 210, 0));
    for (int kind : {0, 40, 46, 38}) {
        const ColdEruptionReach reach = ColdEruptionReachOf({4, 5}, kind, at);
        EXPECT_TRUE(reach.lines.empty());
        EXPECT_TRUE(reach.flights.empty());
    }
}

}  // namespace
}  // namespace bubble
