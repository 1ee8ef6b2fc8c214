// The hanging net: its chains, its fall on both rules, the rescues it
// carries, its animal groups and its side walls.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "tests/game/bubble/moving/moving_board_fixture.h"

namespace bubble {
namespace {

// Builds a small net under a fixed two-anchor level and checks it through the board's counters,
// the net's own grid and its wall colliders. Tests change the net by docking a shot, removing
// cells or dropping it outright, and mostly check the result in the same step. Frames are stepped
// only where something is timed, such as the chains or the shrinking picture. The cell indices
// used in the tests are read off the grid strings, so changing a string means changing those
// indices too.
constexpr const char* kHeader = "30 shots\ntype 3\ntarget 2\naddtype 2\n";
// The anchors are 81 at (1, 1) and 82 at (1, 8); 80 at (2, 5) is the cell the net is built on.
constexpr const char* kGrid = "1 1 1 1 1 1 1 1 1 1 1\n1 81 1 1 1 1 1 1 82 1\n- - - - - 80 - - - - -\n";
// Colour 2 across the top, a row of 3, two animals below.
constexpr const char* kNet = "- - - 2 2 2 2 2\n- - - 3 3 3 3\n- - - 3 51 3 51 3\n";

class HangingNetTest : public MovingBoardTest {
protected:
    // Both files must be on disk before Start brings up the scene that reads them.
    void Build(const char* net = kNet) {
        WriteLevel(1, kHeader, kGrid);
        WriteAdd(1, net);
        Start();
        ASSERT_NE(Net(), nullptr);
        ASSERT_TRUE(board->CreateParent->activeSelf());
    }
    // Callers step no frames between the drop and this check, so the mode flag, grid and walls
    // must all be cleared within the call that causes the fall.
    void ExpectFallen() {
        EXPECT_FALSE(CommonDataBubble::moveModeAlive);
        EXPECT_EQ(Net()->boxGrid->Count(), 0);
        EXPECT_FALSE(Net()->ColliderOne->activeSelf());
        EXPECT_FALSE(Net()->ColliderTwo->activeSelf());
        if (auto* body = board->CreateParent->GetComponent<eng::Rigidbody2D>()) {
            EXPECT_EQ(body->gravityScale(), 0.0f);
        }
    }
};

TEST_F(HangingNetTest, HangsFromItsAnchorsOnChains) {
    Build();
    EXPECT_TRUE(CommonDataBubble::moveModeAlive);
    EXPECT_EQ(board->hingeNumber, 2);
    // Five cells in row 0, four in row 1 and five in row 2.
    EXPECT_EQ(Net()->boxGrid->Count(), 14);
    // Row 0 of the net lies on the net cell of the main board.
    EXPECT_NEAR(At(Net(), 0, 5)->transform()->position().y, board->CellPosition(Index(2, 5)).y, 0.5f);
    // Chains appear about a second after the build; 70 steps at 60 a second is just past that.
    Steps(70);
    ASSERT_EQ(Net()->hinges.size(), 2u);
    for (auto& chain : Net()->hinges) {
        eng::Transform* last = chain->transform()->Find("chainlast");
        ASSERT_NE(last, nullptr);
        auto* hinge = last->gameObject()->GetComponent<eng::HingeJoint2D>();
        ASSERT_NE(hinge, nullptr);
        EXPECT_EQ(hinge->connectedBody(), board->CreateParent->GetComponent<eng::Rigidbody2D>());
    }
}

TEST_F(HangingNetTest, ARetryWithinTheSecondHangsNoChainOnTheOldAnchors) {
    Build();
    // A third of a second in, the first build's chains are still pending when the level is
    // reloaded. The 70 steps after the reload then pass the due time of both builds.
    Steps(20);
    ASSERT_TRUE(board->LoadNextLevel());
    Steps(70);
    // Only the new build's two chains, each on a living anchor.
    EXPECT_EQ(Net()->hinges.size(), 2u);
    for (auto& chain : Net()->hinges) EXPECT_TRUE(chain && chain->transform()->parent());
}

TEST_F(HangingNetTest, ClearingTheTopCentreDropsTheWholeNetAndRescuesItsAnimals) {
    Build();
    // Cell (1, 7) touches the 2 at (0, 7), so the shot pops all five 2s of row 0. Nothing is left
    // to hold rows 1 and 2, and both animals count as rescued.
    Dock(Net(), Index(1, 7), BubbleType::Color2);
    ExpectFallen();
    EXPECT_EQ(board->Target_current_number, 2);
}

TEST_F(HangingNetTest, LosingTheLastAnchorDropsTheNet) {
    Build();
    Steps(70);
    // Losing one anchor takes its chain and lowers hingeNumber to 1, but the net stays up until
    // the second goes.
    board->RemoveBubbles({Index(1, 1)}, BubbleManager::RemoveType::OtherRemoval);
    EXPECT_TRUE(CommonDataBubble::moveModeAlive);
    EXPECT_EQ(board->hingeNumber, 1);
    EXPECT_EQ(Net()->hinges.size(), 1u);
    board->RemoveBubbles({Index(1, 8)}, BubbleManager::RemoveType::OtherRemoval);
    ExpectFallen();
    EXPECT_EQ(board->Target_current_number, 2);
}

TEST_F(HangingNetTest, AFallenNetIsNoLongerHitByShots) {
    Build();
    // The position is taken before the drop, since the fall empties the grid and At would then
    // return null.
    const glm::vec2 onNet(At(Net(), 2, 4)->transform()->position());
    EXPECT_TRUE(board->MovingDockCell(onNet).has_value());
    Net()->dropAllBox();
    EXPECT_FALSE(board->MovingDockCell(onNet).has_value());
}

TEST_F(HangingNetTest, AThreeAnimalGroupOnTheLowestRowIsRescuedFromItsPart) {
    // Two parts 58 on row 1, their centre 55 below them on the net's last row.
    Build("- - - 2 2 2 2 2\n- - - 58 58 2\n- - - - 55\n");
    ASSERT_EQ(Kind(Net(), 2, 4), 55);
    // Removing a single part takes the other part and the centre with it, and the three cells
    // count as one rescue.
    Net()->RemoveBubbles({Index(1, 4)}, MovingBoard::RemoveType::ChainRemoval);
    EXPECT_EQ(At(Net(), 1, 3), nullptr);
    EXPECT_EQ(At(Net(), 1, 4), nullptr);
    EXPECT_EQ(At(Net(), 2, 4), nullptr);
    EXPECT_EQ(board->Target_current_number, 1);
}

TEST_F(HangingNetTest, WallsFollowTheWidthThatStillHangs) {
    // Expected x size and offset of the left wall (Box2D1) and the right wall (Box2D2).
    struct Case {
        const char* net;
        float left, leftOffset, right, rightOffset;
    };
    // Columns are 42 apart with column 5 at x 0, and each wall starts 21 from the middle. In the
    // second case column 8 is centred at 126, so the right wall spans 21 to 126: size 105, offset
    // 73.5. In the third, column 9 of the odd row is centred at 189, giving size 168 and offset
    // 105. A lone column 5 still gets walls 21 wide.
    const Case cases[] = {
        {"- - - - - 2\n", 21.0f, -31.5f, 21.0f, 31.5f},
        {"- - 2 2 2 2 2 2 2\n", 105.0f, -73.5f, 105.0f, 73.5f},
        // An odd row reaching column 9 lies further right than an even one.
        {"- - - - - 2 2 2 2 2\n- - - - - 2 2 2 2 2\n", 21.0f, -31.5f, 168.0f, 105.0f},
    };
    int n = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.net);
        WriteLevel(n, kHeader, kGrid);
        WriteAdd(n, c.net);
        // The scene starts once, after level 1's files exist; every case then loads the level
        // number it has just written.
        if (n == 1) Start();
        CommonDataBubble::level_number = n++;
        ASSERT_TRUE(board->LoadNextLevel());
        Net()->OnUnlink();
        Net()->GetMaxCol();
        ASSERT_TRUE(Net()->ColliderOne->activeSelf());
        EXPECT_FLOAT_EQ(Net()->Box2D1->size().x, c.left);
        EXPECT_FLOAT_EQ(Net()->Box2D1->offset().x, c.leftOffset);
        EXPECT_FLOAT_EQ(Net()->Box2D2->size().x, c.right);
        EXPECT_FLOAT_EQ(Net()->Box2D2->offset().x, c.rightOffset);
    }
}

TEST_F(HangingNetTest, ASevenAnimalPictureShrinksAfterASecondAndArrives) {
    Build();
    Bubble* animal = At(Net(), 2, 4);
    Net()->SaveAnimalFriend(animal, false, 7);
    eng::GameObject* picture = eng::GameObject::Find("SaveSeven");
    ASSERT_NE(picture, nullptr);
    // This handle turns false once the picture is destroyed, which the raw pointer can't show.
    eng::Ptr<eng::GameObject> keep(picture);
    Steps(50);
    EXPECT_NEAR(picture->transform()->localScale().x, 1.0f, 0.05f);
    // 90 steps in all, 1.5 s: the shrink is well under way, and 12 steps later the picture must be
    // gone.
    Steps(40);
    EXPECT_LT(picture->transform()->localScale().x, 0.8f);
    Steps(12);
    EXPECT_FALSE(keep);
}

}  // namespace
}  // namespace bubble
