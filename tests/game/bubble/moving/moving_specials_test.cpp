// The specials on a small moving grid: the shot specials, the bombs, the
// fixed specials, cold eruptions and clouds, on a rotating block (and the
// net where the boards differ).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/bubble/displays/streak_bar.h"
#include "tests/game/bubble/moving/moving_board_fixture.h"

namespace bubble {
namespace {

using Cells = std::map<std::pair<int, int>, int>;

// A moving-grid file from its occupied cells.
std::string FileOf(const Cells& cells) {
    int rows = 0;
    for (auto& [at, kind] : cells) rows = std::max(rows, at.first + 1);
    std::string out;
    for (int r = 0; r < rows; ++r) {
        const int cols = (r & 1) ? 10 : 11;
        for (int c = 0; c < cols; ++c) {
            auto it = cells.find({r, c});
            out += (c ? " " : "") + (it == cells.end() ? std::string("-") : std::to_string(it->second));
        }
        out += "\n";
    }
    return out;
}

// Every lattice cell of rows 0..8 filled with the kind, the core at (4, 5).
Cells Filled(int kind, int rows = 9) {
    Cells out;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < ((r & 1) ? 10 : 11); ++c) out[{r, c}] = kind;
    out[{4, 5}] = 15;
    return out;
}

class MovingSpecialsTest : public MovingBoardTest {
protected:
    MovingBoard* Board(Cells cells, bool net = false) {
        if (net) {
            WriteLevel(1, "30 shots\ntype 3\ntarget 9\naddtype 2\n", "1 1 1 1 1 1 1 1 1 1 1\n1 81 1 1 1 1 1 1 1 1\n- - - - - 80\n");
        } else {
            WriteLevel(1, "30 shots\ntype 2\ntarget 11\naddtype 1\n",
                       "2 2 2 2 2 2 2 2 2 2 2\n-\n-\n-\n-\n-\n- - - - - 80 - - - - -\n");
        }
        WriteAdd(1, FileOf(cells));
        Start();
        MovingBoard* m = net ? static_cast<MovingBoard*>(Net()) : Block();
        EXPECT_NE(m, nullptr);
        return m;
    }
    bool Empty(MovingBoard* m, std::initializer_list<std::pair<int, int>> cells) {
        for (auto [r, c] : cells)
            if (At(m, r, c)) return false;
        return true;
    }
};

TEST_F(MovingSpecialsTest, ACleanBallClearsItsColumnStripUpToRowZeroAndSparesTheCore) {
    Cells cells = Filled(1);
    cells.erase({3, 5});
    cells[{1, 5}] = 15;  // a second core in the strip stays too
    MovingBoard* m = Board(cells);
    Dock(m, Index(3, 5), BubbleType::Color11);
    EXPECT_TRUE(Empty(m, {{3, 5}, {2, 5}, {2, 6}, {0, 5}, {0, 6}}));
    EXPECT_EQ(Kind(m, 1, 5), 15);
    EXPECT_EQ(Kind(m, 4, 5), 15);
    EXPECT_EQ(Kind(m, 3, 4), 1);
    EXPECT_EQ(Kind(m, 5, 5), 1);  // below the shot: not in the strip
}

TEST_F(MovingSpecialsTest, AColourBallTakesTheGroupsItTouchesButNotAnimals) {
    MovingBoard* m = Board({{{3, 4}, 2}, {{4, 4}, 2}, {{2, 5}, 3}, {{3, 6}, 58}, {{4, 6}, 58}, {{4, 5}, 15},
                            {{5, 4}, 4}, {{5, 5}, 4}});
    Dock(m, Index(3, 5), BubbleType::Color12);
    EXPECT_TRUE(Empty(m, {{3, 4}, {4, 4}, {2, 5}, {3, 5}}));
    EXPECT_EQ(Kind(m, 3, 6), 58);
    EXPECT_EQ(Kind(m, 4, 6), 58);
    EXPECT_EQ(Kind(m, 4, 5), 15);
    EXPECT_EQ(Kind(m, 5, 4), 4);
}

TEST_F(MovingSpecialsTest, ABlastTakesItsDoubleRingButTheCore) {
    Cells cells = Filled(1);
    cells.erase({6, 5});
    MovingBoard* m = Board(cells);
    Dock(m, Index(6, 5), BubbleType::Color13);
    // Cells well inside four radii go; the core two rows up stays.
    EXPECT_TRUE(Empty(m, {{6, 5}, {6, 4}, {6, 6}, {5, 4}, {5, 5}, {5, 3}, {7, 4}, {7, 5}, {8, 5}}));
    EXPECT_EQ(Kind(m, 4, 5), 15);
    EXPECT_EQ(Kind(m, 6, 8), 1);
}

TEST_F(MovingSpecialsTest, AWholeRowShotTakesItsRowButTheCore) {
    Cells cells = Filled(1);
    cells.erase({5, 9});
    for (int c = 0; c < 10; ++c) cells[{5, c}] = 1 + c % 3;
    cells.erase({5, 9});
    MovingBoard* m = Board(cells);
    Dock(m, Index(5, 9), BubbleType::Color14);
    for (int c = 0; c < 10; ++c) EXPECT_EQ(At(m, 5, c), nullptr) << c;
    EXPECT_EQ(Kind(m, 4, 5), 15);
}

TEST_F(MovingSpecialsTest, BombsGoOffInAChain) {
    Cells cells = Filled(1);
    cells[{6, 3}] = 34;  // touched by the shot
    cells[{6, 2}] = 34;  // in the first bomb's ring
    cells[{7, 0}] = 2;   // in the second bomb's ring only
    cells.erase({7, 3});
    MovingBoard* m = Board(cells);
    Dock(m, Index(7, 3), BubbleType::Color5);
    EXPECT_TRUE(Empty(m, {{6, 3}, {6, 2}, {6, 4}, {5, 2}, {5, 3}, {6, 1}, {7, 1}, {7, 2}}));
    EXPECT_EQ(Kind(m, 4, 5), 15);
}

TEST_F(MovingSpecialsTest, TouchSpecialsTakeTheShotWithThem) {
    struct Case {
        int kind;
        bool specialGoes;
        int shotsChange;
    };
    const Case cases[] = {{37, true, 0}, {39, true, 3}, {40, true, -3}, {32, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Cells cells{{{4, 5}, 15}, {{4, 4}, c.kind}, {{4, 6}, 2}, {{3, 5}, 2}};
        WriteLevel(1, "30 shots\ntype 2\ntarget 11\naddtype 1\n", "2 2 2 2 2 2 2 2 2 2 2\n-\n-\n-\n-\n-\n- - - - - 80\n");
        WriteAdd(1, FileOf(cells));
        if (!board) Start();
        CommonDataBubble::level_number = 1;
        ASSERT_TRUE(board->LoadNextLevel());
        const int shots = CommonDataBubble::current_bull_number;
        Dock(Block(), Index(3, 4), BubbleType::Color5);
        EXPECT_EQ(At(Block(), 3, 4), nullptr);  // the shot is gone
        EXPECT_EQ(At(Block(), 4, 4) == nullptr, c.specialGoes);
        // The next shot's load takes one.
        EXPECT_EQ(CommonDataBubble::current_bull_number, std::max(0, shots + c.shotsChange) - 1);
    }
}

TEST_F(MovingSpecialsTest, SnowCracksOnTheFirstHitAndGoesOnTheSecond) {
    MovingBoard* m = Board({{{4, 5}, 15}, {{4, 4}, 38}, {{3, 5}, 2}});
    Dock(m, Index(3, 4), BubbleType::Color5);
    ASSERT_EQ(Kind(m, 4, 4), 38);
    EXPECT_EQ(At(m, 4, 4)->current_level, 1);
    EXPECT_EQ(At(m, 4, 4)->GetComponent<eng::SpriteRenderer>()->sprite, board->crackedSnow);
    EXPECT_EQ(At(m, 3, 4), nullptr);
    Dock(m, Index(5, 4), BubbleType::Color5);
    EXPECT_EQ(At(m, 4, 4), nullptr);
}

TEST_F(MovingSpecialsTest, ABubbleMakerFillsItsFreeNeighboursWithTheShotColour) {
    MovingBoard* m = Board({{{4, 5}, 15}, {{4, 4}, 36}, {{5, 5}, 2}});
    Dock(m, Index(3, 4), BubbleType::Color6);
    // The maker at (4, 4): its free lattice neighbours take colour 6.
    for (auto [r, c] : {std::pair{4, 3}, {5, 3}, {5, 4}, {3, 3}}) EXPECT_EQ(Kind(m, r, c), 6) << r << "," << c;
    EXPECT_EQ(Kind(m, 4, 4), 36);
}

TEST_F(MovingSpecialsTest, AChainUncoversCoversAndTurnsChangers) {
    MovingBoard* m = Board({{{4, 5}, 15}, {{4, 4}, 1}, {{3, 4}, 1}, {{4, 3}, 22}, {{3, 3}, 33}, {{5, 3}, 4},
                            {{5, 4}, 4}, {{5, 5}, 4}});
    Dock(m, Index(3, 5), BubbleType::Color1);
    EXPECT_TRUE(Empty(m, {{3, 5}, {3, 4}, {4, 4}}));
    EXPECT_EQ(Kind(m, 4, 3), 2);
    EXPECT_EQ(Kind(m, 3, 3), 1);
}

TEST_F(MovingSpecialsTest, ALeftEruptionAtColumnOneFreezesTwoCellsAndSetsOffTheBomb) {
    MovingBoard* m = Board({{{4, 5}, 15}, {{4, 4}, 1}, {{4, 3}, 1}, {{4, 2}, 1}, {{4, 1}, 41}, {{4, 0}, 34}, {{3, 0}, 2},
                            {{5, 0}, 3}, {{3, 1}, 1}});
    Dock(m, Index(5, 1), BubbleType::Color5);
    // The bomb at column 0 went off and took its ring: the frozen eruption among it.
    EXPECT_EQ(At(m, 4, 0), nullptr);
    EXPECT_EQ(At(m, 4, 1), nullptr);
    EXPECT_EQ(At(m, 3, 0), nullptr);
}

TEST_F(MovingSpecialsTest, AnEruptionNeverFreezesTheCore) {
    MovingBoard* m = Board({{{4, 5}, 15}, {{4, 4}, 43}, {{4, 6}, 1}, {{3, 4}, 1}, {{5, 4}, 1}});
    Dock(m, Index(3, 3), BubbleType::Color5);
    EXPECT_EQ(Kind(m, 4, 5), 15);
    EXPECT_EQ(Kind(m, 4, 4), 38);
    EXPECT_EQ(Kind(m, 4, 6), 38);
    EXPECT_EQ(Kind(m, 4, 7), 38);  // an empty cell of the line gets new snow
    EXPECT_EQ(At(m, 4, 7)->current_level, 2);
}

TEST_F(MovingSpecialsTest, ACloudJumpsWhileItHasLivesThenFades) {
    MovingBoard* m = Board({{{4, 5}, 15}, {{4, 4}, 62}, {{4, 6}, 3}, {{3, 5}, 3}, {{5, 5}, 3}});
    Bubble* clouded = At(m, 4, 4);
    ASSERT_TRUE(clouded->moveColudCh);
    auto* control = clouded->moveColudCh->GetComponent<cloudMoveControl>();
    ASSERT_NE(control, nullptr);
    control->lives = 1;
    Dock(m, Index(3, 4), BubbleType::Color5);
    Steps(40);  // 0.5 s: the cloud jumps to a colour bubble
    EXPECT_EQ(control->lives, 0);
    EXPECT_FALSE(clouded->moveColudCh);
    Bubble* target = nullptr;
    for (auto [r, c] : {std::pair{4, 6}, {3, 5}, {5, 5}})
        if (Kind(m, r, c) == 63) target = At(m, r, c);
    ASSERT_NE(target, nullptr);
    Steps(60);  // 0.7 s after the jump the old bubble is colour 2 again
    EXPECT_EQ(ToInt(clouded->type()), 2);
    // No life left: the next hit fades it and frees its colour.
    const Index at(target->row, target->col);
    Dock(m, Index(at.row - 1, at.col), BubbleType::Color5);
    Steps(100);
    EXPECT_FALSE(target->moveColudCh);
    EXPECT_EQ(ToInt(target->type()), 3);
}

TEST_F(MovingSpecialsTest, ARangeSplashOnTheNetPaintsWithTheNextBall) {
    MovingBoard* m = Board({{{0, 5}, 2}, {{1, 5}, 2}, {{2, 5}, 30}, {{2, 4}, 1}, {{2, 6}, 3}, {{3, 5}, 2}}, true);
    ASSERT_NE(board->_next, nullptr);
    board->_next->SetType(BubbleType::Color4);
    Dock(m, Index(3, 4), BubbleType::Color5);
    for (auto [r, c] : {std::pair{2, 5}, {2, 4}, {2, 6}, {1, 5}, {3, 5}}) EXPECT_EQ(Kind(m, r, c), 4) << r << "," << c;
}

}  // namespace
}  // namespace bubble
