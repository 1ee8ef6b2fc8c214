/*
 * Pins the bubble board's hex arithmetic to worked numbers: cell to position, position to cell,
 * the six neighbours, and the choice of a free cell beside a struck one. The forward conversion is
 * checked against literal coordinates, and later tests use it to build their inputs, so a change
 * there shows up in several tests at once. The cell tests share one constant board rectangle. The
 * last group stands in for a live board with two callbacks, one giving marker positions and one
 * telling which cells are empty.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/model/hex_geometry.h"

namespace bubble {
namespace {

// The board rectangle of the examples: left -231, bottom -400, height 800.
const LBRect kRect(-231.0f, -400.0f, 462.0f, 800.0f);

TEST(LBRectTest, TopMovesOnlyTheTopEdge) {
    LBRect r(-231, -400, 462, 800);
    EXPECT_FLOAT_EQ(r.right(), 231);
    EXPECT_FLOAT_EQ(r.top(), 400);
    // Height follows from the edges: with the bottom at -400, a top of 100 leaves 100 - (-400) =
    // 500.
    r.SetTop(100);
    EXPECT_FLOAT_EQ(r.bottom(), -400);
    EXPECT_FLOAT_EQ(r.top(), 100);
    EXPECT_FLOAT_EQ(r.height(), 500);
}

TEST(MiscIndexToPosition, RowsZeroToThreeAndOddRowEdges) {
    struct Case {
        Index cell;
        float x, y;
    };
    // Columns are 42 apart, rows 36.373, and odd rows sit half a column to the right. So {1, 0}
    // lies at x = -210 + 21 = -189 and y = 379 - 36.373 = 342.627.
    const Case cases[] = {
        {{0, 0}, -210.0f, 379.0f},    {{0, 10}, 210.0f, 379.0f},    {{1, 0}, -189.0f, 342.627f},
        {{1, 9}, 189.0f, 342.627f},   {{2, 10}, 210.0f, 306.254f},  {{2, 5}, 0.0f, 306.254f},
        {{3, 0}, -189.0f, 269.881f},  {{3, 9}, 189.0f, 269.881f},
    };
    for (const Case& c : cases) {
        glm::vec3 p = Misc::IndexToPosition(kRect, c.cell, -1.0f);
        EXPECT_NEAR(p.x, c.x, 0.01f) << c.cell.row << "," << c.cell.col;
        EXPECT_NEAR(p.y, c.y, 0.01f) << c.cell.row << "," << c.cell.col;
        EXPECT_FLOAT_EQ(p.z, -1.0f);
    }
}

TEST(MiscPositionToIndex, EveryCellCentreRoundTrips) {
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < (row % 2 ? 10 : 11); ++col) {
            Index back = Misc::PositionToIndex(kRect, Misc::IndexToPosition(kRect, {row, col}, 0));
            EXPECT_EQ(back, Index(row, col)) << row << "," << col;
        }
}

TEST(MiscPositionToIndex, EdgesAndOutside) {
    // Using the rows' own centre heights keeps the row fixed, so x alone decides the result.
    const float y1 = Misc::IndexToPosition(kRect, {1, 0}, 0).y;
    const float y0 = Misc::IndexToPosition(kRect, {0, 0}, 0).y;
    // Odd row: the left edge gives column 0, the right edge 9 and never 10.
    EXPECT_EQ(Misc::PositionToIndex(kRect, {kRect.left(), y1, 0}), Index(1, 0));
    EXPECT_EQ(Misc::PositionToIndex(kRect, {kRect.right(), y1, 0}), Index(1, 9));
    EXPECT_EQ(Misc::PositionToIndex(kRect, {kRect.right() + 100, y1, 0}), Index(1, 9));
    // Even row: nothing clamps the right side.
    EXPECT_EQ(Misc::PositionToIndex(kRect, {kRect.right() + 1, y0, 0}), Index(0, 11));
    // The left side does clamp on an even row: a point 50 outside the edge still gives column 0,
    // not a negative one.
    EXPECT_EQ(Misc::PositionToIndex(kRect, {kRect.left() - 50, y0, 0}), Index(0, 0));
    // Half a row spacing is the boundary between rows; above the top is negative.
    const float half = Misc::kHalfSqrt3 * G::radius;
    // Stepping 0.01 to either side avoids testing the boundary itself, where float rounding would
    // decide.
    EXPECT_EQ(Misc::PositionToIndex(kRect, {0, y0 - half + 0.01f, 0}).row, 0);
    EXPECT_EQ(Misc::PositionToIndex(kRect, {0, y0 - half - 0.01f, 0}).row, 1);
    // This point is 430 - 379 = 51 above the centre of row 0, about 1.4 row spacings, which rounds
    // to row -1.
    EXPECT_EQ(Misc::PositionToIndex(kRect, {0, kRect.top() + 30, 0}).row, -1);
}

TEST(MiscGetNeighbours, EvenAndOddCells) {
    using N = std::array<Index, 6>;
    // The order is upper two, left, right, lower two. Even rows use columns c - 1 and c above and
    // below, odd rows c and c + 1. Cells off the board are listed too, so callers must filter
    // them.
    EXPECT_EQ(Misc::GetNeighbours({0, 0}), (N{Index(-1, -1), Index(-1, 0), Index(0, -1), Index(0, 1), Index(1, -1), Index(1, 0)}));
    EXPECT_EQ(Misc::GetNeighbours({1, 0}), (N{Index(0, 0), Index(0, 1), Index(1, -1), Index(1, 1), Index(2, 0), Index(2, 1)}));
    EXPECT_EQ(Misc::GetNeighbours({4, 5}), (N{Index(3, 4), Index(3, 5), Index(4, 4), Index(4, 6), Index(5, 4), Index(5, 5)}));
    EXPECT_EQ(Misc::GetNeighbours({3, 9}), (N{Index(2, 9), Index(2, 10), Index(3, 8), Index(3, 10), Index(4, 9), Index(4, 10)}));
}

TEST(MiscGetNeighbours, NeighbourCentresAreOneDiameterApart) {
    // One cell of each parity, because the diagonal neighbours' columns differ between them.
    for (Index cell : {Index(2, 4), Index(3, 4)}) {
        glm::vec3 c = Misc::IndexToPosition(kRect, cell, 0);
        for (Index n : Misc::GetNeighbours(cell))
            EXPECT_NEAR(glm::length(Misc::IndexToPosition(kRect, n, 0) - c), 2 * G::radius, 0.01f);
    }
}

class NearestFreeCell : public ::testing::Test {
protected:
    // Markers at the flat-board positions; occupied cells listed in `taken`.
    Misc::MarkerPosition marker = [](Index i) -> std::optional<glm::vec3> {
        if (i.row < 0 || i.col < 0 || i.col > (i.row % 2 ? 9 : 10)) return std::nullopt;
        return Misc::IndexToPosition(kRect, i, 0);
    };
    std::set<std::pair<int, int>> taken;
    // Reads `taken` at call time, so a test can add cells between two searches.
    Misc::CellIsEmpty empty = [this](Index i) { return !taken.count({i.row, i.col}); };
};

TEST_F(NearestFreeCell, PicksTheFreeNeighbourClosestToTheShot) {
    const Index struck(4, 5);
    glm::vec3 right = Misc::IndexToPosition(kRect, {4, 6}, 0);
    EXPECT_EQ(Misc::NearestFreeCellBeside(struck, right + glm::vec3(1, 0, 0), 10, marker, empty), Index(4, 6));
    // With the right-hand cell gone, the next shot is aimed at a lower neighbour, which the limit
    // of 10 allows.
    taken.insert({4, 6});
    glm::vec3 lowerRight = Misc::IndexToPosition(kRect, {5, 5}, 0);
    EXPECT_EQ(Misc::NearestFreeCellBeside(struck, lowerRight, 10, marker, empty), Index(5, 5));
}

TEST_F(NearestFreeCell, LowerCandidatesOnlyAboveTheLimit) {
    // The shot sits exactly on {5, 4}, so that cell would win if row 5 were allowed.
    glm::vec3 below = Misc::IndexToPosition(kRect, {5, 4}, 0);
    // With the limit at the struck row, the lower cells are not tried.
    Index got = Misc::NearestFreeCellBeside({4, 5}, below, 4, marker, empty);
    EXPECT_NE(got.row, 5);
}

TEST_F(NearestFreeCell, AllNeighboursTakenAnswersOrigin) {
    for (Index n : Misc::GetNeighbours({4, 5})) taken.insert({n.row, n.col});
    EXPECT_EQ(Misc::NearestFreeCellBeside({4, 5}, {0, 0, 0}, 10, marker, empty), Index(0, 0));
}

}  // namespace
}  // namespace bubble
