// The launcher's reward flights and the flying ball count in the scene.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "game/bubble/board/pieces/edit_pop_number.h"
#include "tests/game/bubble/scene/bubble_scene_fixture.h"

namespace bubble {
namespace {

constexpr const char* kRow = "2 2 2 2 2 2 2 2 2 2 2\n";

// Runs the gift by hand in three stages: the box shows, the ball leaves it, and the ball reaches
// the launcher.
TEST_F(BubbleSceneTest, AnAdRewardShowsTheGiftAndItsBallTurnsTheShotIntoACleanBall) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", kRow);
    Start();
    const int clean = eng::Prefs::GetInt(G::bull_clean_num, 0);
    board->AdsReward = true;
    // Empties the launcher, then loads it again with the flag up. That load uses up the flag, so
    // the gift starts once and a later load does not repeat it.
    BubbleManager::RemoveBall(board->_shooter);
    board->LoadShooterBubble();
    EXPECT_FALSE(board->AdsReward);
    EXPECT_TRUE(board->isGuide);  // no aiming while the gift plays
    EXPECT_NE(eng::GameObject::Find("AdsRewardBox"), nullptr);
    // At 60 steps a second this is just over 2 s: the ball is out, but the shot keeps its old type
    // until the ball arrives.
    Steps(125);
    ASSERT_NE(eng::GameObject::Find("RewardBubble"), nullptr);
    EXPECT_NE(board->_shooter->type(), BubbleType::Color11);
    Steps(60);
    EXPECT_EQ(eng::GameObject::Find("AdsRewardBox"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !board->isGuide; }, 120));
    EXPECT_EQ(eng::GameObject::Find("RewardBubble"), nullptr);
    EXPECT_EQ(board->_shooter->type(), BubbleType::Color11);
    EXPECT_EQ(eng::Prefs::GetInt(G::bull_clean_num, 0), clean + 1);
}

TEST_F(BubbleSceneTest, ARetryDuringTheGiftDropsItAndFreesTheBoard) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", kRow);
    Start();
    board->AdsReward = true;
    BubbleManager::RemoveBall(board->_shooter);
    board->LoadShooterBubble();
    Steps(130);
    // The level number is still 1, so this reloads the same level. It comes 130 steps in, soon
    // after the test above finds the ball out at 125.
    ASSERT_TRUE(board->LoadNextLevel());
    Steps(2);
    // PassPanels confirms the tutorial, which also holds the board through isGuide, so a hold left
    // after it could only be the gift's.
    PassPanels();
    EXPECT_FALSE(board->isGuide);
    EXPECT_EQ(eng::GameObject::Find("AdsRewardBox"), nullptr);
    EXPECT_EQ(eng::GameObject::Find("RewardBubble"), nullptr);
    Steps(120);
    // An empty launcher is read as Color11, so a missing shot fails the check instead of being
    // dereferenced.
    EXPECT_NE(board->_shooter ? board->_shooter->type() : BubbleType::Color11, BubbleType::Color11);
}

TEST_F(BubbleSceneTest, AFlaggedRewardBallCurvesInAfterTheSettleAndBecomesTheShot) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", kRow);
    Start();
    // Only flags the reward. The ball appears once checkMove runs, so that routine is started by
    // hand below.
    board->RewardSpecialBall();
    board->ball_is_move = false;  // as the settle leaves it
    board->StartRoutine(board->checkMove(0.0f));
    Steps(2);
    EXPECT_FALSE(board->ball_is_move);
    ASSERT_TRUE(RunUntil([&] { return board->reward_ball; }, 150));
    const glm::vec3 launch = board->GetShooterPosition();
    // Measured in x and y only, so a difference in depth cannot pass for distance.
    const float far = glm::distance(glm::vec2(board->reward_ball->transform()->position()), glm::vec2(launch));
    EXPECT_GT(far, 100.0f);
    ASSERT_TRUE(RunUntil([&] { return board->ball_is_move; }, 150));
    EXPECT_EQ(board->_shooter->type(), BubbleType::Color13);  // a double-ring blast outside the timed levels
    EXPECT_FALSE(board->reward_ball);
}

// The whole text must be a number: "3 balls" reads as 0, not as its leading 3.
TEST(EditPopNumberText, ReadsSignedNumbersAndNothingElse) {
    EXPECT_EQ(EditPopNumber::ReadNumber("3"), 3);
    EXPECT_EQ(EditPopNumber::ReadNumber("+3"), 3);
    EXPECT_EQ(EditPopNumber::ReadNumber("-3"), -3);
    EXPECT_EQ(EditPopNumber::ReadNumber("3 balls"), 0);
    EXPECT_EQ(EditPopNumber::ReadNumber(""), 0);
}

class PopNumberTest : public BubbleSceneTest {
protected:
    // Needs Start() first, as it places the pop through the board. The pop destroys itself, so a
    // caller that looks at it later must hold it in an eng::Ptr.
    eng::GameObject* Pop(const std::string& text) {
        eng::GameObject* pop = eng::Instantiate(BubbleManager::kPopNumberTemplate, board->CellPosition(Index(0, 5)));
        pop->GetComponentInChildren<eng::TextMesh>()->text = text;
        return pop;
    }
};

TEST_F(PopNumberTest, ThreeMoreBallsLandingOnAnEmptyLauncherLoadAShot) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", kRow);
    Start();
    BubbleManager::RemoveBall(board->_shooter);
    BubbleManager::RemoveBall(board->_next);
    CommonDataBubble::current_bull_number = 3;
    eng::Ptr<eng::GameObject> pop(Pop("+3"));
    Steps(37);  // swelling for 0.6 s
    ASSERT_TRUE(pop);
    EXPECT_GT(pop->transform()->localScale().x, 1.8f);
    EXPECT_FALSE(board->_shooter);
    Steps(30);
    EXPECT_FALSE(pop);
    EXPECT_TRUE(board->_shooter);
    // Compared with the live counter rather than 3, because the loaded shot is counted apart from
    // the stock.
    EXPECT_EQ(board->ShootBallNumber->text, std::to_string(CommonDataBubble::current_bull_number));
}

TEST_F(PopNumberTest, WithAShotLoadedItAddsANextBallAndOtherwiseOnlyShowsTheStock) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", kRow);
    Start();
    BubbleManager::RemoveBall(board->_next);
    CommonDataBubble::current_bull_number = 3;
    Pop("+3");
    Steps(70);
    ASSERT_TRUE(board->_next);
    // The next ball is still part of the stock, so showing it leaves the count at 3.
    EXPECT_EQ(board->ShootBallNumber->text, "3");

    // A -3 never loads anything.
    BubbleManager::RemoveBall(board->_next);
    Pop("-3");
    Steps(60);
    EXPECT_FALSE(board->_next);
    EXPECT_EQ(board->ShootBallNumber->text, "3");
}

}  // namespace
}  // namespace bubble
