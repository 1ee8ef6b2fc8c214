// The bubble shooter's pieces around the board as a player sees them: in
// the window and clear of one another.
#include <gtest/gtest.h>

#include "tests/game/bubble/scene/bubble_scene_fixture.h"
#include "tests/support/frame_diff.h"

namespace bubble {
namespace {

using frame_diff::Box;
using frame_diff::Drawn;

class BubbleLayoutTest : public BubbleSceneTest {
protected:
    void StartShipped(int level) {
        Levels::SetLevelDir("");
        Start();
        CommonDataBubble::level_number = level;
        ASSERT_TRUE(board->LoadNextLevel());
        PassPanels();
        Steps(150);
    }
    static eng::GameObject* Find(const char* path) {
        eng::GameObject* go = eng::GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
};

TEST_F(BubbleLayoutTest, CatchersStandInsideTheWindow) {
    StartShipped(1);
    const int width = frame_diff::Render("bubble_catchers").width;
    for (const char* name : {"pen1", "pen5", "trigPen1", "trigPen5"}) {
        SCOPED_TRACE(name);
        const Box box = Drawn({Find(name)});
        ASSERT_FALSE(box.empty());
        EXPECT_GE(box.x0, 4);
        EXPECT_LE(box.x1, width - 5);
    }
}

// The timed level's ring, while it counts, sits in the top bar clear of
// its texts, where no board reaches.
TEST_F(BubbleLayoutTest, TimerRingCoversNoLabelAndNoBubble) {
    StartShipped(3);
    eng::GameObject* ring = Find("TimeRing");
    ASSERT_TRUE(ring->activeInHierarchy());
    const Box at = Drawn({ring});
    frame_diff::Render("bubble_timer_ring");
    ASSERT_FALSE(at.empty());
    std::vector<std::pair<std::string, eng::GameObject*>> others;
    for (const char* name : {"UI Root/Level", "UI Root/ScoreCaption", "UI Root/Score", "UI Root/BallsCaption",
                             "UI Root/ShootBallNumber", "UI Root/ButtonPause"})
        others.emplace_back(name, Find(name));
    for (const auto& [name, go] : others) {
        SCOPED_TRACE(name);
        const Box other = Drawn({go});
        ASSERT_FALSE(other.empty());
        EXPECT_FALSE(at.overlaps(other));
    }
    // Off the board, whose rotating blocks reach far down: inside the top bar.
    const Box bar = Drawn({Find("UI Root/TopBar")});
    EXPECT_TRUE(at.x0 >= bar.x0 && at.x1 <= bar.x1 && at.y0 >= bar.y0 && at.y1 <= bar.y1);
}

}  // namespace
}  // namespace bubble
