#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "engine/log/log.h"
#include "game/bubble/board/model/cell_grid.h"
#include "game/bubble/board/model/game_state.h"

namespace bubble {
namespace {

struct FakeBubble {
    BubbleType kind;
    BubbleType type() const { return kind; }
};

class CellGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        CommonDataBubble::ResetAll();
        grid.Reset(G::rows + 1, G::cols);
    }
    void TearDown() override { CommonDataBubble::ResetAll(); }

    FakeBubble* Put(int row, int col, int kind) {
        store.push_back({ToType(kind)});
        grid.Set(row, col, &store.back());
        return &store.back();
    }
    static std::vector<int> Ints(const std::vector<BubbleType>& v) {
        std::vector<int> out;
        for (BubbleType t : v) out.push_back(ToInt(t));
        return out;
    }

    std::deque<FakeBubble> store;
    BasicBubbleGrid<FakeBubble*> grid;
};

TEST_F(CellGridTest, ReadsOutsideAreEmptyAndWritesOutsideAreRefused) {
    EXPECT_EQ(grid.rows(), 251);
    Put(250, 10, 1);
    EXPECT_NE(grid.Get(Index(250, 10)), nullptr);
    EXPECT_EQ(grid.Get(Index(251, 0)), nullptr);
    EXPECT_EQ(grid.Get(Index(0, 11)), nullptr);
    EXPECT_EQ(grid.Get(Index(-1, 0)), nullptr);
    EXPECT_EQ(grid.Get(0, -1), nullptr);

    eng::LogCapture log;
    FakeBubble b{BubbleType::Color1};
    EXPECT_FALSE(grid.Set(251, 0, &b));
    EXPECT_FALSE(grid.Set(Index(0, 11), &b));
    grid.Remove(-1, 3);
    EXPECT_EQ(log.Count("outside the 251x11 grid"), 3);
    EXPECT_EQ(grid.Count(), 1);
}

TEST_F(CellGridTest, MaxRowAndCount) {
    EXPECT_EQ(grid.MaxRow(), -1);
    EXPECT_EQ(grid.Count(), 0);
    EXPECT_TRUE(grid.GetAllBubbleCanMoveTo().empty());
    EXPECT_TRUE(grid.GetAllUniqueTypes().empty());
    Put(0, 0, 1);
    Put(7, 3, 2);
    Put(7, 3, 4);  // replaces
    EXPECT_EQ(grid.MaxRow(), 7);
    EXPECT_EQ(grid.Count(), 2);
    grid.Remove(7, 3);
    EXPECT_EQ(grid.MaxRow(), 0);
    grid.Reset(12, 11);
    EXPECT_EQ(grid.Count(), 0);
    EXPECT_EQ(grid.rows(), 12);
}

TEST_F(CellGridTest, UniqueTypesWindowByLevel) {
    // Colours from row 10 (the lowest) upward; specials are not colours.
    Put(10, 0, 3);
    Put(10, 1, 34);
    Put(9, 5, 3);
    Put(8, 2, 5);
    Put(7, 0, 2);  // 3 rows up from 10
    Put(6, 0, 6);  // 4 rows up
    Put(3, 0, 7);  // 7 rows up
    Put(2, 0, 8);  // 8 rows up
    CommonDataBubble::level_number = 5;
    EXPECT_EQ(Ints(grid.GetAllUniqueTypes()), (std::vector<int>{3, 5, 2}));
    CommonDataBubble::level_number = 6;
    EXPECT_EQ(Ints(grid.GetAllUniqueTypes()), (std::vector<int>{3, 5, 2, 6, 7}));
}

TEST_F(CellGridTest, UniqueTypesSecondPassAndShallowBoards) {
    // Nothing plain near the bottom: the wider second window is used.
    Put(10, 0, 50);
    Put(9, 0, 37);
    Put(6, 0, 4);  // 4 rows up: outside the first window of levels 1-5, inside the second
    Put(3, 0, 1);  // 7 rows up: outside both windows of level 5
    CommonDataBubble::level_number = 2;
    EXPECT_EQ(Ints(grid.GetAllUniqueTypes()), (std::vector<int>{4}));
    // With MaxRow 5 the windows start at row 0.
    grid.Reset(251, 11);
    Put(5, 0, 30);
    Put(0, 4, 2);
    EXPECT_EQ(Ints(grid.GetAllUniqueTypes()), (std::vector<int>{2}));
}

