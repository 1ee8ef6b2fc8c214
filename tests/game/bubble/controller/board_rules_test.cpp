/*
 * Checks the board's rules without a scene: how a shot flies and docks, which bubbles burst or
 * come loose, what special shots reach, and when a level is won or lost. The board tests fill a
 * grid from strings and derive the board rectangle from it, so the grid has to be filled before
 * the rectangle is taken. The level tests need no grid: they feed snapshots of counts to
 * WinLoseRules, frame by frame, until a verdict comes.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/bubble/board/controller/board_search.h"
#include "game/bubble/board/controller/level_rules.h"
#include "game/bubble/board/controller/shot_reach.h"
#include "game/bubble/board/controller/shot_rules.h"
#include "game/bubble/board/model/game_state.h"

namespace bubble {
namespace {

struct FakeBubble {
    BubbleType kind;
    BubbleType type() const { return kind; }
};

// A flat board as it looks on screen: one string per row, a digit per cell
// (the colour), '.' empty, letters for kinds above 9 (a = 10, b = 11, ...).
class BoardRulesTest : public ::testing::Test {
protected:
    // The game type and the other CommonDataBubble values are shared by the whole test program, so
    // a reset before and after keeps one test from affecting the next.
    void SetUp() override {
        CommonDataBubble::ResetAll();
        CommonDataBubble::current_game_type = BubbleGameType::TopRow;
        grid.Reset(G::rows + 1, G::cols);
    }
    void TearDown() override { CommonDataBubble::ResetAll(); }

    void Board(const std::vector<std::string>& rows) {
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const char ch = rows[r][c];
                if (ch == '.') continue;
                Put(static_cast<int>(r), static_cast<int>(c), ch >= 'a' ? ch - 'a' + 10 : ch - '0');
            }
    }
    void Put(int row, int col, int kind) {
        // The grid keeps plain pointers to the bubbles. A deque leaves its elements in place on
        // push_back, where a vector could move them. Clearing the store leaves those pointers
        // dangling, so a test that refills the board has to reset the grid too.
        store.push_back({ToType(kind)});
        grid.Set(row, col, &store.back());
    }
    // The board rectangle of a level build at rest: lowest row resting at y = r.
    LBRect Rect() const {
        const float R = G::radius, w = 2 * R * G::cols, h = 2 * R + Misc::kSqrt3 * R * (G::rows - 1);
        LBRect rect(-w / 2, -h / 2, w, h);
        rect.SetTop(SettleTop(std::max(grid.MaxRow(), 0), 8));
        return rect;
    }
    // Flies a shot from the launch point at the angle until it docks or is lost.
    FlightStep Fly(float angle, BubbleType shot = BubbleType::Color1, int* wallHits = nullptr) {
        ShotRules<FakeBubble*> rules(grid, Rect(), CommonDataBubble::current_game_type, 0.82f);
        rules.shotType = shot;
        float x = 0, y = -300, dx = std::cos(glm::radians(angle)), dy = std::sin(glm::radians(angle));
        // Each pass feeds the last step's position and direction back in, so a bounce carries
        // over. The cap of 400 turns an endless flight into a failure instead of a hang.
        for (int i = 0; i < 400; ++i) {
            FlightStep s = rules.Step(G::bubbleSpeed, x, y, dx, dy);
            if (s.wallBounce && wallHits) ++*wallHits;
            if (s.info.final || s.loss != ShotLoss::None) return s;
            x = s.info.x;
            y = s.info.y;
            dx = s.info.dx;
            dy = s.info.dy;
        }
        ADD_FAILURE() << "the shot never ended";
        return {};
    }

    std::deque<FakeBubble> store;
    BasicBubbleGrid<FakeBubble*> grid;
    BoardSearch search{G::rows, G::cols};
};

TEST_F(BoardRulesTest, DockingPositionsOnSmallBoards) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        float angle;
        int walls;  // side-wall bounces on the way
        Index cell;
    };
    // Column 5 of row 0 is centred at x = 0 and odd rows sit half a bubble to the right, so a shot
    // straight up under a full row ends midway between (1,4) and (1,5), and the tie goes to (1,4).
    // The 30 degree shot climbs about 121 units to the first wall and 242 more to the second, so
    // it turns there near y = 64.
    const std::vector<Case> cases = {
        {"straight up under a full row", {"22222222222"}, 90, 0, Index(1, 4)},
        {"straight up an empty board docks at the ceiling", {"2.........."}, 90, 0, Index(0, 5)},
        {"steep left meets the wall once", {"22222222222", "2222222222", "22222222222"}, 120, 1, Index(3, 1)},
        {"flat right bounces off both walls", {"22222222222"}, 30, 2, Index(1, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.clear();
        grid.Reset(G::rows + 1, G::cols);
        Board(c.rows);
        int walls = 0;
        FlightStep s = Fly(c.angle, BubbleType::Color1, &walls);
        ASSERT_TRUE(s.info.final);
        EXPECT_EQ(walls, c.walls);
        const Index at = Misc::PositionToIndex(Rect(), {s.info.x, s.info.y, 0});
        EXPECT_EQ(at, c.cell) << at.row << "," << at.col;
        EXPECT_FALSE(grid.Occupied(at));
    }
}

TEST_F(BoardRulesTest, ContactDistanceIs34Point44Units) {
    Board({"1"});
    // 0.82 scales the contact distance: two radii of 21 make 42, and 42 * 0.82 = 34.44, so 34.4
    // touches and 34.5 does not.
    ShotRules<FakeBubble*> rules(grid, Rect(), BubbleGameType::TopRow, 0.82f);
    const glm::vec2 centre(Misc::IndexToPosition(Rect(), Index(0, 0), 0));
    EXPECT_TRUE(rules.Colliding(centre + glm::vec2(0, -34.4f), false, nullptr, nullptr));
    EXPECT_FALSE(rules.Colliding(centre + glm::vec2(0, -34.5f), false, nullptr, nullptr));
}

TEST_F(BoardRulesTest, ChainsJoinTheColourAndItsNetChainKindOnly) {
    // Shot 3 at (1,1) with two 3s and an 83 touching; the covered 23 stays out.
    Board({"33.", ".3", "."});
    Put(2, 1, 83);
    Put(1, 0, 23);
    // The result includes the shot's own cell and spreads from bubble to bubble: (0,1) and the 83
    // at (2,1) touch (1,1), and (0,0) joins through (0,1), which makes four.
    EXPECT_EQ(search.GetChain(grid, Index(1, 1), BubbleType::Color3).size(), 4u);
    // Two of a colour are no chain to burst.
    store.clear();
    grid.Reset(G::rows + 1, G::cols);
    Board({"44", ""});
    // The pair is returned as it is. The search applies no minimum, so its caller has to judge the
    // size.
    EXPECT_EQ(search.GetChain(grid, Index(0, 1), BubbleType::Color4).size(), 2u);
}

TEST_F(BoardRulesTest, CutOffBubblesAreTheOnesNotLinkedToTheTop) {
    // The right-hand group hangs from (0, 10) only; removing it cuts the group loose.
    Board({"1.........2", "1........3", "4.......5.5"});
    grid.Remove(0, 10);
    // The cells are compared in order, by row and then by column. (2,8) touches neither (1,9) nor
    // (2,10), so it is loose even while (0,10) is there.
    EXPECT_EQ(search.GetUnlinked(grid), (std::vector<Index>{Index(1, 9), Index(2, 8), Index(2, 10)}));
    // LowestLinkedRow takes no grid: it reports on the search that GetUnlinked has just run, so
    // the order of the two calls matters.
    EXPECT_EQ(search.LowestLinkedRow(), 2);  // the left column still reaches row 2
}

TEST_F(BoardRulesTest, RoundBoardCentreAloneIsCutOff) {
    Put(4, 5, 53);
    // The anchor here is the centre cell (4,5), not the top row. It holds its neighbours, but once
    // nothing else hangs on it, it is returned as loose itself.
    EXPECT_EQ(search.GetUnlinkedRotate(grid), std::vector<Index>{Index(4, 5)});
    Put(4, 6, 1);
    EXPECT_TRUE(search.GetUnlinkedRotate(grid).empty());
}

TEST_F(BoardRulesTest, LostShotsAndEscapeHeight) {
    // An empty flat board has escape height 0: a shot that starts there is lost.
    ShotRules<FakeBubble*> rules(grid, Rect(), BubbleGameType::TopRow, 0.82f);
    EXPECT_EQ(rules.Step(22, 0, 5, 0, 1).loss, ShotLoss::Escape);
    EXPECT_EQ(rules.Step(22, 0, -290, 0, -1).loss, ShotLoss::Floor);
}

TEST_F(BoardRulesTest, AimAngleClampsAndPicksTheThrow) {
    EXPECT_FLOAT_EQ(AimAngle({-100, 0}, {0, 0}, 90), 165.0f);
    EXPECT_FLOAT_EQ(AimAngle({0, -10}, {0, 0}, 77), 77.0f);  // below the launcher: unchanged
    EXPECT_EQ(SideForAngle(65), ShootSide::Right);
    EXPECT_EQ(SideForAngle(65.5f), ShootSide::Middle);
    EXPECT_EQ(SideForAngle(115), ShootSide::Left);
    EXPECT_EQ(SideForAngle(10), ShootSide::None);
}

TEST_F(BoardRulesTest, AimTraceEndsSevenStepsAfterItsFirstWall) {
    // An empty board and a flat line: it ends at the 8th step counted from the wall.
    ShotRules<FakeBubble*> rules(grid, Rect(), BubbleGameType::TopRow, 0.82f);
    auto t = rules.TraceLine({0, -300}, 165.0f, 0.0f);
    EXPECT_FALSE(t.isRight);
    EXPECT_LE(t.points.size(), 20u);
    const float wall = Rect().left() + G::radius;
    // The shot's centre has 210 units to go and each step covers 22 * cos(15) = 21.25 of them, so
    // the 10th step meets the wall (210 / 21.25 = 9.9). The trace then has 10 - 1 + 7 = 16 steps.
    const int toWall = static_cast<int>(std::ceil((0 - wall) / (22 * std::cos(glm::radians(15.0f)))));
    EXPECT_EQ(t.steps, toWall - 1 + 7);
}

TEST_F(BoardRulesTest, SpecialShotReaches) {
    Board({"11111111111", "2222222222", "33333333333"});
    ShotReach<FakeBubble*> reach(grid, Rect());
    EXPECT_EQ(reach.Gethorizontal(Index(1, 3)).size(), 10u);
    EXPECT_EQ(reach.GetRange(Index(1, 3)).size(), 6u);
    // (1,4) and (1,5) lie half a bubble to either side of column 5, so a path straight up from
    // (2,5) takes both before it comes to (0,5).
    EXPECT_EQ(reach.GetClearobstacles(Index(2, 5)),
              (std::vector<Index>{Index(2, 5), Index(1, 5), Index(1, 4), Index(0, 5)}));
    // Within two radii of reach: five cells of its row and four of each row beside it.
    EXPECT_EQ(reach.GetDoubleRange(Index(1, 4)).size(), 13u);
}

TEST(LevelRules, WinAndLoseByGameType) {
    struct Case {
        const char* name;
        LevelSnapshot s;
        Verdict expected;
    };
    // A level with no balls left and its goal unmet. Each case changes only what it needs, so one
    // that leaves this as it is shows what running out of balls does for its type.
    LevelSnapshot base;
    base.boardCount = 5;
    base.target = 3;
    base.reached = 0;
    base.balls = 0;
    auto with = [&](int type, auto edit) {
        LevelSnapshot s = base;
        s.gameType = type;
        edit(s);
        return s;
    };
    const std::vector<Case> cases = {
        {"timed: empty board wins", with(1, [](auto& s) { s.boardCount = 0; s.target = 60; }), Verdict::Won},
        {"top row: goal wins", with(2, [](auto& s) { s.reached = 3; }), Verdict::Won},
        {"top row: empty board wins", with(2, [](auto& s) { s.boardCount = 0; }), Verdict::Won},
        {"top row: out of balls loses", with(2, [](auto&) {}), Verdict::Lost},
        {"top row: a waiting shot keeps it going", with(2, [](auto& s) { s.hasShot = true; }), Verdict::None},
        {"top row: a reward ball due keeps it going", with(2, [](auto& s) { s.rewardDue = 1; }), Verdict::None},
        {"rescue: goal wins", with(3, [](auto& s) { s.reached = 5; }), Verdict::Won},
        {"round monster: one bubble left wins", with(4, [](auto& s) { s.boardCount = 1; }), Verdict::Won},
        {"monster drop: empty board alone does not win", with(5, [](auto& s) { s.boardCount = 0; s.balls = 4; }), Verdict::Lost},
        {"monster drop 52: goal wins", with(52, [](auto& s) { s.reached = 3; }), Verdict::Won},
        {"pressure: empty board wins", with(6, [](auto& s) { s.boardCount = 0; }), Verdict::Won},
        {"pressure: never out of balls", with(6, [](auto&) {}), Verdict::None},
        {"energy round: out of balls loses", with(7, [](auto& s) { s.boardCount = 4; }), Verdict::Lost},
        {"unknown type: nothing", with(9, [](auto& s) { s.boardCount = 0; }), Verdict::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinLoseRules rules;
        Verdict v = Verdict::None;
        // Long enough for the longest ball-out wait (0.5 s of frames).
        for (int i = 0; i < 60 && v == Verdict::None; ++i) v = rules.Check(c.s, 0.1f, 1.0f / 60.0f, nullptr);
        EXPECT_EQ(v, c.expected);
    }
}

TEST(LevelRules, BallOutWaitsForTheTypesDelay) {
    LevelSnapshot s;
    s.gameType = BubbleGameType::TopRow;
    s.boardCount = 3;
    s.target = 11;
    WinLoseRules rules;
    int checks = 0;
    while (rules.Check(s, 0, 1.0f / 60.0f, nullptr) == Verdict::None) ++checks;
    EXPECT_EQ(checks, 12);  // 0.2 s of frames, passed on the 13th
}

TEST(LevelRules, TimedClockCountsWholeSecondsAndTicksTheLastTen) {
    LevelSnapshot s;
    s.gameType = BubbleGameType::Timed;
    s.boardCount = 3;
    s.target = 12;
    WinLoseRules rules;
    WinLoseRules::Events ev;
    int ticks = 0;
    Verdict v = Verdict::None;
    while (v == Verdict::None) {
        ev = {};
        v = rules.Check(s, 0.25f, 1.0f / 60.0f, &ev);
        // The rules report whole seconds and leave the snapshot alone. Adding them to reached is
        // what moves the clock on towards 12; the ticks begin at reached = 2, with 10 seconds
        // left.
        s.reached += ev.secondsAdded;
        ticks += ev.tick ? 1 : 0;
    }
    EXPECT_EQ(v, Verdict::Lost);
    EXPECT_TRUE(ev.timeOver);
    EXPECT_EQ(s.reached, 12);
    EXPECT_EQ(ticks, 11);  // from 10 seconds left down to 0
}

TEST(LevelRules, StarsScoresAndSchedule) {
    // Stars come at each third of the full score, here 100, 200 and 300, with the limit itself
    // included.
    EXPECT_EQ(StarsFor(99, 300), 0);
    EXPECT_EQ(StarsFor(100, 300), 1);
    EXPECT_EQ(StarsFor(299, 300), 2);
    EXPECT_EQ(StarsFor(300, 300), 3);
    EXPECT_FLOAT_EQ(MaxFraction(9, 2, 1), 300);
    EXPECT_FLOAT_EQ(MaxFraction(10, 1, 1), 500);
    EXPECT_FLOAT_EQ(MaxFraction(10, 2, 1), 350);
    EXPECT_FLOAT_EQ(ThrowSpacing(50), 0.06f);
    EXPECT_FLOAT_EQ(ThrowSpacing(40), 0.07f);
    EXPECT_EQ(NextLevelInCycle(20), 1);
    EXPECT_EQ(CelebrationSchedule(3)[3], 13.0f);
    // Row 22 lies 22 * sqrt(3) * 21 = 800.2 below row 0, and one bubble's height of 42 brings it
    // to 842.2.
    EXPECT_NEAR(SettleTop(22, 8), 842.2f, 0.1f);
    EXPECT_FALSE(IsKnownGameType(8));
    EXPECT_TRUE(IsKnownGameType(51));
}

}  // namespace
}  // namespace bubble
