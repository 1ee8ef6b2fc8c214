// What each special bubble removes, converts or counts when a shot docks
// beside it, on small hand-made boards in the real scene.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/bubble/board/pieces/obstacle_components.h"
#include "tests/game/bubble/scene/bubble_scene_fixture.h"

namespace bubble {
namespace {

// Rows of cell numbers, "-" for empty; a missing row or cell is empty. Row 0
// is filled with colour 5 by default so nothing falls.
std::string Grid(std::vector<std::vector<std::string>> rows) {
    std::ostringstream out;
    // Even rows have 11 cells and odd rows 10. A short row is padded with "-" at its end, and
    // entries past the row's width are dropped.
    for (size_t r = 0; r < rows.size(); ++r) {
        const size_t cols = (r % 2) ? 10 : 11;
        for (size_t c = 0; c < cols; ++c) out << (c ? " " : "") << (c < rows[r].size() ? rows[r][c] : "-");
        out << "\n";
    }
    return out.str();
}

const std::vector<std::string> kFull{"5", "5", "5", "5", "5", "5", "5", "5", "5", "5", "5"};
const std::vector<std::string> kFullOdd{"5", "5", "5", "5", "5", "5", "5", "5", "5", "5"};

// Row `r` of colour 5 with some cells replaced.
std::vector<std::string> Row(int r, std::vector<std::pair<int, std::string>> put) {
    // The row number matters just for its parity, which picks the width. Row(1, {{3, "37"}}) gives
    // ten cells, "5 5 5 37 5 5 5 5 5 5". Columns are not checked, so they must lie below 11 in an
    // even row and 10 in an odd one.
    std::vector<std::string> row = (r % 2) ? kFullOdd : kFull;
    for (auto& [c, v] : put) row[static_cast<size_t>(c)] = v;
    return row;
}

// Tests lay out a board as text with Grid and Row, load it with Build, place a shot in an exact
// cell with Dock, and read cells back with Kind.
class SpecialBubblesTest : public BubbleSceneTest {
public:
    // The table's checks reach the board through the test.
    using BubbleSceneTest::board;
    void Build(const std::string& grid, int type = 3) {
        // The goal of 99 lies far beyond the one or two that these tests reach, so a rescue does
        // not complete the level.
        WriteLevel(1, "40 shots\ntype " + std::to_string(type) + "\ntarget 99\n", grid);
        Start();
        Steps(5);
    }
    int Kind(int r, int c) const {
        Bubble* b = board->_grid->Get(r, c);
        // Zero stands for an empty cell, which is what the checks for removed bubbles compare
        // with.
        return b ? ToInt(b->type()) : 0;
    }
    // Docks a shot of the kind into the cell, as the flight does.
    void Dock(Index cell, BubbleType kind) {
        // The waiting shot is taken away first, because a new bubble of the wanted kind takes its
        // place as the shooter.
        BubbleManager::RemoveBall(board->_shooter);
        Bubble* shot = board->GetOneBubbleAtPosition(board->CellPosition(cell), kind);
        ASSERT_NE(shot, nullptr);
        board->_shooter = eng::Ptr<Bubble>(shot);
        // StartFire is not called here, so the flag is set by hand to make the parked bubble count
        // as a shot in flight.
        board->_fired = true;
        board->ParkBubble(board->CellPosition(cell), cell);
        // Gives the effects of the landing two frames to run before the caller looks at the board.
        Steps(2);
    }
};

// One row of the table: the board, the cell and kind of the docked shot, an optional step between
// building and docking, and the checks afterwards.
struct TouchCase {
    const char* name;
    std::vector<std::vector<std::string>> rows;
    Index shot;
    int shotKind;
    std::function<void(SpecialBubblesTest&)> before;
    std::function<void(SpecialBubblesTest&)> check;
};

TEST_F(SpecialBubblesTest, TouchSpecialsActOnTheirNeighbours) {
    using T = SpecialBubblesTest;
    const std::vector<TouchCase> cases = {
        {"ice breaks and takes the shot", {kFull, Row(1, {{3, "37"}})}, {2, 3}, 1, nullptr,
         [](T& t) {
             EXPECT_EQ(t.Kind(1, 3), 0);
             EXPECT_EQ(t.Kind(2, 3), 0);
             EXPECT_EQ(t.Kind(1, 2), 5);
         }},
        {"snow cracks at the first touch", {kFull, Row(1, {{3, "38"}})}, {2, 3}, 1, nullptr,
         [](T& t) {
             ASSERT_EQ(t.Kind(1, 3), 38);
             // The first touch leaves level 1, so the same cell can take a second shot that
             // finishes the snow. Snow freshly made by an eruption, further down, carries level 2.
             EXPECT_EQ(t.board->_grid->Get(1, 3)->current_level, 1);
             EXPECT_EQ(t.Kind(2, 3), 0);
             t.Dock({2, 3}, BubbleType::Color1);
             EXPECT_EQ(t.Kind(1, 3), 0) << "broken at the second touch";
             EXPECT_EQ(t.Kind(2, 3), 0);
         }},
        {"+3 adds three shots", {kFull, Row(1, {{3, "39"}})}, {2, 3}, 1,
         [](T&) { CommonDataBubble::current_bull_number = 5; },
         [](T& t) {
             // 5 + 3, with nothing taken off for the docked shot itself.
             EXPECT_EQ(CommonDataBubble::current_bull_number, 8);
             EXPECT_EQ(t.Kind(1, 3), 0);
             EXPECT_EQ(t.Kind(2, 3), 0);
         }},
        {"-3 never goes below zero", {kFull, Row(1, {{3, "40"}})}, {2, 3}, 1,
         [](T&) { CommonDataBubble::current_bull_number = 2; },
         [](T&) { EXPECT_EQ(CommonDataBubble::current_bull_number, 0); }},
        {"a vortex swallows the shot and a maker beside it adds nothing", {kFull, Row(1, {{2, "36"}, {3, "32"}})},
         {2, 3}, 1, nullptr,
         [](T& t) {
             EXPECT_EQ(t.Kind(1, 3), 32) << "the vortex stays";
             EXPECT_EQ(t.Kind(2, 3), 0);
             // This is the maker's other neighbour in row 2. It would have been filled with the
             // shot's colour had the maker acted on the swallowed shot.
             EXPECT_EQ(t.Kind(2, 2), 0);
         }},
        {"a bubble maker fills its empty neighbours with the shot's colour", {kFull, Row(1, {{3, "36"}})}, {2, 3}, 2,
         nullptr,
         [](T& t) {
             // (2,4) is the maker's second neighbour below and started empty, so the colour 2
             // there was made and not docked.
             EXPECT_EQ(t.Kind(2, 4), 2);
             EXPECT_EQ(t.Kind(2, 3), 2);
             Bubble* made = t.board->_grid->Get(2, 4);
             ASSERT_NE(made, nullptr);
             // A made bubble must know its cell, just like a docked one; the grid entry alone is
             // not enough.
             EXPECT_EQ(made->row, 2);
             EXPECT_EQ(made->col, 4);
         }},
        {"a range bomb takes its six neighbours", {kFull, Row(1, {{3, "34"}}), Row(2, {{3, "-"}})}, {2, 3}, 1,
         nullptr,
         [](T& t) {
             // A bubble in an odd row touches columns c and c + 1 in the rows above and below,
             // here 3 and 4. The list holds the bomb and five neighbours; the sixth is the shot's
             // own cell (2,3).
             for (Index i : {Index(1, 3), Index(0, 3), Index(0, 4), Index(1, 2), Index(1, 4), Index(2, 4)})
                 EXPECT_EQ(t.Kind(i.row, i.col), 0) << i.row << "," << i.col;
             EXPECT_EQ(t.Kind(1, 0), 5);
         }},
        {"a row bomb takes its row", {kFull, Row(1, {{3, "35"}})}, {2, 3}, 1, nullptr,
         [](T& t) {
             for (int c = 0; c < 10; ++c) EXPECT_EQ(t.Kind(1, c), 0) << c;
             EXPECT_EQ(t.Kind(0, 0), 5);
         }},
        {"a splash paints with the next ball's colour", {kFull, Row(1, {{3, "30"}})}, {2, 3}, 1,
         [](T& t) { t.board->_next->SetType(BubbleType::Color4); },
         [](T& t) {
             // The next ball is set to colour 4 while the shot is colour 1, so a 4 on the board
             // can have come just from the next ball. (1,5) is two columns away, which shows that
             // the paint goes beyond the direct neighbours.
             EXPECT_EQ(t.Kind(1, 3), 4);
             EXPECT_EQ(t.Kind(0, 3), 4);
             EXPECT_EQ(t.Kind(1, 5), 4);
             EXPECT_EQ(t.Kind(0, 10), 5) << "out of reach";
         }},
        {"a left eruption freezes its path and sets off the bomb at its end",
         {kFull, Row(1, {{0, "35"}, {1, "41"}})}, {2, 2}, 1, nullptr,
         [](T& t) {
             // The eruption at (1,1) runs left into the bomb at (1,0). Cells to its right, up to
             // column 9, are off its path, so their removal proves that the bomb went off.
             for (int c = 0; c < 10; ++c) EXPECT_EQ(t.Kind(1, c), 0) << c;
         }},
        {"a right eruption in an odd row freezes up to column 9 and fills empty cells with snow",
         {kFull, Row(1, {{7, "42"}, {9, "-"}})}, {2, 7}, 1, nullptr,
         [](T& t) {
             EXPECT_EQ(t.Kind(1, 7), 38);
             EXPECT_EQ(t.Kind(1, 8), 38);
             // This cell started empty and column 9 is the last of an odd row, so the path covers
             // both the filling and the row's end.
             EXPECT_EQ(t.Kind(1, 9), 38);
             EXPECT_EQ(t.board->_grid->Get(1, 9)->current_level, 2);
             // The cell on the other side of the eruption keeps its colour.
             EXPECT_EQ(t.Kind(1, 6), 5);
         }},
        {"a left-oblique eruption in row 1 reaches one cell of row 0", {kFull, Row(1, {{4, "44"}})}, {2, 4}, 1,
         nullptr,
         [](T& t) {
             EXPECT_EQ(t.Kind(1, 4), 38);
             // From an odd row the upper left neighbour has the same column number, so the path
             // goes from (1,4) to (0,4) and leaves (0,3) alone.
             EXPECT_EQ(t.Kind(0, 4), 38);
             EXPECT_EQ(t.Kind(0, 3), 5);
         }},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already set up one scene before the body runs, so it is torn down
        // first. Each case then gets a fresh scene, and the last one is left for the framework's
        // own teardown.
        TearDown();
        SetUp();
        Build(Grid(c.rows));
        // Runs after Build, because loading the level would come after and could undo values set
        // earlier.
        if (c.before) c.before(*this);
        Dock(c.shot, ToType(c.shotKind));
        c.check(*this);
    }
}

TEST_F(SpecialBubblesTest, APoppingChainUncoversAndRecoloursItsNeighbours) {
    // Shot 1 at (2,3) joins (2,1) and (2,2); above it a cover and a changer.
    Build(Grid({kFull, Row(1, {{2, "33"}, {3, "23"}}), Row(2, {{1, "1"}, {2, "1"}, {3, "-"}})}));
    Dock({2, 3}, BubbleType::Color1);
    EXPECT_EQ(Kind(2, 1), 0);
    EXPECT_EQ(Kind(2, 2), 0);
    ASSERT_EQ(Kind(1, 3), 3) << "the cover is gone, the colour stays";
    EXPECT_FLOAT_EQ(board->_grid->Get(1, 3)->transform()->localScale().x, 1.08f);
    // In an even row, (2,3) touches (1,2) and (1,3) above it, so the docked shot reaches both the
    // changer and the covered bubble.
    EXPECT_EQ(Kind(1, 2), 1) << "the changer takes the shot's colour";
}

TEST_F(SpecialBubblesTest, RescuedAnimalsCountTheGoalOncePerGroup) {
    // A row bomb under row 2 takes the two 58s of a trio, whose 55 is rescued.
    Build(Grid({kFull, kFullOdd, Row(2, {{0, "35"}, {3, "58"}, {4, "58"}, {8, "51"}}),
                Row(3, {{0, "-"}, {3, "55"}}), kFull}));
    ASSERT_EQ(Kind(3, 3), 55);
    Dock({3, 0}, BubbleType::Color1);
    // The bomb clears four counted pieces' worth of cells in two groups: the 58s at (2,3) and
    // (2,4) with their 55 at (3,3) count once, and the 51 at (2,8) counts once.
    EXPECT_EQ(board->getTargetCurNum(), 2) << "one trio and one single animal";
    EXPECT_EQ(Kind(3, 3), 0);
    EXPECT_EQ(Kind(2, 3), 0);
}

TEST_F(SpecialBubblesTest, AFlowerGoesWholeWhenOnePetalIsHit) {
    // The flower's centre at (3,5); its petals on the six neighbours.
    Build(Grid({kFull, kFullOdd, Row(2, {{4, "34"}, {5, "57"}, {6, "57"}}), Row(3, {{4, "57"}, {5, "56"}, {6, "57"}}),
                Row(4, {{5, "57"}, {6, "57"}}), kFullOdd}));
    // Makes sure that the centre survived loading, since the checks for empty cells below would
    // otherwise pass without a flower.
    ASSERT_EQ(Kind(3, 5), 56);
    // A removal reaches the range bomb beside two petals.
    board->RemoveBubbles({Index(2, 4)}, BubbleManager::RemoveType::OtherRemoval);
    Steps(2);
    // Seven cells go, but the flower adds one to the goal. The bomb at (2,4) touches just the
    // petals (2,5) and (3,4); the other five pieces follow from those.
    EXPECT_EQ(board->getTargetCurNum(), 1);
    for (Index i : {Index(3, 5), Index(2, 5), Index(2, 6), Index(3, 4), Index(3, 6), Index(4, 5), Index(4, 6)})
        EXPECT_EQ(Kind(i.row, i.col), 0) << i.row << "," << i.col;
}

TEST_F(SpecialBubblesTest, ABombMakerReleasesBombsOnTheFourthPlainShot) {
    // The maker's top 98 at (1,4), its 97 and 99 below.
    Build(Grid({kFull, Row(1, {{4, "98"}}), Row(2, {{4, "97"}, {5, "99"}}), kFullOdd}));
    // Three pieces form the maker, yet it has one entry in the list, held under its 98.
    ASSERT_EQ(board->ball_98_list.size(), 1u);
    CreateBombControl* maker = board->ball_98_list[0].get();
    maker->OnBecameVisible();
    EXPECT_TRUE(maker->selfIndex == Index(1, 4));
    // Neighbouring docked shots alternate between colours 2 and 3, so they do not build a matching
    // group while the shots are being counted.
    Dock({4, 0}, BubbleType::Color2);
    Dock({4, 1}, BubbleType::Color3);
    EXPECT_EQ(maker->shootCount, 2);
    // Hit on its own cell: one slot back.
    board->HitCreateBomb = true;
    // CreateBombSet takes no arguments and reads the hit from the board, so the flag and the cell
    // are set before the call.
    board->HitIndex = Index(1, 4);
    board->CreateBombSet();
    EXPECT_EQ(maker->shootCount, 1);
    // Cleared by hand so that the next docked shots count forward again and not back.
    board->HitCreateBomb = false;
    Dock({4, 3}, BubbleType::Color2);
    Dock({4, 4}, BubbleType::Color3);
    Dock({4, 6}, BubbleType::Color2);
    // The count goes from 1 over 2 and 3 to the fourth slot, where the release sets it back to 0.
    EXPECT_EQ(maker->shootCount, 0) << "three more shots released the bombs";
    int bombs = 0;
    for (int r = 0; r < G::rows; ++r)
        for (int c = 0; c < G::cols; ++c) bombs += Kind(r, c) == 34;
    // The board was built without a 34, so all three bombs come from the release.
    EXPECT_EQ(bombs, 3);
}

TEST_F(SpecialBubblesTest, ARedirectedFlightThatNeverEndsIsLost) {
    Build(Grid({kFull}));
    board->_shootingAngle = 90.0f;
    board->StartFire();
    ASSERT_TRUE(board->_fired);
    // Turned over and over, as between two bounce pieces.
    for (int i = 0; i <= BubbleManager::kMaxFlightTurns; ++i) board->SetFlightDirection({0.0f, -1.0f});
    board->SetFlightDirection({std::nanf(""), 1.0f});  // ignored
    // The broken direction must not reach the stored one, or the shot's position would turn into
    // NaN as well.
    EXPECT_TRUE(std::isfinite(board->_dx));
    Steps(3);
    EXPECT_FALSE(board->_fired) << "the endless shot was taken off";
    // Still the 11 bubbles of row 0: the lost shot was removed and not docked somewhere.
    EXPECT_EQ(board->_grid->Count(), 11);
}

}  // namespace
}  // namespace bubble

