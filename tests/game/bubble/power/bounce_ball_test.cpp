// A bounce ball hanging under the board: plain shots are sent back by it,
// the clean ball takes it like any bubble and docks beside it.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/bubble/scene/bubble_scene_fixture.h"

namespace bubble {
namespace {

class BounceBallTest : public BubbleSceneTest {
protected:
    // Rows 0-2 of colour 5 with the bounce ball's top piece in row 2 and its ball in row 3.
    void Build() {
        WriteLevel(1, "40 shots\ntype 3\ntarget 99\n",
                   "5 5 5 5 5 5 5 5 5 5 5\n5 5 5 5 5 5 5 5 5 5\n5 5 5 70 5 5 5 5 5 5 5\n- - - 69 - - - - - -\n");
        Start();
        Steps(5);
        ASSERT_TRUE(board->haveBounce);
    }
    int Kind(int r, int c) const {
        Bubble* b = board->_grid->Get(r, c);
        return b ? ToInt(b->type()) : 0;
    }
    void FireAtTheBall(BubbleType shot) {
        board->_shooter->SetType(shot);
        const glm::vec3 ball = board->CellPosition(Index(3, 3));
        const glm::vec3 launch = board->GetShooterPosition();
        board->_shootingAngle = glm::degrees(std::atan2(ball.y - launch.y, ball.x - launch.x));
        board->StartFire();
    }
};

TEST_F(BounceBallTest, TheCleanBallDocksBesideTheBounceBallAndClearsAboveIt) {
    Build();
    const int before = board->_grid->Count();
    FireAtTheBall(BubbleType::Color11);
    bool turned = false;
    ASSERT_TRUE(RunUntil([&] {
        turned = turned || (board->_fired && board->_dy < 0.0f);
        return !board->_fired && board->ball_is_move && !board->_firedJudge;
    }, 600));
    EXPECT_FALSE(turned) << "the clean ball is never sent back";
    EXPECT_EQ(Kind(3, 3), 0) << "the strip above the docked ball takes the bounce ball";
    EXPECT_EQ(Kind(2, 3), 0);
    EXPECT_LT(board->_grid->Count(), before);
}

TEST_F(BounceBallTest, APlainShotIsSentBackAndTheBounceBallStays) {
    Build();
    FireAtTheBall(BubbleType::Color1);
    ASSERT_TRUE(RunUntil([&] { return board->_dy < 0.0f; }, 240)) << "never turned";
    ASSERT_TRUE(SettleShot());
    EXPECT_EQ(Kind(3, 3), 69);
    EXPECT_EQ(Kind(2, 3), 70);
}

}  // namespace
}  // namespace bubble
