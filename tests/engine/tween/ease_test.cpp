/*
 * Checks the easing curves behind Evaluate in three ways: fixed values at the start, middle and
 * end, symmetry between the In, Out and InOut forms at many points between, and clamping outside 0
 * to 1. The table of curves serves both the value and the clamping test, so a new curve needs a
 * row there and, if it has the three forms, a row in the families too.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace eng {
namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    // Curves may leave the range 0 to 1 on the way, as Back and Elastic do at the middle, but each
    // one starts at 0 and ends at 1. OutQuad at one half is 1 - 0.5 * 0.5 = 0.75.
    float at0, atHalf, at1;
};

// Mid values worked out by hand from the curve definitions.
constexpr EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0, 0.5f, 1},
    {"InSine", Ease::InSine, 0, 0.29289322f, 1},
    {"OutSine", Ease::OutSine, 0, 0.70710678f, 1},
    {"InOutSine", Ease::InOutSine, 0, 0.5f, 1},
    {"InQuad", Ease::InQuad, 0, 0.25f, 1},
    {"OutQuad", Ease::OutQuad, 0, 0.75f, 1},
    {"InOutQuad", Ease::InOutQuad, 0, 0.5f, 1},
    {"InCubic", Ease::InCubic, 0, 0.125f, 1},
    {"OutCubic", Ease::OutCubic, 0, 0.875f, 1},
    {"InOutCubic", Ease::InOutCubic, 0, 0.5f, 1},
    {"InBack", Ease::InBack, 0, -0.0876975f, 1},
    {"OutBack", Ease::OutBack, 0, 1.0876975f, 1},
    {"InOutBack", Ease::InOutBack, 0, 0.5f, 1},
    {"InElastic", Ease::InElastic, 0, -0.015625f, 1},
    {"OutElastic", Ease::OutElastic, 0, 1.015625f, 1},
    {"InOutElastic", Ease::InOutElastic, 0, 0.5f, 1},
    {"InBounce", Ease::InBounce, 0, 0.234375f, 1},
    {"OutBounce", Ease::OutBounce, 0, 0.765625f, 1},
    {"InOutBounce", Ease::InOutBounce, 0, 0.5f, 1},
};

TEST(Ease, ValuesAtStartMiddleAndEnd) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.0f), c.at0);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 1.0f), c.at1);
    }
}

// Out is In played backwards, and InOut is point-symmetric about (0.5, 0.5):
// checks every branch of every family away from the sampled points above.
TEST(Ease, InOutAndInOutRelations) {
    // The column order matters to the loop below: In, Out, InOut.
    const Ease families[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& f : families) {
        // Gives t from 0.05 to 0.95; the ends have their own test.
        for (int i = 1; i < 20; ++i) {
            const float t = i / 20.0f;
            SCOPED_TRACE(testing::Message() << "family " << (&f - families) << " t=" << t);
            // For the Quad family at t = 0.25, Out must equal 1 - 0.75 * 0.75 = 0.4375.
            EXPECT_NEAR(Evaluate(f[1], t), 1.0f - Evaluate(f[0], 1.0f - t), 1e-5f);
            EXPECT_NEAR(Evaluate(f[2], t), 1.0f - Evaluate(f[2], 1.0f - t), 1e-5f);
        }
    }
}

TEST(Ease, OutOfRangeTimeIsClamped) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Compared exactly, so an overshooting curve such as Back must not run on past its ends.
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
        // Comparisons with NaN are false, so a clamp can let it slip through; the result has to be
        // 0, not NaN.
        EXPECT_EQ(Evaluate(c.ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

}  // namespace
}  // namespace eng
