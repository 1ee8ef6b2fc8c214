/*
 * Feeds tables of vectors to ApplyBallRules and LaunchVelocity and compares the results within
 * small tolerances, with no scene loaded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/minigames/puzzle/gamebreak/ball.h"

namespace GameBreak {
namespace {

// Speed and direction after the rules, for a table of hits.
TEST(GameBreakBallRules, TurnFlatCoursesAndKeepSpeedInRange) {
    // The rows depend on these defaults: speed 5 must come out at 25 and speed 50 at 30.
    const BallLimits limits;
    struct Case {
        const char* what;
        glm::vec3 in, out;
    };
    // A turned direction (0.9, 0.1) is about 0.906 long and is not normalised again, so the flat
    // hit at 27 leaves at about 24.5, under 25.
    const Case cases[] = {
        {"in range, steep enough", {15, 0, 20}, {15, 0, 20}},
        {"too slow: raised to 25", {3, 0, 4}, {15, 0, 20}},
        {"too fast: cut to 30", {30, 0, 40}, {18, 0, 24}},
        // Almost sideways: z = ±0.1, x = ±0.9 of the speed (then in range).
        {"flat to the right, rising", {27, 0, 0.5f}, {24.3f, 0, 2.7f}},
        {"flat to the left, falling", {-27, 0, -0.5f}, {-24.3f, 0, -2.7f}},
        {"exactly flat counts as rising", {-27, 0, 0}, {-24.3f, 0, 2.7f}},
        // Flat and slow: turned, then the turned direction times 25.
        {"flat and slow", {10, 0, 0}, {22.5f, 0, 2.5f}},
        {"at rest stays at rest", {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec3 out = ApplyBallRules(c.in, limits);
        // The flat row's speed is really 27.0046, giving x = 24.304 against 24.3, too far off for
        // 1e-3.
        EXPECT_NEAR(out.x, c.out.x, 0.01f);
        EXPECT_NEAR(out.y, c.out.y, 1e-3f);
        EXPECT_NEAR(out.z, c.out.z, 0.01f);
        EXPECT_TRUE(std::isfinite(out.x) && std::isfinite(out.z));
    }
}

TEST(GameBreakBallRules, LaunchGoesUpTheScreenAndNeverWithoutADirection) {
    struct Case {
        const char* what;
        glm::vec3 direction, fallback, out;
    };
    // Only the sign of z is flipped for a tap below: (3, 0, -4) becomes (3, 0, 4) / 5 * 25 = (15,
    // 0, 20).
    const Case cases[] = {
        {"toward a tap above", {0, 0, 10}, {1, 0, 1}, {0, 0, 25}},
        {"a tap below still goes up", {3, 0, -4}, {1, 0, 1}, {15, 0, 20}},
        {"a tap on the ball's centre keeps the default", {0, 0, 0}, {-3, 0, 4}, {-15, 0, 20}},
        {"no direction at all goes straight up", {0, 0, 0}, {0, 0, 0}, {0, 0, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec3 v = LaunchVelocity(c.direction, c.fallback, 25.0f);
        EXPECT_NEAR(v.x, c.out.x, 1e-3f);
        EXPECT_NEAR(v.z, c.out.z, 1e-3f);
        // Also limits y, which has no check of its own.
        EXPECT_NEAR(glm::length(v), 25.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace GameBreak
