#include <gtest/gtest.h>

#include "engine/time/time.h"

namespace eng {
namespace {

TEST(SmoothDeltaTimeTest, FollowsTheFrameTimeAndDampsAHitch) {
    TimeState t;
    Time::AdvanceFrame(t, 0.016);
    EXPECT_DOUBLE_EQ(t.smoothDeltaTime, 0.016);  // the first frame is its own average
    for (int i = 0; i < 50; ++i) Time::AdvanceFrame(t, 0.016);
    EXPECT_NEAR(t.smoothDeltaTime, 0.016, 1e-9);
    Time::AdvanceFrame(t, 0.1);  // one hitch
    EXPECT_DOUBLE_EQ(t.deltaTime, 0.1);
    EXPECT_NEAR(t.smoothDeltaTime, 0.016 + (0.1 - 0.016) * Time::kSmoothing, 1e-9);
    EXPECT_LT(t.smoothDeltaTime, 0.04);
    EXPECT_EQ(t.frameCount, 52);

    // Scaled: time scale 0 brings the smoothed time down towards 0.
    t.timeScale = 0;
    for (int i = 0; i < 60; ++i) Time::AdvanceFrame(t, 0.016);
    EXPECT_LT(t.smoothDeltaTime, 1e-6);
    EXPECT_DOUBLE_EQ(t.deltaTime, 0.0);
}

}  // namespace
}  // namespace eng
