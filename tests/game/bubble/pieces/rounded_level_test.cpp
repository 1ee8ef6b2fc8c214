// The round board's turn: its angle, its settling, and the sweep of bubbles
// the turn carries off the board.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include <glm/gtc/quaternion.hpp>

#include "game/bubble/board/pieces/rounded_level.h"
#include "tests/game/bubble/scene/bubble_scene_fixture.h"

namespace bubble {
namespace {

TEST(RoundTurnTest, AngleIsAThirdOfTheHitsAngleAndSafeOnDegenerateRays) {
    struct Case {
        glm::vec2 dir, ball, centre;
        float degrees;
    } cases[] = {
        {{0, -300}, {0, -100}, {0, 100}, 0.0f},     // in line with the centre and the launcher
        {{0, -300}, {100, 0}, {0, 0}, -36.145f},    // right of the centre: turned back
        {{0, -300}, {-100, 0}, {0, 0}, 36.145f},    // the same to the left
        {{5, 5}, {5, 5}, {0, 0}, 0.0f},             // launcher at the hit: no ray
        {{0, 0}, {3, 3}, {3, 3}, 0.0f},             // hit at the centre
        {{NAN, 0}, {1, 1}, {0, 0}, 0.0f},           // a broken point
    };
    for (const Case& c : cases) {
        const float a = RoundTurnAngle(c.dir, c.ball, c.centre);
        EXPECT_TRUE(std::isfinite(a));
        EXPECT_NEAR(a, c.degrees, 1e-3f);
    }
}

TEST(RoundTurnTest, TheTurnComesToRestOnItsTarget) {
    const glm::quat target = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 0, -1));
    glm::quat q(1, 0, 0, 0);
    int frames = 0;
    while (q != target && frames < 1000) {
        q = RoundTurnStep(q, target, 1.0f / 60.0f);
        ++frames;
    }
    EXPECT_EQ(q, target);
    EXPECT_LT(frames, 600);
    // A long frame does not overshoot.
    EXPECT_EQ(RoundTurnStep(glm::quat(1, 0, 0, 0), target, 5.0f), target);
}

class RoundBoardTest : public BubbleSceneTest {};

// A round board built around its centre; a turn carries its far corner off.
TEST_F(RoundBoardTest, ABubbleCarriedOffTheBoardBurstsAndItsCutOffNeighboursFall) {
    std::ostringstream grid;
    for (int r = 0; r < 9; ++r) {
        const int cols = (r % 2) ? 10 : 11;
        for (int c = 0; c < cols; ++c) {
            std::string v = "-";
            if (r == 4 && c == 5) v = "53";
            else if (r == 4 && c >= 1 && c <= 9) v = "2";  // an arm out to the left and right
            else if (r == 3 && c == 0) v = "3";            // hanging off the arm's left end
            grid << (c ? " " : "") << v;
        }
        grid << "\n";
    }
    WriteLevel(1, "30 shots\ntype 4\ntarget 1\n", grid.str());
    Start();
    ASSERT_NE(board->_Meshes, nullptr);
    auto* turner = board->_Meshes->GetComponent<RoundedLevel>();
    ASSERT_NE(turner, nullptr);
    ASSERT_TRUE(board->_grid->Get(4, 1));
    // Bubbles follow the board's turn: the arm's end sits at its square.
    const glm::vec3 end = board->CellPosition(Index(4, 1));
    EXPECT_NEAR(board->_grid->Get(4, 1)->transform()->position().x, end.x, 0.5f);

    // A quarter turn stands the arm up: its ends leave over the top and bottom.
    turner->Rotate(board->LauncherScreenPoint(), glm::vec2(board->CellPosition(Index(4, 9))), board->_boundRect,
                   board->_grid.get());
    turner->newRot = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, -1));
    ASSERT_TRUE(RunUntil([&] { return turner->AtRest(); }, 900));
    Steps(2);
    EXPECT_FALSE(board->_grid->Get(4, 1)) << "carried over the edge";
    EXPECT_FALSE(board->_grid->Get(3, 0)) << "cut off with it";
    EXPECT_TRUE(board->_grid->Get(4, 5)) << "the centre stays";
    EXPECT_TRUE(board->_grid->Get(4, 4));
}

}  // namespace
}  // namespace bubble
