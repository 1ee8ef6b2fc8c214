// The moving boards' level file and lattice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/moving/levels_move.h"
#include "game/bubble/moving/moving_board.h"

namespace bubble {
namespace {

TEST(LevelsMoveText, BlankRunsFoldByTheFileRule) {
    struct Case {
        const char* line;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"1 2  3", {"1", "2", "3"}},
        {"   4 5", {"4", "5"}},
        {"7         8", {"7", "8"}},  // nine blanks: seven fold to one, then three to one
        {"1        2", {"1", "2"}},   // eight
        {"", {""}},
        {"- - 15", {"-", "-", "15"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitMoveLine(c.line), c.cells) << "\"" << c.line << "\"";
}

TEST(LevelsMoveText, LinesAndBreaks) {
    auto rows = [](const std::string& text) {
        auto parsed = ParseMoveLevel(text, 12, 11, "t");
        return parsed ? parsed->lines : -1;
    };
    EXPECT_EQ(rows("1\r\n2\r\n"), 2);  // no empty row after the last break
    EXPECT_EQ(rows("1\n2"), 2);        // a last line without a break counts
    EXPECT_EQ(rows("1\n\n2\n"), 3);    // an empty line is a row
    auto parsed = ParseMoveLevel("105 5\n", 12, 11, "t");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->level.data(0, 0), "105");
    EXPECT_EQ(parsed->level.data(0, 1), "5");
    EXPECT_EQ(parsed->level.data(1, 0), "-");
}

TEST(LevelsMoveText, AFileOutsideTheFormatIsRefusedWithItsLine) {
    const struct {
        std::string text;
        std::string where;
    } cases[] = {
        {"1 2\n1 x 3\n", "add.txt:2:"},
        {"1 2 3 4 5 6 7 8 9 10 11 12\n", "add.txt:1:"},
        {"1\n1 2 3 4 5 6 7 8 9 10 11\n", "add.txt:2:"},  // column 10 of an odd row
        {std::string(13, '\n'), "add.txt:13:"},          // more lines than the block's rows
    };
    for (const auto& c : cases) {
        eng::LogCapture log;
        EXPECT_FALSE(ParseMoveLevel(c.text, 12, 11, "add.txt")) << c.text;
        EXPECT_TRUE(log.Contains(c.where)) << c.text;
    }
}

TEST(MovingLattice, SquaresSitWhereTheBoardsExpectThem) {
    auto near = [](glm::vec3 p, float x, float y) { return std::abs(p.x - x) < 1e-3f && std::abs(p.y - y) < 1e-3f; };
    EXPECT_TRUE(near(MovingBoard::LatticeLocal({4, 5}, false), 0.0f, -2.813f));
    EXPECT_TRUE(near(MovingBoard::LatticeLocal({5, 5}, false), 21.0f, -39.187f));
    EXPECT_TRUE(near(MovingBoard::LatticeLocal({0, 0}, false), -210.0f, 142.679f));
    EXPECT_TRUE(near(MovingBoard::LatticeLocal({0, 5}, true), 0.0f, 0.0f));
    EXPECT_NEAR(MovingBoard::LatticeLocal({99, 0}, true).y, -3600.934f, 0.01f);
    G::moverows = 12;
    EXPECT_FALSE(MovingBoard::OnLattice({1, 10}));
    EXPECT_TRUE(MovingBoard::OnLattice({0, 10}));
    EXPECT_FALSE(MovingBoard::OnLattice({12, 0}));
}

}  // namespace
}  // namespace bubble
