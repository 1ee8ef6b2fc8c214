#include "engine/app/letterbox.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Letterbox, FitsTheFrameCentredWithItsShapeKept) {
    struct Case {
        int frameW, frameH, winW, winH;
        RectI rect;
    };
    const Case cases[] = {
        {540, 960, 540, 960, {0, 0, 540, 960}},      // the window the game asked for
        {540, 960, 700, 800, {125, 0, 450, 800}},    // widened by the player: bars left and right
        {540, 960, 540, 1200, {0, 120, 540, 960}},   // lengthened: bars above and below
        {960, 540, 540, 960, {0, 328, 540, 304}},    // the game turned before the window followed
        {540, 960, 1080, 1920, {0, 0, 1080, 1920}},  // scaled up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.frameW << "x" << c.frameH << " in " << c.winW << "x" << c.winH);
        EXPECT_EQ(Letterbox::Fit(c.frameW, c.frameH, c.winW, c.winH).rect, c.rect);
    }
}

TEST(Letterbox, MapsWindowPointsToFramePixels) {
    const Letterbox same = Letterbox::Fit(540, 960, 540, 960);
    const PointF p = same.ToFrame(10.5f, 20.5f);
    EXPECT_FLOAT_EQ(p.x, 10.5f);
    EXPECT_FLOAT_EQ(p.y, 20.5f);

    const Letterbox wide = Letterbox::Fit(540, 960, 700, 800);
    const PointF centre = wide.ToFrame(350, 400);
    EXPECT_FLOAT_EQ(centre.x, 270);
    EXPECT_FLOAT_EQ(centre.y, 480);
    EXPECT_TRUE(wide.Contains(350, 400));

    // The bars are outside the frame; points there land on its nearest edge.
    EXPECT_FALSE(wide.Contains(50, 400));
    EXPECT_FALSE(wide.Contains(690, 400));
    EXPECT_FLOAT_EQ(wide.ToFrame(50, 400).x, 0);
    EXPECT_FLOAT_EQ(wide.ToFrame(690, 400).x, 540);
    EXPECT_FLOAT_EQ(wide.ToFrame(350, -5).y, 0);
}

TEST(Letterbox, DegenerateSizesNeverDivideByZero) {
    const Letterbox b = Letterbox::Fit(0, 0, 0, 0);
    EXPECT_EQ(b.rect, (RectI{0, 0, 1, 1}));
    const PointF p = b.ToFrame(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 0.5f);
    EXPECT_FLOAT_EQ(p.y, 0.5f);
}

TEST(FitWindow, ShrinksToTheDisplayButNeverGrows) {
    struct Case {
        int frameW, frameH, maxW, maxH, w, h;
    };
    const Case cases[] = {
        {540, 960, 1280, 1024, 540, 960},  // fits as it is
        {540, 960, 1366, 768, 432, 768},   // a laptop screen: shrunk, same shape
        {960, 540, 800, 600, 800, 450},    // landscape on a small display
        {540, 960, 4000, 4000, 540, 960},  // a big display does not enlarge it
        {540, 960, 0, 0, 540, 960},        // display size unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.frameW << "x" << c.frameH << " on " << c.maxW << "x" << c.maxH);
        const SizeI s = FitWindow(c.frameW, c.frameH, c.maxW, c.maxH);
        EXPECT_EQ(s.w, c.w);
        EXPECT_EQ(s.h, c.h);
    }
}

}  // namespace
}  // namespace eng
