/*
 * Fills a few cells of a BubbleGrid, starts a shake from a docking cell and samples the bubbles'
 * transforms while the shake runs. Put ties the two sides together: it registers a bubble in the
 * grid, which decides who is shaken, and places its transform where Home expects that cell. The
 * sampling times matter, because each bubble reaches its furthest point at a moment set by its
 * place in its row.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/bubble/board/model/board_grid.h"
#include "game/bubble/board/model/bubble.h"
#include "tests/support/engine_fixture.h"

namespace bubble {
namespace {

class BoardShakeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        grid = eng::GameObject::Create("Controller")->AddComponent<BubbleGrid>();
        parent = eng::GameObject::Create("ball_parent");
        // The parent stands away from the origin, so a shake that mixed up world and local
        // positions would miss the expected places by hundreds of units.
        parent->transform()->SetPosition({500, 300, 0});
    }
    // A bubble in a cell, at a local position of its own column and row.
    Bubble* Put(int row, int col, BubbleType t, float scale = 1.0f) {
        eng::GameObject* go = eng::GameObject::Create("ball", parent->transform());
        // Columns are 42 apart and rows go down by 36, so row 2, column 5 is at (210, -72, -1).
        go->transform()->SetLocalPosition({col * 42.0f, -row * 36.0f, -1.0f});
        go->transform()->SetLocalScale({scale, scale, 1.0f});
        Bubble* b = go->AddComponent<Bubble>();
        b->SetType(t);
        grid->Set(row, col, b);
        return b;
    }
    static glm::vec3 Home(int row, int col) { return {col * 42.0f, -row * 36.0f, -1.0f}; }
    static void ExpectNear(glm::vec3 a, glm::vec3 b, float tol) {
        EXPECT_NEAR(a.x, b.x, tol);
        EXPECT_NEAR(a.y, b.y, tol);
        EXPECT_NEAR(a.z, b.z, tol);
    }

    BubbleGrid* grid = nullptr;
    eng::GameObject* parent = nullptr;
};

TEST_F(BoardShakeTest, PushesNearbyRowsOutAndBack) {
    Bubble* docked = Put(2, 5, BubbleType::Color1);
    Bubble* right = Put(2, 7, BubbleType::Color2);
    Bubble* laser = Put(2, 6, BubbleType::Color91);
    Bubble* far = Put(2, 8, BubbleType::Color3);
    // Starts larger than 1 so that the dip in scale can be seen; at full size 1 there would be
    // nothing to measure.
    Bubble* above = Put(1, 5, BubbleType::Color4, 1.08f);
    Bubble* top = Put(0, 5, BubbleType::Color5);
    grid->BullShake(Index(2, 5), LBRect{});

    engine->RunSeconds(0.2);
    EXPECT_NEAR(above->transform()->localScale().x, 1.0f, 0.02f);  // dipped
    engine->RunSeconds(0.1);
    // The k-th shaken bubble of a row: 0.4 - 0.05k s out, 8 - k up; the push
    // shrinks by one per row above the docking row, and the z goes to 0.
    ExpectNear(right->transform()->localPosition(), Home(2, 7) + glm::vec3(7, 6, 1), 0.3f);
    engine->RunSeconds(0.05);
    ExpectNear(docked->transform()->localPosition(), Home(2, 5) + glm::vec3(-7, 7, 1), 0.3f);
    ExpectNear(above->transform()->localPosition(), Home(1, 5) + glm::vec3(-6, 7, 1), 0.3f);
    // These three must not move at all, so they are compared exactly: a laser, a bubble three
    // columns from the dock, and one two rows above it in row 0.
    EXPECT_EQ(laser->transform()->localPosition(), Home(2, 6));
    EXPECT_EQ(far->transform()->localPosition(), Home(2, 8));
    EXPECT_EQ(top->transform()->localPosition(), Home(0, 5));

    engine->RunSeconds(0.5);
    // x and y come back, but z stays at 0 instead of returning to -1, hence the 1 left in the
    // offset.
    ExpectNear(docked->transform()->localPosition(), Home(2, 5) + glm::vec3(0, 0, 1), 1e-3f);
    ExpectNear(right->transform()->localPosition(), Home(2, 7) + glm::vec3(0, 0, 1), 1e-3f);
    ExpectNear(above->transform()->localScale(), {1.08f, 1.08f, 1.0f}, 1e-4f);
}

TEST_F(BoardShakeTest, RowZeroDockShakesNothing) {
    Bubble* b = Put(0, 5, BubbleType::Color1);
    grid->BullShake(Index(0, 5), LBRect{});
    // A first bubble in a shaken row would still be on its way out at 0.2 s, so any shake would
    // show here.
    engine->RunSeconds(0.2);
    EXPECT_EQ(b->transform()->localPosition(), Home(0, 5));
}

TEST_F(BoardShakeTest, RoundBoardPushesHigherAndKeepsItsCoreUndipped) {
    Bubble* core = Put(3, 4, BubbleType::Color50, 1.08f);
    Bubble* plain = Put(3, 5, BubbleType::Color1, 1.08f);
    grid->BullShakeRotate(Index(3, 5), LBRect{});
    engine->RunSeconds(0.2);
    // The core keeps its scale exactly, while the plain bubble beside it has dipped to about 1.
    EXPECT_EQ(core->transform()->localScale().x, 1.08f);
    EXPECT_NEAR(plain->transform()->localScale().x, 1.0f, 0.02f);
    engine->RunSeconds(0.1);
    // Counting from the left, the core is k = 1 and this bubble k = 2, so it peaks first, at 0.3
    // s. The round board lifts them by 13 and 11, and both go left because neither is right of the
    // docking column.
    ExpectNear(plain->transform()->localPosition(), Home(3, 5) + glm::vec3(-7, 11, 1), 0.3f);
    engine->RunSeconds(0.05);
    ExpectNear(core->transform()->localPosition(), Home(3, 4) + glm::vec3(-7, 13, 1), 0.3f);
}

}  // namespace
}  // namespace bubble
