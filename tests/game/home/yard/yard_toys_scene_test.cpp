// The toy frisbee and the laser pointer where the home's yard puts them: in
// the yard camera's view, flicked and aimed with a finger.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/core/props/laser_detection.h"
#include "game/core/props/toy_frisbee.h"
#include "tests/game/home/hud/home_fixture.h"

namespace {

// Opens the home on the yard without room ads, and offers screen-space helpers for placing the
// finger and checking visibility.
class YardToysSceneTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        Configure(NoRoomAds);
        ReadyAds();
        OpenHome();  // the yard at first start
    }
    static glm::vec3 Screen(const glm::vec3& world) { return eng::Camera::main()->WorldToScreenPoint(world); }
    // A point counts as in view only when it lies in front of the camera (z above zero) and
    // strictly inside the screen's edges.
    static bool InView(const glm::vec3& world) {
        const glm::vec3 s = Screen(world);
        return s.z > 0 && s.x > 0 && s.y > 0 && s.x < static_cast<float>(eng::Screen::width()) &&
               s.y < static_cast<float>(eng::Screen::height());
    }
};

TEST_F(YardToysSceneTest, AFlickedFrisbeeFliesIntoTheYardAndTheLaserDotFollowsTheFinger) {
    ToyFrisbee* toy = ToyFrisbee::instance.get();
    ASSERT_NE(toy, nullptr);
    ASSERT_TRUE(toy->gameObject()->activeInHierarchy());
    LaserDetection* laser = eng::FindObjectOfType<LaserDetection>();
    ASSERT_NE(laser, nullptr);
    EXPECT_TRUE(InView(toy->transform()->position()));
    EXPECT_TRUE(InView(laser->LaserPot->position())) << "the dot rests on the grass in view";

    // Press beside the toy, slide onto it, up, and let go.
    const glm::vec3 cam = eng::Camera::main()->transform()->position();
    const glm::vec3 start = toy->transform()->position();
    const glm::vec2 on = glm::vec2(Screen(start));
    // The press lands 40 pixels off the toy and the next frame's move brings the finger onto it,
    // so the grab has to work for a finger sliding in.
    eng::ScriptedInput::TouchDown(0, on + glm::vec2(0, -40));
    engine->Step();
    eng::ScriptedInput::TouchMove(0, on);
    engine->Step();
    // Five moves of 40 pixels, one per frame, raise the finger 200 pixels in all and give the
    // release an upward motion to throw with.
    for (int i = 1; i <= 5; ++i) {
        eng::ScriptedInput::TouchMove(0, on + glm::vec2(0, 40.0f * static_cast<float>(i)));
        engine->Step();
    }
    EXPECT_GT(toy->transform()->position().y, start.y + 0.5f) << "lifted by the finger";
    eng::ScriptedInput::TouchUp(0);
    engine->Step();
    ASSERT_TRUE(toy->is_flay);
    // The limit of 600 frames turns a flight that never ends into a failure instead of a hang.
    ASSERT_TRUE(engine->RunUntil([&] { return !toy->is_flay; }, 60 * 10));
    const glm::vec3 end = toy->transform()->position();
    EXPECT_GT(glm::distance(end, cam), glm::distance(start, cam) + 3) << "it flew away into the yard";
    // The toy must land at the height it started from, ready to lie on the grass again.
    EXPECT_NEAR(end.y, start.y, 1e-3f);
    EXPECT_TRUE(InView(end));

    // A finger held on the grass brings the dot under it.
    const glm::vec3 grass = start + glm::vec3(1.0f, -start.y, -2.0f);
    eng::ScriptedInput::PointerDown(glm::vec2(Screen(grass)));
    engine->Step();
    // The dot is expected 0.1 above the touched point, within 0.05.
    EXPECT_LT(glm::distance(laser->LaserPot->position(), grass + glm::vec3(0, 0.1f, 0)), 0.05f);
    EXPECT_EQ(laser->LineSet->GetPosition(1), laser->SetVec);
    eng::ScriptedInput::PointerUp(glm::vec2(Screen(grass)));
    engine->Step();
}

}  // namespace
