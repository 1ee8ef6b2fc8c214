// The rotating block: its build, docking into it while it turns, the turn's
// direction, crushing, and its fall when the core goes.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "tests/game/bubble/moving/moving_board_fixture.h"

namespace bubble {
namespace {

constexpr const char* kHeader = "40 shots\ntype 2\ntarget 11\naddtype 1\n";
// Two top rows, an anchor well below them.
constexpr const char* kGrid =
    "2 2 2 2 2 2 2 2 2 2 2\n2 2 2 2 2 2 2 2 2 2\n- - - - - - - - - - -\n- - - - - - - - - -\n"
    "- - - - - - - - - - -\n- - - - - - - - - -\n- - - - - 80 - - - - -\n";
// The core in a ring of colour 1 but for one colour 3, and another 3 below that.
constexpr const char* kBlock =
    "-\n-\n-\n- - - - 1 1 - - - -\n- - - - 1 15 1 - - - -\n- - - - 1 3 - - - -\n- - - - - 3\n";

class RotatingBlockTest : public MovingBoardTest {
protected:
    void Build(const char* block = kBlock) {
        WriteLevel(1, kHeader, kGrid);
        WriteAdd(1, block);
        Start();
        ASSERT_NE(Block(), nullptr);
    }
};

TEST_F(RotatingBlockTest, BuildsItsLatticeAndBubblesAtTheAnchor) {
    Build();
    MoveRotateControl* b = Block();
    EXPECT_TRUE(CommonDataBubble::moveModeAlive);
    EXPECT_EQ(board->moveListEdit, std::vector<int>({6}));
    EXPECT_EQ(board->rowOfMoveR, 6);
    EXPECT_EQ(b->squares.size(), 12u * 11u - 6u);
    EXPECT_EQ(b->GetSquare(3, 4), b->squares[36].get());
    EXPECT_EQ(Kind(b, 4, 5), 15);
    EXPECT_EQ(b->boxGrid->Count(), 8);
    EXPECT_EQ(At(b, 4, 5)->gameObject()->tag, "moveball");
    // The core stands on the anchor cell; the anchor itself is not in the main grid.
    const glm::vec3 core = At(b, 4, 5)->transform()->position(), anchor = board->CellPosition(Index(6, 5));
    EXPECT_NEAR(core.x, anchor.x, 0.01f);
    EXPECT_NEAR(core.y, anchor.y - 2.813f, 0.01f);
    EXPECT_EQ(board->_grid->Get(6, 5), nullptr);
}

TEST_F(RotatingBlockTest, AMalformedBlockFileRefusesTheLevel) {
    WriteLevel(1, kHeader, kGrid);
    WriteAdd(1, "- - 15\n1 oops\n");
    eng::LogCapture log;
    LoadScene("BubbleShooter");
    Steps(3);
    EXPECT_TRUE(log.Contains("leveldataadd1.txt:2:"));
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Games");
}

TEST_F(RotatingBlockTest, ABlockAnchoredInRowZeroStaysTheActiveOne) {
    WriteLevel(1, kHeader, "- - 80 - - - - - - - -\n2 2 2 2 2 2 2 2 2 2\n-\n-\n-\n-\n- - - - - - - - 80 - -\n");
    WriteAdd(1, kBlock);
    Start();
    ASSERT_EQ(board->moveListEdit, std::vector<int>({0, 6}));
    Block(1)->dropRotateMove();
    // The block in row 0 still stands: the moving mode goes on, with its row.
    EXPECT_TRUE(CommonDataBubble::moveModeAlive);
    EXPECT_EQ(board->rowOfMoveR, 0);
    EXPECT_EQ(board->MovingBoardColours(), Block(0)->boxGrid->GetAllUniqueTypes());
    Block(0)->dropRotateMove();
    EXPECT_FALSE(CommonDataBubble::moveModeAlive);
}

TEST_F(RotatingBlockTest, AChainOfThreeInTheBlockPopsAndScores) {
    Build();
    MoveRotateControl* b = Block();
    Dock(b, Index(3, 6), BubbleType::Color1);
    // Five colour-1 bubbles joined the shot; the 3s still hold the core.
    for (Index i : {Index(3, 4), Index(3, 5), Index(3, 6), Index(4, 4), Index(4, 6)}) EXPECT_EQ(At(b, i.row, i.col), nullptr);
    EXPECT_EQ(Kind(b, 4, 5), 15);
    EXPECT_GT(CommonDataBubble::current_Fraction, 0.0f);
    EXPECT_EQ(CommonDataBubble::Combo_number, 1);
}

TEST_F(RotatingBlockTest, TheBlockFallsWhenItsCoreIsLeftAlone) {
    Build();
    MoveRotateControl* b = Block();
    // Every neighbour of the core goes: the core is cut off and takes the block down.
    Dock(b, Index(3, 6), BubbleType::Color1);
    ASSERT_EQ(b->boxGrid->Count(), 3);
    Dock(b, Index(5, 4), BubbleType::Color3);
    EXPECT_EQ(b->boxGrid->Count(), 0);
    EXPECT_EQ(board->moveListEdit, std::vector<int>({-1}));
    EXPECT_FALSE(CommonDataBubble::moveModeAlive);
    EXPECT_EQ(board->rowOfMoveR, 0);
    // Destroyed 5 s after the fall.
    eng::Ptr<MoveRotateControl> gone(b);
    Steps(60 * 4);
    EXPECT_TRUE(gone);
    Steps(60 * 2);
    EXPECT_FALSE(gone);
}

TEST_F(RotatingBlockTest, ACoreCrushedOutsideTheBoardDropsTheBlock) {
    Build();
    MoveRotateControl* b = Block();
    // The board's bottom edge moves above the core: the crush pass takes it.
    board->_boundRect.SetTop(-At(b, 4, 5)->transform()->position().y - 1.0f);
    b->Round->_boundRect = board->_boundRect;
    b->Round->boxGrid = b->boxGrid;
    b->Round->CrushStep();
    EXPECT_EQ(b->boxGrid->Count(), 0);
    EXPECT_FALSE(CommonDataBubble::moveModeAlive);
}

TEST_F(RotatingBlockTest, TheTurnFollowsTheSideOfTheShot) {
    Build();
    RoundedMoveLevel* round = Block()->Round.get();
    const glm::vec3 pivot = round->transform()->position();
    const glm::vec3 reference = pivot + glm::vec3(0.0f, -300.0f, 0.0f);
    struct Case {
        glm::vec3 shot;
        float sign;  // of the turn step: + clockwise
    };
    const Case cases[] = {
        {pivot + glm::vec3(0.0f, -40.0f, 0.0f), 0.0f},   // on the line to the reference: no turn
        {pivot + glm::vec3(40.0f, -20.0f, 0.0f), -1.0f}, // right of the pivot: counter-clockwise
        {pivot + glm::vec3(-40.0f, -20.0f, 0.0f), 1.0f}, // left of it: clockwise
    };
    for (const Case& c : cases) {
        round->Reset();
        round->RotateMove(reference, c.shot, board->_boundRect, Block()->boxGrid.get());
        EXPECT_LE(std::abs(round->angle), 90.0f);
        if (c.sign == 0.0f) EXPECT_NEAR(round->angle, 0.0f, 1e-3f);
        else EXPECT_GT(round->angle * c.sign, 0.0f);
    }
}

TEST_F(RotatingBlockTest, NothingTurnsBeforeTheFirstShot) {
    Build();
    RoundedMoveLevel* round = Block()->Round.get();
    round->RotateMove(round->transform()->position() + glm::vec3(0, -300, 0),
                      round->transform()->position() + glm::vec3(40, -20, 0), board->_boundRect, Block()->boxGrid.get());
    board->costCoin = false;
    Steps(30);
    EXPECT_GT(std::abs(glm::dot(round->transform()->rotation(), glm::quat(1, 0, 0, 0))), 0.999999f);
    board->costCoin = true;
    Steps(30);
    EXPECT_LT(std::abs(glm::dot(round->transform()->rotation(), glm::quat(1, 0, 0, 0))), 0.9999f);
}

// Shots at a table of angles into a block that keeps turning: every shot
// ends in one free cell, and no cell ever holds two bubbles.
TEST_F(RotatingBlockTest, ShotsAtManyAnglesDockInFreeCellsWhileItTurns) {
    Build("-\n-\n1 2 3 4 1 2 3 4 1 2 3\n2 3 4 1 2 3 4 1 2 3\n3 4 1 2 3 15 4 1 2 3 4\n4 1 2 3 4 1 2 3 4 1\n"
          "1 2 3 4 1 2 3 4 1 2 3\n");
    for (float angle : {20.0f, 35.0f, 50.0f, 65.0f, 80.0f, 90.0f, 100.0f, 115.0f, 130.0f, 145.0f, 160.0f}) {
        SCOPED_TRACE(angle);
        if (!board->_shooter || board->iswinorlose) break;
        board->_shooter->SetType(BubbleType::Color5);  // never chains: every shot stays
        board->_shootingAngle = angle;
        board->StartFire();
        ASSERT_TRUE(SettleShot());
        std::set<const Bubble*> seen;
        for (MovingBoard* m : std::vector<MovingBoard*>{Block()})
            for (int r = 0; r < m->boxGrid->rows(); ++r)
                for (int c = 0; c < m->boxGrid->cols(); ++c)
                    if (Bubble* b = At(m, r, c)) {
                        ASSERT_TRUE(seen.insert(b).second);
                        ASSERT_EQ(b->row, r);
                        ASSERT_EQ(b->col, c);
                        ASSERT_TRUE(MovingBoard::OnLattice({r, c}));
                    }
    }
    // The shots met the block: it turned toward them.
    EXPECT_LT(std::abs(glm::dot(Block()->transform()->rotation(), glm::quat(1, 0, 0, 0))), 0.9999f);
}

}  // namespace
}  // namespace bubble
