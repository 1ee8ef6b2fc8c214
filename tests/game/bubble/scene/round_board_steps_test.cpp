// The round boards' squares, shake and energy field, and the pressure
// level's win, played through the board controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "tests/game/bubble/scene/bubble_scene_fixture.h"

namespace bubble {
namespace {

// A round board of nine rows: the centre kind at (4, 5), the given cells
// around it, empty elsewhere.
std::string RoundGrid(const std::string& centre, std::initializer_list<std::pair<Index, const char*>> cells) {
    // Builds the grid text row by row: even rows have 11 values and odd rows 10, so row 3 ends at
    // column 9. A cell outside these ranges, such as (3, 10), matches nothing and is silently left
    // out.
    std::ostringstream grid;
    for (int r = 0; r < 9; ++r) {
        const int cols = (r % 2) ? 10 : 11;
        for (int c = 0; c < cols; ++c) {
            std::string v = (r == 4 && c == 5) ? centre : "-";
            // Runs after the centre is chosen, so a cell given at (4, 5) replaces it, and of two
            // entries for one cell the later wins.
            for (const auto& [at, text] : cells)
                if (at.row == r && at.col == c) v = text;
            grid << (c ? " " : "") << v;
        }
        grid << "\n";
    }
    return grid.str();
}

using RoundBoardStepsTest = BubbleSceneTest;

// Level 1 has a round header and level 2 a flat one, so a single load shows the squares being
// taken away.
TEST_F(RoundBoardStepsTest, ARoundBoardLaysASquareUnderEveryCellAndAFlatLevelClearsThem) {
    WriteLevel(1, "30 shots\ntype 4\ntarget 1\n", RoundGrid("53", {{Index(4, 4), "2"}}));
    WriteLevel(2, "9 shots\ntype 2\ntarget 11\n", "2 2 2 2 2 2 2 2 2 2 2\n");
    Start();
    // Eleven rows: six of 11 squares and five of 10.
    ASSERT_EQ(board->squares.size(), 6u * 11u + 5u * 10u);
    // Samples the first square, the end of a ten-wide row, the centre and the last square. Row 10
    // lies beyond the nine rows of the level text, yet it has its squares too.
    for (Index i : {Index(0, 0), Index(1, 9), Index(4, 5), Index(10, 10)}) {
        eng::GameObject* sq = board->GetSquare(i.row, i.col);
        ASSERT_NE(sq, nullptr) << i.row << "," << i.col;
        EXPECT_EQ(sq->tag, BubbleManager::kSquareTag);
        EXPECT_EQ(sq->transform()->parent(), board->_Meshes->transform());
        EXPECT_NEAR(glm::distance(glm::vec2(sq->transform()->position()), glm::vec2(board->CellPosition(i))), 0.0f,
                    0.01f);
    }
    // The disc of the board is drawn; its corners only mark their cells.
    EXPECT_TRUE(board->GetSquare(4, 5)->GetComponent<eng::SpriteRenderer>()->enabled());
    EXPECT_TRUE(board->GetSquare(0, 5)->GetComponent<eng::SpriteRenderer>()->enabled());
    // A corner square exists and can be looked up; only its renderer is off. A null from GetSquare
    // therefore means no such cell, not a hidden one.
    EXPECT_FALSE(board->GetSquare(0, 0)->GetComponent<eng::SpriteRenderer>()->enabled());
    EXPECT_EQ(board->GetSquare(1, 10), nullptr) << "odd rows have no eleventh square";
    EXPECT_EQ(board->GetSquare(-1, 0), nullptr);

    // LoadNextLevel loads the level that level_number names, so the number is set first.
    CommonDataBubble::level_number = 2;
    ASSERT_TRUE(board->LoadNextLevel());
    Steps(1);
    EXPECT_TRUE(board->squares.empty());
    // The list alone could be emptied with the objects still in the scene; the search by tag rules
    // that out.
    EXPECT_TRUE(eng::GameObject::FindGameObjectsWithTag(BubbleManager::kSquareTag).empty());
}

// A shot that makes no chain docks at (3, 3) beside a dipped plain bubble
// and a dipped big monster; returns the plain bubble's highest rise.
class ShakeTest : public RoundBoardStepsTest {
protected:
    // The grid is the same for each header, so a different result comes from the kind of level
    // alone.
    float MissBeside(const char* header) {
        WriteLevel(1, header, RoundGrid("2", {{Index(3, 4), "2"}, {Index(3, 5), "53"}}));
        Start();
        plain = board->_grid->Get(3, 4);
        monster = board->_grid->Get(3, 5);
        // The ASSERT macros cannot be used in a function that returns a value. A rise of -1 fails
        // either caller's check instead.
        if (!plain || !monster) return -1.0f;
        plain->transform()->SetLocalScale({1.08f, 1.08f, 1.0f});
        monster->transform()->SetLocalScale({1.08f, 1.08f, 1.0f});
        const float y0 = plain->transform()->localPosition().y;
        Bubble* shot = board->_shooter.get();
        shot->SetType(BubbleType::Color6);  // no partner anywhere
        // Puts the shot straight into its cell and calls OnChain on it, so no flight or aim can
        // change where it docks.
        board->_grid->Set(Index(3, 3), shot);
        board->OnChain(Index(3, 3));
        float rise = 0.0f;
        // Watches every frame for 0.4 s, because the push is a passing peak that a single look at
        // the end would miss.
        for (int f = 0; f < 24; ++f) {
            engine->Step();
            rise = std::max(rise, plain->transform()->localPosition().y - y0);
            plainLeast = std::min(plainLeast, plain->transform()->localScale().x);
            monsterLeast = std::min(monsterLeast, monster->transform()->localScale().x);
        }
        return rise;
    }
    Bubble* plain = nullptr;
    Bubble* monster = nullptr;
    // Both start above the 1.08 the bubbles are given, so the first frame always replaces them.
    float plainLeast = 2.0f, monsterLeast = 2.0f;  // the smallest scales seen
};

// The second bubble shaken in the docking row: pushed up 11 on a round board, 6 on a flat one.
TEST_F(ShakeTest, AMissOnARoundBoardPushesHarderAndLeavesTheBigMonsterItsScale) {
    const float rise = MissBeside("30 shots\ntype 4\ntarget 1\n");
    EXPECT_NEAR(rise, 11.0f, 0.5f);
    EXPECT_LT(plainLeast, 1.05f) << "a plain bubble dips";
    // A least scale of exactly 1.08 means the monster never dipped in a watched frame; a swelling
    // above 1.08 would not show here.
    EXPECT_FLOAT_EQ(monsterLeast, 1.08f);
}

TEST_F(ShakeTest, AMissOnAFlatBoardPushesGently) {
    EXPECT_NEAR(MissBeside("9 shots\ntype 2\ntarget 11\n"), 6.0f, 0.5f);
    EXPECT_LT(monsterLeast, 1.05f) << "on a flat board everything dips";
}

// Checks the field, the circle collider and the body together, since all three come with the core
// and go with it.
TEST_F(RoundBoardStepsTest, AnEnergyLevelShowsItsFieldUntilTheCoreGoesAndTheBoardHoldsStill) {
    WriteLevel(1, "30 shots\ntype 7\ntarget 1\n", RoundGrid("50", {{Index(4, 4), "2"}, {Index(4, 6), "3"}}));
    Start();
    eng::GameObject* meshes = board->_Meshes.get();
    ASSERT_TRUE(board->energyField);
    EXPECT_TRUE(board->energyField->activeSelf());
    auto* circle = meshes->GetComponent<eng::CircleCollider2D>();
    auto* body = meshes->GetComponent<eng::Rigidbody2D>();
    ASSERT_TRUE(circle && body);
    EXPECT_TRUE(circle->enabled());
    EXPECT_FLOAT_EQ(body->gravityScale(), 0.5f);
    EXPECT_EQ(meshes->layer(), G::MoveRotateLayer);
    const glm::vec3 at = meshes->transform()->position();
    // The body has a gravity scale of 0.5, so two seconds would be enough for a free board to drop
    // visibly.
    Steps(120);
    EXPECT_NEAR(glm::distance(meshes->transform()->position(), at), 0.0f, 0.01f) << "the board does not fall";

    // Takes the core out directly, without a shot. The removal still counts towards the level's
    // target of 1.
    board->RemoveBubbles({Index(4, 5)}, BubbleManager::RemoveType::OtherRemoval);
    Steps(1);
    EXPECT_FALSE(board->energyField->activeSelf());
    EXPECT_FALSE(circle->enabled());
    // Looked up afresh, because the body is removed and the earlier pointer must not be used. The
    // circle stays and is only switched off.
    EXPECT_EQ(meshes->GetComponent<eng::Rigidbody2D>(), nullptr);
    EXPECT_EQ(board->getTargetCurNum(), 1);
}

// The board's body holds its pieces' colliders: a bounce ball on it still sends a plain shot back.
TEST_F(RoundBoardStepsTest, ABounceBallOnAnEnergyBoardStillSendsAPlainShotBack) {
    WriteLevel(1, "30 shots\ntype 7\ntarget 1\n",
               RoundGrid("50", {{Index(5, 4), "2"}, {Index(5, 5), "2"}, {Index(6, 5), "70"}, {Index(7, 5), "69"}}));
    Start();
    ASSERT_TRUE(board->haveBounce);
    // A precondition: without a body on the board, the bounce below would not test what it is
    // meant to.
    ASSERT_NE(board->_Meshes->GetComponent<eng::Rigidbody2D>(), nullptr);
    board->_shooter->SetType(BubbleType::Color1);
    const glm::vec3 ball = board->CellPosition(Index(7, 5));
    const glm::vec3 launch = board->GetShooterPosition();
    // The angle in degrees from the launcher to the bounce ball's centre, where 90 is straight up.
    board->_shootingAngle = glm::degrees(std::atan2(ball.y - launch.y, ball.x - launch.x));
    board->StartFire();
    // A negative _dy means the shot is heading down again, so it has been sent back.
    ASSERT_TRUE(RunUntil([&] { return board->_dy < 0.0f; }, 240)) << "never turned";
    ASSERT_TRUE(board->_grid->Get(7, 5));
    // The bounce ball must outlast the hit in its cell with its type unchanged.
    EXPECT_EQ(ToInt(board->_grid->Get(7, 5)->type()), 69);
}

TEST_F(BubbleSceneTest, APressureWinSlidesTheBoardAwayAndTheLauncherTurnsBackSmoothly) {
    // A win moves the level number on, so level 2 is written as well.
    for (int n : {1, 2}) WriteLevel(n, "9 shots\ntype 6\ntarget 0\n", "2 2 2 2 2 2 2 2 2 2 2\n");
    Start();
    EXPECT_TRUE(board->TopParent->activeSelf());
    EXPECT_TRUE(board->pressLine->activeSelf());
    board->ShootPort->transform()->SetLocalEulerAngles({0, 0, 40});
    board->_shooter->SetType(BubbleType::Color2);
    ShootAt(board->CellPosition(Index(0, 5)));
    // Aiming the shot may have turned the launcher, so it is tilted again to give the turn back a
    // known start of 40 degrees.
    board->ShootPort->transform()->SetLocalEulerAngles({0, 0, 40});
    ASSERT_TRUE(RunUntil([&] { return board->iswinorlose; }, 120));
    EXPECT_FALSE(board->pressLine->activeSelf());
    Steps(6);
    // The size of the turn without its sign, so 0 is upright and a tilt to either side reads as
    // positive.
    auto turn = [&] { return glm::degrees(glm::angle(board->ShootPort->transform()->localRotation())); };
    EXPECT_GT(turn(), 1.0f) << "no snap";
    EXPECT_LT(turn(), 39.0f);
    // Together with the 6 steps above this makes 26, about 0.43 s, by which time the launcher must
    // be upright.
    Steps(20);
    EXPECT_NEAR(turn(), 0.0f, 0.05f);

    EXPECT_TRUE(board->TopParent->activeSelf()) << "the ceiling rides away with the board";
    // The ceiling is hidden only when the slide is over, so the wait ends with the board at its
    // final place.
    ASSERT_TRUE(RunUntil([&] { return !board->TopParent->activeSelf(); }, 150));
    const glm::vec3 p = board->ball_parent->transform()->position();
    EXPECT_NEAR(glm::distance(p, glm::vec3(0, 500, 0)), 0.0f, 0.01f);
}

}  // namespace
}  // namespace bubble
