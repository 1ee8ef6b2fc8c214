/*
 * Runs ParseMissionLevels on short texts written in the tests, then on the four mission resources.
 * Results are read from the returned MissionLevels, and complaints from an eng::LogCapture created
 * before the parse starts. PairSolver then takes the parsed board size and a level to tell whether
 * its pairs can be joined.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "engine/res/resources.h"
#include "game/minigames/puzzle/drawline/level.h"
#include "game/minigames/puzzle/drawline/mission.h"
#include "tests/game/minigames/puzzle/drawline/pair_solver.h"

namespace GameDrawLine {
namespace {

std::vector<std::pair<int, int>> Pairs(const Level& level) {
    std::vector<std::pair<int, int>> out;
    for (const auto& p : level.dotsPairs) out.emplace_back(p.firstDot.index, p.secondDot.index);
    return out;
}

TEST(DrawLineLevelFile, ReadsSizeColourAndLevels) {
    // Cells are numbered from 0 across the whole board, so 29 is the last cell of a 5 by 6 board
    // (5 x 6 - 1).
    const MissionLevels m = ParseMissionLevels(
        "# a mission\nsize 5 6\ncolor 0.5 0.25 1\n\nlevel 0-29 5-24   # two pairs\nlevel 1-2\n", "m.txt");
    EXPECT_EQ(m.rows, 5);
    EXPECT_EQ(m.cols, 6);
    ASSERT_TRUE(m.color.has_value());
    EXPECT_FLOAT_EQ(m.color->g, 0.25f);
    ASSERT_EQ(m.levels.size(), 2u);
    EXPECT_EQ(Pairs(m.levels[0]), (std::vector<std::pair<int, int>>{{0, 29}, {5, 24}}));
    EXPECT_TRUE(m.levels[0].showPairsNumber);
}

// Each bad line is logged with the file and line and left out; the good
// levels around it still load.
TEST(DrawLineLevelFile, RefusesBadLevelsWithTheirLine) {
    struct Case {
        const char* line;
        const char* logged;
    };
    const Case cases[] = {
        {"level 0-25", "dot 25 is outside the 5x5 board"},
        {"level -1-3", "dot -1 is outside"},
        {"level 0-3 3-7", "two dots on cell 3"},
        {"level 4-4", "two dots on cell 4"},
        {"level 0-x", "is not A-B"},
        {"level 07", "is not A-B"},
        {"level", "no pairs"},
        {"size 3 4", "size given twice or after a level"},
        {"color 2 0 0", "color values are 0..1"},
        {"colour 1 0 0", "unknown statement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        eng::LogCapture log;
        const MissionLevels m =
            ParseMissionLevels(std::string("size 5 5\nlevel 0-1\n") + c.line + "\nlevel 2-3\n", "drawline/bad");
        EXPECT_TRUE(log.Contains(std::string("drawline/bad:3: ")));
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(m.levels.size(), 2u);
        // A refused second size must leave the first one in force, so this stays 5 after "size 3
        // 4".
        EXPECT_EQ(m.rows, 5);
    }
    for (const char* size : {"size 13 5", "size 0 4", "size 5"}) {
        SCOPED_TRACE(size);
        eng::LogCapture log;
        const MissionLevels m = ParseMissionLevels(std::string(size) + "\nlevel 0-1\n", "f");
        EXPECT_TRUE(log.Contains("f:1: "));
        EXPECT_TRUE(log.Contains("f:2: level refused"));
        EXPECT_TRUE(m.levels.empty());
    }
}

// Every shipped level can be solved, and has at least one pair a level.
TEST(DrawLineLevelFile, EveryShippedLevelIsSolvable) {
    for (int n = 1; n <= 4; ++n) {
        const std::string path = "drawline/mission" + std::to_string(n);
        SCOPED_TRACE(path);
        const auto text = eng::Resources::LoadText(path, GameDrawLine::LevelsManager::kMaxLevelsFileBytes);
        ASSERT_TRUE(text.has_value());
        eng::LogCapture log;
        const MissionLevels m = ParseMissionLevels(*text, path);
        EXPECT_TRUE(log.Lines(eng::LogLevel::Warning).empty());
        ASSERT_GE(m.levels.size(), 5u);
        for (std::size_t i = 0; i < m.levels.size(); ++i) {
            SCOPED_TRACE("level " + std::to_string(i + 1));
            ASSERT_FALSE(m.levels[i].dotsPairs.empty());
            // Solve also returns nothing when its search budget runs out, so a failure here means
            // unsolvable or too costly to search.
            EXPECT_TRUE(testing::PairSolver(m.rows, m.cols, m.levels[i]).Solve().has_value());
        }
    }
}

TEST(DrawLineLevelFile, SolverSeesAnUnsolvableLevel) {
    // The corner dot of pair 1 is walled in by pair 2's dots.
    const MissionLevels m = ParseMissionLevels("size 3 3\nlevel 0-8 1-3\n", "walled");
    ASSERT_EQ(m.levels.size(), 1u);
    // On this board cell 0 touches only cells 1 and 3, both dots of the other pair, so the first
    // reachability check fails before a path is extended.
    EXPECT_FALSE(testing::PairSolver(3, 3, m.levels[0]).Solve().has_value());
}

}  // namespace
}  // namespace GameDrawLine
