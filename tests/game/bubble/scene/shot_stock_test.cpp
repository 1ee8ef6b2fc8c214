// The shots label on the first shipped level as a player fires, and the
// chick's pecks, which pay only while the level is being played.
#include <gtest/gtest.h>

#include "engine/time/random.h"
#include "game/bubble/displays/pet_chick.h"
#include "tests/game/bubble/scene/bubble_scene_fixture.h"

namespace bubble {
namespace {

class ShotStockTest : public BubbleSceneTest {
protected:
    PetChickControl* Chick() {
        auto* chick = eng::FindObjectOfType<PetChickControl>();
        chick->CancelInvoke();
        return chick;
    }
    int Pecks(PetChickControl* chick, int n) {
        int given = 0;
        for (int i = 0; i < n; ++i) given += chick->Peck() ? 1 : 0;
        return given;
    }
};

// 30 balls: the first load takes one for the next ball, each shot one more.
TEST_F(ShotStockTest, FirstLevelLabelFallsByOneAShot) {
    Levels::SetLevelDir("");
    CommonDataBubble::level_number = 1;
    Start();
    Chick();
    ASSERT_EQ(board->ShootBallNumber->text, "29");
    for (int i = 1; i <= 25 && !board->iswinorlose; ++i) {
        ASSERT_TRUE(board->_shooter);
        ShootAt(glm::vec3(static_cast<float>(i % 5 - 2) * 60.0f, 200, 0));
        ASSERT_TRUE(SettleShot());
        ASSERT_EQ(board->ShootBallNumber->text, std::to_string(29 - i)) << "after shot " << i;
    }
}

TEST_F(ShotStockTest, ChickPecksPayOnlyWhileTheLevelIsPlayed) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", "2 2 2 2 2 2 2 2 2 2 2\n3 3 3 3 3 3 3 3 3 3\n");
    Start();
    PetChickControl* chick = Chick();
    eng::Random::Seed(7);
    EXPECT_EQ(Pecks(chick, 60), 0) << "before the first shot";
    board->_shooter->SetType(BubbleType::Color1);
    ShootAt(board->CellPosition(Index(1, 5)));
    ASSERT_TRUE(SettleShot());
    CommonDataBubble::game_is_pause = true;
    EXPECT_EQ(Pecks(chick, 60), 0) << "while paused";
    CommonDataBubble::game_is_pause = false;
    EXPECT_GT(Pecks(chick, 60), 5) << "in play";
    board->iswinorlose = true;
    EXPECT_EQ(Pecks(chick, 60), 0) << "after the end";
}

}  // namespace
}  // namespace bubble