namespace bubble {
namespace {

TEST_F(SpecialBubblesTest, AReflectorSendsTheShotBack) {
    // A reflector hanging under the middle of the board.
    Build(Grid({kFull, kFullOdd, kFull, Row(3, {{0, "-"}, {1, "-"}, {2, "-"}, {3, "-"}, {5, "-"}, {6, "-"}, {7, "-"},
                                              {8, "-"}, {9, "-"}, {4, "47"}})}));
    ASSERT_TRUE(board->haveScheme);
    const glm::vec3 mirror = board->CellPosition(Index(3, 4));
    board->_shooter->SetType(BubbleType::Color1);
    const glm::vec3 launch = board->GetShooterPosition();
    // Aims along the straight line from the launcher to the reflector, the sole bubble in row 3,
    // so the shot meets it before the full rows above.
    board->_shootingAngle = glm::degrees(std::atan2(mirror.y - launch.y, mirror.x - launch.x));
    board->StartFire();
    // A nonzero value serves as the sign of contact; the wait is capped at 240 frames.
    ASSERT_TRUE(RunUntil([&] { return board->PositionOfCollider != glm::vec2(0.0f); }, 240)) << "no contact";
    EXPECT_LT(board->PositionOfCollider.y, 0.0f) << "sent back down";
    ASSERT_TRUE(SettleShot());
    EXPECT_EQ(Kind(3, 4), 47) << "the reflector stays";
}

TEST(ReflectShotTest, ReflectsAboutTheNormalAndKeepsABrokenNormalsShot) {
    EXPECT_EQ(ReflectShot({0, 0}, {0, 10}, {0, -1}), glm::vec2(0, -10));
    // The normal has length 2, so this also needs it to be normalised: (10,10) then becomes
    // (-10,10), whereas using it as given would make x equal to 10 - 80 = -70.
    EXPECT_EQ(ReflectShot({0, 0}, {10, 10}, {-2, 0}), glm::vec2(-10, 10));
    // A zero normal has no direction to normalise, so the shot keeps its course; the NaN normal
    // below is treated the same.
    EXPECT_EQ(ReflectShot({0, 0}, {3, 4}, {0, 0}), glm::vec2(3, 4));
    EXPECT_EQ(ReflectShot({0, 0}, {3, 4}, {NAN, 1}), glm::vec2(3, 4));
}

}  // namespace
}  // namespace bubble

