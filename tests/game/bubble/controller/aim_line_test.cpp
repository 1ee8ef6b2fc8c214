/*
 * Checks the geometry of an aiming line that runs from the launch point through traced points to
 * an end and turns where it meets a side wall. Dots move along it by distance, so the tests go
 * between time, distance and position and look for the moment a dot passes the wall. No board is
 * needed, as the points are given by hand.
 */
#include "game/bubble/board/controller/aim_line.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bubble {
namespace {

constexpr glm::vec2 kLaunch{0.0f, -300.0f};
constexpr float kLeft = -219.0f, kRight = 219.0f;

TEST(AimLine, DotsScrollOutwardFortyApartAndWrapAfterEightHundred) {
    EXPECT_FLOAT_EQ(AimLine::DotDistance(0, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(AimLine::DotDistance(3, 0.0f), 120.0f);
    // Dots cover 200 units in 1.5 s, so 6 s makes the full 800 and brings dot 0 back to the start.
    EXPECT_NEAR(AimLine::DotDistance(0, 1.5f), 200.0f, 1e-3f);
    EXPECT_NEAR(AimLine::DotDistance(0, 6.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(AimLine::DotDistance(19, 0.3f), 0.0f, 1e-3f);  // 760 + 40 wraps
}

TEST(AimLine, AStraightLineHasNoWallAndEndsAtItsEnd) {
    const AimLine line(kLaunch, 90.0f, {{0, -256, -2}, {0, -212, -2}}, {0, 100}, kLeft, kRight);
    EXPECT_FALSE(line.wall());
    EXPECT_NEAR(line.Length(), 400.0f, 1e-3f);
    EXPECT_NEAR(line.At(100.0f)->y, -200.0f, 1e-3f);
    EXPECT_FALSE(line.At(400.5f));
    EXPECT_FALSE(line.At(-1.0f));
    EXPECT_FALSE(line.DotCrossesWall(0.0f, 1.0f));
}

TEST(AimLine, ALineOffTheLeftWallTurnsThereAndSparksWhenADotPasses) {
    const float t = 219.0f / std::cos(glm::radians(30.0f));  // to the wall at 150 degrees
    const glm::vec2 wall = kLaunch + t * glm::vec2(std::cos(glm::radians(150.0f)), std::sin(glm::radians(150.0f)));
    const AimLine line(kLaunch, 150.0f, {{-100, -242, -2}, {-200, -184, -2}, {-180, -150, -2}}, {-100, -100}, kLeft,
                       kRight);
    ASSERT_TRUE(line.wall());
    EXPECT_NEAR(line.wall()->x, kLeft, 1e-3f);
    EXPECT_NEAR(line.wall()->y, wall.y, 1e-3f);
    EXPECT_NEAR(line.reflected().x, std::cos(glm::radians(30.0f)), 1e-4f);
    EXPECT_NEAR(line.reflected().y, 0.5f, 1e-4f);
    EXPECT_NEAR(line.wallDistance(), t, 1e-2f);
    EXPECT_NEAR(line.At(t)->x, kLeft, 1e-2f);
    // Dots stand at 240 and 280 at time 0: the one at 240 passes the wall (252.9) within 0.1 s.
    EXPECT_FALSE(line.DotCrossesWall(0.0f, 0.05f));
    EXPECT_TRUE(line.DotCrossesWall(0.0f, 0.1f));
    // At 0.1 s that dot stands at 253.3, already beyond 252.9, and the one behind it at 213.3 is
    // still short, so the spark does not repeat.
    EXPECT_FALSE(line.DotCrossesWall(0.1f, 0.1f));
}

TEST(AimLine, ALineThatStopsBeforeTheWallHasNoSpark) {
    // The line stops at x = -150, short of the wall at -219.
    const AimLine line(kLaunch, 150.0f, {{-100, -242, -2}}, {-150, -213}, kLeft, kRight);
    EXPECT_FALSE(line.wall());
}

}  // namespace
}  // namespace bubble
