/*
 * Builds the shaft of walls, obstacles, floors and pick-ups with a bare ObstacleCreator and checks
 * it row by row. SpawnBlock(n) fills rows n to n + 9 and ignores an index that is not above the
 * last one, so tests go upwards in tens. What it makes is kept in the creator's previous list,
 * which the helpers count by world y. The later tests cover what a continue does to that list:
 * DestroyObstaclesAt clears the space round the rocket and ClearSpotFor moves the rocket off walls
 * and floor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "game/minigames/action/rocket/world.h"
#include "tests/support/engine_fixture.h"

namespace Rocket {
namespace {

constexpr const char* kBlock = "RocketTest/Block";
constexpr const char* kBlock1 = "RocketTest/Block1";
constexpr const char* kPick = "RocketTest/Pick";
// Registered under their paths so that the creator can instantiate them by name. The object names
// are what At uses to tell the kinds apart.
PG_TEMPLATE(kBlock, [] { return eng::GameObject::Create("Block0"); });
PG_TEMPLATE(kBlock1, [] { return eng::GameObject::Create("Block1"); });
PG_TEMPLATE(kPick, [] { return eng::GameObject::Create("Pick"); });

class RocketShaftTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the drawn layout the same in every run.
        eng::Random::Seed(7);
        creator = eng::GameObject::Create("ObstacleCreator")->AddComponent<ObstacleCreator>();
        // Only index 0 gives a Block0; the three others share one template, so any Block1 in the
        // shaft means that a kind above 0 was drawn.
        creator->obstacles = {kBlock, kBlock1, kBlock1, kBlock1};
        engine->Step();
    }
    // The tracked objects at world y = row, by name.
    int At(int row, const std::string& name = "") const {
        // Entries that are null or already queued for destruction are not counted. The cast drops
        // the fraction of y, so a row covers y from row up to row + 1.
        return static_cast<int>(std::count_if(creator->previous.begin(), creator->previous.end(), [&](const auto& p) {
            return p && !p->destroyQueued() && static_cast<int>(p->transform()->position().y) == row &&
                   (name.empty() || p->name == name);
        }));
    }
    // The raw size of the list, including entries that At would skip.
    int Tracked() const { return static_cast<int>(creator->previous.size()); }
    ObstacleCreator* creator = nullptr;
};

TEST_F(RocketShaftTest, ABlockBuildsItsTenRowsOnceWithWallsAndNoFloorBelowTwenty) {
    creator->SpawnBlock(10);
    EXPECT_EQ(creator->lastSpawnedBlock, 10);
    for (int row = 10; row < 20; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(At(row), 3) << "one obstacle and two side walls";
        std::set<float> xs;
        for (const auto& p : creator->previous)
            if (p && static_cast<int>(p->transform()->position().y) == row) xs.insert(p->transform()->position().x);
        EXPECT_TRUE(xs.count(-16.0f) && xs.count(16.0f));
        // Side walls stand at exactly -16 and 16, and obstacles stay between -15 and 14, so an
        // obstacle never shares a cell with a wall.
        for (float x : xs) EXPECT_TRUE(x == -16.0f || x == 16.0f || (x >= -15.0f && x <= 14.0f)) << x;
    }
    EXPECT_EQ(At(9), 0);
    const int built = Tracked();
    creator->SpawnBlock(10);
    creator->SpawnBlock(5);
    EXPECT_EQ(Tracked(), built) << "the same or a smaller index builds nothing";
}

TEST_F(RocketShaftTest, LaterBlocksTearDownBehindLayAFloorAndGrowInVariety) {
    creator->SpawnBlock(10);
    creator->SpawnBlock(20);
    // Building block 30 lays a floor twenty rows down, at row 10. From x = -15 to 14 that is 30
    // pieces, and the count of exactly 30 also shows that the old obstacle and walls of that row
    // are gone.
    creator->SpawnBlock(30);
    // Lets the queued destruction finish before rows are counted.
    engine->Step();
    EXPECT_EQ(At(10), 30) << "the floor row from -15 to 14 replaced row 10";
    for (int row = 11; row < 20; ++row) EXPECT_EQ(At(row), 3) << row;
    EXPECT_EQ(At(30), 3);
    EXPECT_EQ(At(31), 4) << "row 31 is the first with a lone wall block";
    creator->SpawnBlock(40);
    creator->SpawnBlock(50);
    creator->SpawnBlock(60);
    creator->SpawnBlock(70);
    creator->SpawnBlock(80);
    EXPECT_EQ(At(79), 4);
    EXPECT_EQ(At(80), 5) << "row 80 the first with a second obstacle";
    // Until row 180 only kind 0 is drawn (at 120 one kind is still kind 0 only).
    for (int b = 90; b <= 170; b += 10) creator->SpawnBlock(b);
    EXPECT_EQ(creator->maxAvailable, 1);
    for (const auto& p : creator->previous) EXPECT_NE(p ? p->name : "", "Block1");
    creator->SpawnBlock(180);
    creator->SpawnBlock(190);
    // Checks the limit and not the blocks themselves, because a second kind may be drawn from here
    // on but need not be.
    EXPECT_EQ(creator->maxAvailable, 2);
}

TEST_F(RocketShaftTest, AFastClimbBuildsEveryBlockItPassed) {
    creator->SpawnBlocksUpTo(10);
    // Blocks 20, 30, 40 and 50 must be built one after another. Block 50 puts its floor at row 30,
    // so the rows from 30 to 59 are the ones to check.
    creator->SpawnBlocksUpTo(50);  // from row 10 to 50 within one frame
    EXPECT_EQ(creator->lastSpawnedBlock, 50);
    for (int row = 30; row < 60; ++row) EXPECT_GE(At(row), 3) << "walls of row " << row;
    // The two side walls are of kind 0 in every row, so at least two Block0 must be found whatever
    // the obstacles are.
    for (int row = 30; row < 60; ++row) EXPECT_EQ(At(row, "Block0") >= 2, true) << row;
}

TEST_F(RocketShaftTest, PickUpsComeAtTheirChanceAndAContinueClearsTenUnits) {
    creator->powerUps = {kPick, kPick, kPick};
    // One chance for each entry of powerUps. With 1, 0 and 0 the result no longer depends on the
    // random numbers.
    creator->powerUpsProbabilities = {1.0f, 0.0f, 0.0f};
    creator->SpawnBlock(10);
    for (int row = 10; row < 20; ++row) EXPECT_EQ(At(row, "Pick"), 1) << "probability 1 always makes kind 0";
    for (const auto& p : creator->previous) {
        if (p->name != "Pick") continue;
        EXPECT_EQ(p->transform()->parent(), nullptr) << "pick-ups stay at the top level";
        EXPECT_GE(p->transform()->position().x, -5.0f);
        EXPECT_LE(p->transform()->position().x, 4.0f);
    }
    const int before = Tracked();
    creator->DestroyObstaclesAt({0.0f, 15.0f, 0.0f});
    EXPECT_LT(Tracked(), before);
    for (const auto& p : creator->previous) {
        // Nothing tracked may remain within ten units. The side walls are 16 units from the centre
        // line and so outside this circle.
        EXPECT_GE(glm::distance(p->transform()->position(), glm::vec3(0, 15, 0)), 10.0f);
    }
}

TEST_F(RocketShaftTest, AContinueBesideAWallAndOverTheFloorKeepsTheShaftClosed) {
    eng::GameObject* placed = eng::Instantiate(kBlock, {-16.0f, 25.0f, 0.0f}, {1, 0, 0, 0}, nullptr);
    // A wall that was not spawned by the creator has to be handed over to it as a bound.
    creator->AddBound(placed);
    for (int b = 10; b <= 30; b += 10) creator->SpawnBlock(b);
    engine->Step();
    // The left wall is 3 units away and the floor 2 units below, both well inside the clearing
    // radius of ten. They survive only because walls and floor are exempt from the clearing.
    const glm::vec3 rocket{-13.0f, 12.0f, 0.0f};  // low on the left, just above the floor at y = 10
    creator->DestroyObstaclesAt(rocket);
    engine->Step();
    EXPECT_EQ(At(10), 30) << "the floor row stays whole";
    for (int row = 11; row < 40; ++row) {
        const bool left = std::any_of(creator->previous.begin(), creator->previous.end(), [row](const auto& p) {
            return p && static_cast<int>(p->transform()->position().y) == row && p->transform()->position().x == -16.0f;
        });
        EXPECT_TRUE(left) << "left wall at row " << row;
    }
    EXPECT_TRUE(placed != nullptr && !placed->destroyQueued()) << "a wall placed in the scene stays too";
    for (const auto& p : creator->previous) {
        const glm::vec3 at = p->transform()->position();
        // Skips the side walls and the floor row, so that the distance rule is applied to
        // obstacles alone.
        if (at.x == -16.0f || at.x == 16.0f || at.y == 10.0f) continue;
        EXPECT_GE(glm::distance(at, rocket), 10.0f) << "obstacle left at " << at.x << "," << at.y;
    }
}

TEST_F(RocketShaftTest, AfterAContinueTheRocketGoesOnClearOfTheWallAndTheFloor) {
    for (int b = 10; b <= 30; b += 10) creator->SpawnBlock(b);
    // Half the rocket's width and height. Beside a wall its centre moves to 14.95, which puts its
    // side at 15.45, short of the wall's centre at 16. Over the floor at 10 it is lifted to 14.55,
    // which puts its underside at 13.5. A spot in the open is returned unchanged.
    const glm::vec2 half{0.5f, 1.05f};
    struct Case {
        const char* name;
        glm::vec3 at, expected;
    } cases[] = {
        {"in the open", {2.0f, 20.0f, 0.0f}, {2.0f, 20.0f, 0.0f}},
        {"against the right wall", {15.2f, 20.0f, 0.0f}, {14.95f, 20.0f, 0.0f}},
        {"against the left wall", {-15.3f, 20.0f, 0.0f}, {-14.95f, 20.0f, 0.0f}},
        {"resting on the floor at y = 10", {3.0f, 11.5f, 0.0f}, {3.0f, 14.55f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 got = creator->ClearSpotFor(c.at, half);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
    }
}

}  // namespace
}  // namespace Rocket
