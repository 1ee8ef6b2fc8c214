// The small pieces around the board: the fliers' path loop, the scroll
// limiter and the panel that closes itself.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "game/bubble/board/pieces/end_animation_action.h"
#include "game/bubble/board/pieces/panel_move_control.h"
#include "game/bubble/board/pieces/scenery_fliers.h"
#include "tests/support/engine_fixture.h"

namespace bubble {
namespace {

class HudPiecesTest : public EngineTest {
protected:
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Step();
    }
};

TEST_F(HudPiecesTest, TheBeeFliesItsFivePathsInALoopAndFacesBackForTheFourth) {
    auto* go = eng::GameObject::Create("Bee");
    auto* bee = go->AddComponent<TheBeesPath>();
    // A single point per path keeps the expected positions simple; the fifth path leads to the
    // origin, which closes the loop.
    bee->path_one = {{100, 0, 0}};
    bee->path_two = {{100, 100, 0}};
    bee->path_three = {{0, 100, 0}};
    bee->path_four = {{-100, 100, 0}};
    bee->path_five = {{0, 0, 0}};
    Steps(1);
    EXPECT_EQ(bee->flyModel, 1);
    // 422 frames are seven seconds plus two spare frames, so the change to the second path has
    // surely happened when it is checked.
    Steps(60 * 7 + 2);
    EXPECT_EQ(bee->flyModel, 2);
    EXPECT_NEAR(go->transform()->position().x, 100.0f, 3.0f);
    Steps(60 * 7 + 2);  // paths two and three
    EXPECT_EQ(bee->flyModel, 4);
    // Facing back is a mirrored x scale: the size stays 95 and the sign turns.
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, -95.0f);
    // Nine seconds against the 8.5 of the two paths leaves the bee half a second into the first
    // path again.
    Steps(60 * 9);  // four and five (8.5 s), then facing forward again on the first
    EXPECT_EQ(bee->flyModel, 1);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 95.0f);
}

TEST_F(HudPiecesTest, AFlierWithoutPathsStaysPut) {
    auto* go = eng::GameObject::Create("Owl");
    go->transform()->SetPosition({5, 6, 0});
    auto* owl = go->AddComponent<TheowlPath>();
    Steps(5);
    EXPECT_EQ(go->transform()->position(), glm::vec3(5, 6, 0));
    // With no points to follow, the flier must neither move nor step on to its second path.
    EXPECT_EQ(owl->flyModel, 1);
}

TEST_F(HudPiecesTest, TheScrollLimiterSnapsBackAtItsEndsAndStopsTheScroll) {
    auto* go = eng::GameObject::Create("Panel");
    go->AddComponent<eng::ScrollRect>();
    auto* limit = go->AddComponent<PanelMoveControl>();
    Steps(1);
    // The height put in and the height expected after the update. The limits 290 and -421 are
    // themselves allowed, so 300 becomes 290 while 290 stays; x and z must come through unchanged.
    struct Case {
        float y, kept;
    } cases[] = {{300, 290}, {290, 290}, {0, 0}, {-421, -421}, {-500, -421}};
    for (const Case& c : cases) {
        go->transform()->SetLocalPosition({7, c.y, 3});
        limit->MobileUpdate();
        EXPECT_EQ(go->transform()->localPosition(), glm::vec3(7, c.kept, 3)) << c.y;
    }
}

TEST_F(HudPiecesTest, ThePanelClosesItselfOnlyWhileItsImageShows) {
    auto* go = eng::GameObject::Create("Panel");
    auto* image = go->AddComponent<eng::Image>();
    auto* closer = go->AddComponent<EndAnimationAction>();
    Steps(1);
    // With the image disabled the call must leave the panel open.
    image->SetEnabled(false);
    closer->closeAnimationPanel();
    EXPECT_TRUE(go->activeSelf());
    image->SetEnabled(true);
    // Goes through the method's name, so the name lookup is tested along with the closing.
    closer->CallByName("closeAnimationPanel");
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace bubble
