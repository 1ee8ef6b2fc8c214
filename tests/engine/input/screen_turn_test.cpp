// A turn of the device turns the screen only under free rotation, and only
// to the orientations allowed.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

// Turns the device step by step and reads the outcome from the screen's size and from TurnDevice,
// which returns true when the screen turned. The steps build on each other: each starts from the
// orientation the last one left.
class ScreenTurnTest : public EngineTest {};

TEST_F(ScreenTurnTest, FollowsTheDeviceOnlyUnderFreeRotationAndAllowedTurns) {
    const int w = Screen::width(), h = Screen::height();
    // On a square screen a swap of width and height would not show.
    ASSERT_LT(w, h);
    EXPECT_FALSE(Screen::TurnDevice(ScreenOrientation::LandscapeLeft)) << "portrait is held";
    EXPECT_EQ(Screen::width(), w);

    Screen::autorotateToPortraitUpsideDown = false;
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_TRUE(Screen::TurnDevice(ScreenOrientation::LandscapeRight));
    EXPECT_EQ(Screen::width(), h);
    EXPECT_EQ(Screen::height(), w);
    // Both landscapes have the same size, so only the return value can show that nothing turned.
    EXPECT_FALSE(Screen::TurnDevice(ScreenOrientation::LandscapeLeft)) << "already landscape";
    EXPECT_FALSE(Screen::TurnDevice(ScreenOrientation::PortraitUpsideDown)) << "not allowed";
    EXPECT_EQ(Screen::width(), h);
    EXPECT_TRUE(Screen::TurnDevice(ScreenOrientation::Portrait));
    EXPECT_EQ(Screen::width(), w);
}

}  // namespace