namespace bubble {
namespace {

TEST_F(SpecialBubblesTest, ACloudJumpsToAnotherColourAndLeavesItsBubblePlain) {
    Build(Grid({kFull, Row(1, {{3, "62"}})}));
    // Kept across the jump, because the cloud leaves while this bubble stays in its cell.
    Bubble* clouded = board->_grid->Get(1, 3);
    ASSERT_TRUE(clouded && clouded->moveColudCh);
    auto* cloud = clouded->moveColudCh->GetComponent<cloudMoveControl>();
    ASSERT_NE(cloud, nullptr);
    // One life left, so the jump brings the count to exactly 0.
    cloud->lives = 1;
    Dock({2, 3}, BubbleType::Color1);
    // 40 frames are about 0.67 seconds, enough to pass the half second wait.
    Steps(40);  // the hit routine waits half a second
    EXPECT_FALSE(clouded->moveColudCh) << "the cloud has left";
    EXPECT_EQ(cloud->lives, 0);
    int clouds = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < G::cols; ++c)
            if (Bubble* b = board->_grid->Get(r, c); b && b->moveColudCh) {
                ++clouds;
                EXPECT_GE(ToInt(b->type()), 61);
                EXPECT_LE(ToInt(b->type()), 68);
            }
    // Exactly one cloud shows that it moved: none would mean it was lost, two that it was copied.
    EXPECT_EQ(clouds, 1);
    Steps(50);
    // Kind 62 goes back to colour 2, but not at once, hence the 50 further frames before this
    // check.
    EXPECT_EQ(Kind(1, 3), 2) << "the old bubble is a plain colour again";
}

}  // namespace
}  // namespace bubble

