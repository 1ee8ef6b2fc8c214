// The top-row markers and the win's fireworks in the scene.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/game/bubble/scene/bubble_scene_fixture.h"

namespace bubble {
namespace {

bool Shown(const eng::Ptr<eng::GameObject>& m) { return m && m->activeSelf(); }

TEST_F(BubbleSceneTest, EmptiedTopCellsGetMarkersAndSendACopyToTheGoal) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", "2 2 2 1 1 1 1 1 1 1 1\n");
    Start();
    ASSERT_EQ(board->top_nume.size(), 11u);
    for (auto& m : board->top_nume) EXPECT_FALSE(Shown(m));
    board->_shooter->SetType(BubbleType::Color2);
    ShootAt(board->CellPosition(Index(0, 1)));
    ASSERT_TRUE(RunUntil([&] { return !board->_grid->Get(0, 1); }, 120));
    Steps(2);
    for (int c = 0; c < 11; ++c) EXPECT_EQ(Shown(board->top_nume[static_cast<size_t>(c)]), c < 3) << c;
    // Each marker stands over its own emptied cell.
    const glm::vec3 cell = Misc::IndexToPosition(board->_boundRect, Index(0, 2), -1.0f);
    EXPECT_NEAR(board->top_nume[2]->transform()->position().x, cell.x, 0.01f);
    EXPECT_NEAR(board->top_nume[2]->transform()->position().y, cell.y, 0.01f);

    Steps(20);
    eng::GameObject* flying = eng::GameObject::Find("SavaAnimation_dogbone2");
    ASSERT_NE(flying, nullptr);
    const glm::vec3 start = flying->transform()->position();
    Steps(60);
    const glm::vec3 goal = board->SavaAnimationEndPos->transform()->position();
    EXPECT_LT(glm::distance(glm::vec2(flying->transform()->position()), glm::vec2(goal)),
              glm::distance(glm::vec2(start), glm::vec2(goal)));
    // 1.5 s of flight, then the copies are gone.
    Steps(90);
    EXPECT_EQ(eng::GameObject::Find("SavaAnimation_dogbone2"), nullptr);
}

TEST_F(BubbleSceneTest, WinningATopRowLevelFlashesFiresTheChainsAndShrinksTheMarkers) {
    for (int n : {1, 2}) WriteLevel(n, "9 shots\ntype 2\ntarget 11\n", "2 2 2 2 2 2 2 2 2 2 2\n");
    Start();
    board->_shooter->SetType(BubbleType::Color2);
    ShootAt(board->CellPosition(Index(0, 5)));
    ASSERT_TRUE(RunUntil([&] { return CommonDataBubble::game_is_end; }, 300));
    Steps(2);
    EXPECT_NE(eng::GameObject::Find("WhiteFlash"), nullptr);
    EXPECT_NE(eng::GameObject::Find("effect9"), nullptr);  // the first link of a firework chain
    for (auto& m : board->top_nume) EXPECT_TRUE(Shown(m));
    Steps(30);
    EXPECT_EQ(eng::GameObject::Find("WhiteFlash"), nullptr);
    // The markers shrink from 4.5 s on, 0.15 s apart, in 0.8 s each.
    Steps(60 * 7);
    for (auto& m : board->top_nume) EXPECT_NEAR(m->transform()->localScale().x, 0.0f, 1e-3f);
    // From 10 s on, big fireworks go off at the four spots.
    ASSERT_TRUE(RunUntil([&] {
        return eng::GameObject::Find("effect5") || eng::GameObject::Find("effect6") ||
               eng::GameObject::Find("effect7");
    }, 60 * 4));
    // A new level hides the markers again.
    ASSERT_TRUE(RunUntil([&] { return board->planwin->activeSelf(); }, 60 * 5));
    menu->gamenext();
    Steps(2);
    for (auto& m : board->top_nume) EXPECT_FALSE(Shown(m));
}

}  // namespace
}  // namespace bubble
