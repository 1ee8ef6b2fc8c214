// The yard's drag keeps the pet in view: wherever the lawn bounds let the
// finger put it, the pet stands on screen and its middle is under no button.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/widget.h"
#include "game/home/yard/can_drag_player.h"
#include "game/home/yard/drag_player_ani.h"
#include "tests/game/home/hud/home_fixture.h"

namespace {

using YardPetViewTest = HomeTest;

// Each edition gets its own pass through the fixture, and the four corners of MinX, MaxX, MinZ and
// MaxZ stand for the whole drag area. Inside one corner, four body points must project onto the
// screen, and the body's middle must miss every laid-out button.
TEST_F(YardPetViewTest, EveryCornerOfTheDragBoundsIsInViewAndClearOfTheButtons) {
    for (const char* edition : {"dog", "unicorn", "puppy"}) {
        SCOPED_TRACE(edition);
        // The edition is selected between teardown and set-up, so each pass opens its home on a
        // fresh fixture with that edition already chosen.
        TearDown();
        ASSERT_TRUE(BuildSettings::Select(edition));
        SetUp();
        Configure(NoRoomAds);
        ReadyAds();
        OpenHome();
        engine->RunFrames(60);
        CanDragPlayer* drag = CanDragPlayer::instance.get();
        ASSERT_TRUE(drag && drag->DragPlayerSet);
        const DragPlayerAni& f = *drag->DragPlayerSet;
        const eng::Transform* pet = f.Player.get();
        eng::Camera* cam = eng::Camera::main();
        ASSERT_TRUE(pet && cam);
        const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
        std::vector<eng::RectF> buttons;
        for (eng::UIButton* b : eng::FindObjectsOfType<eng::UIButton>())
            if (auto* widget = b->gameObject()->GetComponent<eng::Widget>(); widget && widget->laidOut())
                buttons.push_back(widget->screenRect());
        // With no buttons collected, the overlap loop below would pass without checking anything.
        ASSERT_FALSE(buttons.empty());
        const float y = pet->position().y;
        for (float x : {f.MinX, f.MaxX})
            for (float z : {f.MinZ, f.MaxZ}) {
                SCOPED_TRACE(testing::Message() << "x " << x << " z " << z);
                // Its sides, its feet and the top of its head, then its middle.
                for (glm::vec3 p : {glm::vec3(x - 0.5f, y + 0.8f, z), glm::vec3(x + 0.5f, y + 0.8f, z),
                                    glm::vec3(x, y, z), glm::vec3(x, y + 2.0f, z)}) {
                    const glm::vec3 s = cam->WorldToScreenPoint(p);
                    // The depth test matters because a point behind the camera can still project
                    // to numbers inside the screen.
                    EXPECT_TRUE(s.z > 0 && s.x > 0 && s.x < w && s.y > 0 && s.y < h) << s.x << "," << s.y;
                }
                const glm::vec3 mid = cam->WorldToScreenPoint({x, y + 0.8f, z});
                // Projected points count y from the bottom while widget rectangles count it from
                // the top, so y is flipped: with h 1000, a mid.y of 300 becomes 700.
                const glm::vec2 down{mid.x, h - mid.y};
                for (const eng::RectF& r : buttons)
                    EXPECT_FALSE(down.x >= r.x && down.x <= r.x + r.w && down.y >= r.y && down.y <= r.y + r.h)
                        << "under a button at " << r.x << "," << r.y;
            }
    }
}

}  // namespace