namespace bubble {
namespace {

TEST_F(SpecialBubblesTest, AnEnergyTrackCarriesTheShotOnAndLetsOtherBubblesBy) {
    // A track bent left: 73 on top, 74 in the middle, 75 two rows below 73.
    Build(Grid({kFull, kFullOdd, Row(2, {{8, "73"}}), {"-", "-", "-", "-", "-", "-", "-", "74"},
                {"-", "-", "-", "-", "-", "-", "-", "-", "75"}}));
    ASSERT_TRUE(board->haveEnergy);
    const glm::vec3 middle = board->CellPosition(Index(3, 7));
    // A bubble that is not the shot, inside the catch circle, is left alone.
    Bubble* loose = board->GetOneBubbleAtPosition(middle + glm::vec3(0, -10, 0), BubbleType::Color3);
    // Given a collider and a body without gravity, the bubble stays in the catch circle and can
    // touch it, so being ignored is not just a matter of missing contact.
    loose->gameObject()->AddComponent<eng::CircleCollider2D>()->SetRadius(18.0f);
    loose->gameObject()->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0.0f);
    Steps(3);
    EXPECT_FALSE(loose->isCollision);
    // Removed, with a frame for the destruction to take effect, so that it does not stand in the
    // way of the real shot.
    eng::Destroy(loose->gameObject());
    Steps(1);

    board->_shooter->SetType(BubbleType::Color1);
    const glm::vec3 launch = board->GetShooterPosition();
    board->_shootingAngle = glm::degrees(std::atan2(middle.y - launch.y, middle.x - launch.x));
    board->StartFire();
    ASSERT_TRUE(RunUntil([&] { return board->_shooterEnergy; }, 240)) << "not caught";
    // The shooter may already be gone when the track lets go, so the pointer is tested before its
    // flag.
    ASSERT_TRUE(RunUntil([&] { return !board->_shooter || !board->_shooter->isEnergyCollision; }, 60));
    // The shot leaves from 74 towards 73 at (2,8), which lies half a cell to the right of (3,7)
    // and one row up.
    EXPECT_GT(board->_dx, 0.0f) << "sent up and to the right";
    EXPECT_GT(board->_dy, 0.0f);
    // The direction must come out with length 1, as the flight's speed would otherwise change
    // after the track.
    EXPECT_NEAR(board->_dx * board->_dx + board->_dy * board->_dy, 1.0f, 1e-4f);
    EXPECT_TRUE(SettleShot());
}

}  // namespace
}  // namespace bubble