TEST_F(CellGridTest, RoundBoardsScanEveryRow) {
    G::rows = 11;
    grid.Reset(G::rows + 1, G::cols);
    CommonDataBubble::current_game_type = BubbleGameType::RotatingMonster;
    Put(8, 5, 1);
    Put(4, 5, 53);
    Put(0, 3, 2);
    EXPECT_EQ(Ints(grid.GetAllUniqueTypes()), (std::vector<int>{1, 2}));
    EXPECT_EQ(grid.GetAllBubbleCanMoveTo().size(), 2u);
}

TEST_F(CellGridTest, CloudAndBombTargetsAreTheLowestPlainColours) {
    FakeBubble* low = Put(12, 4, 2);
    Put(12, 5, 38);
    FakeBubble* seventh = Put(5, 0, 1);  // 7 rows up: the last row of the cloud window
    FakeBubble* eighth = Put(4, 0, 1);   // 8 rows up: only the bomb window
    Put(3, 0, 1);
    std::vector<FakeBubble*> clouds = grid.GetAllBubbleCanMoveTo();
    EXPECT_EQ(clouds, (std::vector<FakeBubble*>{low, seventh}));
    std::vector<FakeBubble*> bombs = grid.GetAllBubbleCanGiveBomb();
    EXPECT_EQ(bombs, (std::vector<FakeBubble*>{low, seventh, eighth}));
}

TEST_F(CellGridTest, ShakeRowsColumnsAndPushes) {
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 11; ++col) Put(row, col, 1);
    Put(4, 4, 92);  // a laser cell stays still

    EXPECT_TRUE(grid.ShakePlan({0, 5}, false).empty());
    std::vector<ShakeStep> two = grid.ShakePlan({2, 5}, false);
    for (const ShakeStep& s : two) EXPECT_TRUE(s.cell.row == 2 || s.cell.row == 1);
    EXPECT_EQ(two.size(), 10u);

    std::vector<ShakeStep> plan = grid.ShakePlan({5, 5}, false);
    ASSERT_EQ(plan.size(), 19u);  // rows 5, 4 (minus the laser), 3, 2; columns 3..7
    // Row 5, first bubble: column 3, pushed left by 7, up by 7, 0.35 s.
    EXPECT_EQ(plan[0].cell, Index(5, 3));
    EXPECT_FLOAT_EQ(plan[0].push, -7);
    EXPECT_FLOAT_EQ(plan[0].up, 7);
    EXPECT_FLOAT_EQ(plan[0].duration, 0.35f);
    EXPECT_EQ(plan[3].cell, Index(5, 6));
    EXPECT_FLOAT_EQ(plan[3].push, 7);  // right of the docking column
    EXPECT_FLOAT_EQ(plan[4].up, 3);
    EXPECT_FLOAT_EQ(plan[4].duration, 0.15f);
    // Row 4 skips the laser at column 4.
    EXPECT_EQ(plan[5].cell, Index(4, 3));
    EXPECT_EQ(plan[6].cell, Index(4, 5));
    EXPECT_FLOAT_EQ(plan[5].push, -6);
    EXPECT_EQ(plan.back().cell.row, 2);
    EXPECT_FLOAT_EQ(plan.back().push, 4);
}

TEST_F(CellGridTest, RoundBoardShakePushesHarderAndNeverDipsTheCore) {
    Put(3, 4, 50);
    Put(3, 5, 1);
    std::vector<ShakeStep> plan = grid.ShakePlan({3, 5}, true);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_FLOAT_EQ(plan[0].up, 13);
    EXPECT_FALSE(plan[0].mayDip);
    EXPECT_FLOAT_EQ(plan[1].up, 11);
    EXPECT_TRUE(plan[1].mayDip);
}

}  // namespace
}  // namespace bubble
