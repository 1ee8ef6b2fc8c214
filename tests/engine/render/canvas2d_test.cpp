#include "engine/render/canvas2d.h"

#include <gtest/gtest.h>
// The test target does not get stb's include folder, only its library.
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/log.h"

namespace eng {
namespace {

constexpr Rgba kBackground{10, 20, 30, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

void ExpectColor(const Canvas2D& c, int x, int y, Rgba want, int tolerance = 0) {
    const Rgba got = c.GetPixel(x, y);
    SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
    EXPECT_NEAR(got.a, want.a, tolerance);
}

// Bounding box of the pixels that differ from `bg` (w == 0 when none do).
RectI Ink(const Canvas2D& c, Rgba bg) {
    int x0 = c.Width(), y0 = c.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (!(c.GetPixel(x, y) == bg)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

std::string TempPath(const char* name) { return testing::TempDir() + name; }

TEST(Canvas2D, SmallDrawingHasExpectedColoursAndRoundTripsThroughPng) {
    Canvas2D c(160, 200);
    c.Clear(kBackground);
    c.FillRect({10, 10, 40, 30}, kRed);
    c.FillTriangles(
        std::vector<Triangle>{{{{{60, 60}, kBlue}, {{120, 60}, kBlue}, {{60, 120}, kBlue}}}});
    c.DrawText("Hello", {10, 150}, {.size = 24, .color = kWhite});

    ExpectColor(c, 0, 0, kBackground);
    ExpectColor(c, 10, 10, kRed);  // rect corners are inclusive at the origin
    ExpectColor(c, 49, 39, kRed);
    ExpectColor(c, 50, 40, kBackground);  // and exclusive at x+w, y+h
    ExpectColor(c, 70, 70, kBlue);
    ExpectColor(c, 100, 100, kBackground);  // beyond the hypotenuse
    const RectI ink = Ink(c, kBackground);
    EXPECT_EQ(ink.x, 10);
    EXPECT_EQ(ink.y, 10);
    int white = 0;
    for (int y = 150; y < 180; ++y)
        for (int x = 10; x < 100; ++x) white += c.GetPixel(x, y) == kWhite;
    EXPECT_GT(white, 20);

    const std::string path = TempPath("canvas_roundtrip.png");
    ASSERT_TRUE(c.WritePng(path));
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(w, 160);
    ASSERT_EQ(h, 200);
    const std::vector<std::uint8_t> read(data, data + w * h * 4);
    stbi_image_free(data);
    EXPECT_EQ(read, c.ReadPixels());

    // The same file as a texture reproduces the drawing.
    Canvas2D copy(160, 200);
    const TextureId tex = copy.LoadTexture(path);
    ASSERT_NE(tex, kNoTexture);
    copy.DrawTexture(tex, {.dest = {0, 0, 160, 200}});
    EXPECT_EQ(copy.ReadPixels(), read);
    std::remove(path.c_str());
}

TEST(Canvas2D, ShapesBlendByAlphaAndCoverTheirPixels) {
    Canvas2D c(120, 120);
    c.Clear(kBlue);
    c.FillRect({0, 0, 10, 10}, {255, 0, 0, 128});
    ExpectColor(c, 5, 5, {128, 0, 127, 255}, 2);

    // Translucent outline: corners blend once, the inside stays untouched.
    c.DrawRect({20, 0, 20, 20}, {255, 0, 0, 128}, 3);
    ExpectColor(c, 20, 0, {128, 0, 127, 255}, 2);
    ExpectColor(c, 39, 19, {128, 0, 127, 255}, 2);
    ExpectColor(c, 22, 10, {128, 0, 127, 255}, 2);
    ExpectColor(c, 23, 10, kBlue);
    ExpectColor(c, 30, 10, kBlue);

    c.DrawLine({10, 50}, {100, 50}, kGreen, 6);
    ExpectColor(c, 50, 48, kGreen);
    ExpectColor(c, 50, 52, kGreen);
    ExpectColor(c, 50, 55, kBlue);
    ExpectColor(c, 105, 50, kBlue);
    c.DrawLine({10, 60}, {100, 60}, kGreen);  // hairline
    ExpectColor(c, 50, 60, kGreen);
    ExpectColor(c, 50, 61, kBlue);

    c.FillCircle({60, 90}, 10, kRed);
    ExpectColor(c, 60, 90, kRed);
    ExpectColor(c, 60, 81, kRed);
    ExpectColor(c, 51, 90, kRed);
    ExpectColor(c, 60, 79, kBlue);
    ExpectColor(c, 70, 90, kBlue);
    ExpectColor(c, 68, 98, kBlue);  // outside the rounded corner of the bounding box

    // Colours are interpolated between vertices.
    Canvas2D g(64, 64);
    g.FillTriangles(std::vector<Triangle>{{{{{0, 0}, kRed}, {{63, 0}, kGreen}, {{0, 63}, kBlue}}}});
    // Weights at pixel centres: green (x+0.5)/63, blue (y+0.5)/63, red the rest.
    ExpectColor(g, 1, 1, {243, 6, 6, 255}, 1);
    ExpectColor(g, 21, 21, {81, 87, 87, 255}, 1);
    ExpectColor(g, 40, 22, {0, 0, 0, 0});  // beyond the hypotenuse
}

// Blends that round alpha down turn an opaque frame slightly transparent,
// which shows in screenshots and in textures made from them.
TEST(Canvas2D, TranslucentDrawingKeepsAnOpaqueSurfaceOpaque) {
    Canvas2D c(64, 64);
    c.Clear(kBackground);
    const Rgba half{200, 100, 50, 100};
    c.FillRect({0, 0, 64, 10}, half);
    c.DrawRect({0, 10, 64, 10}, half, 2);
    c.DrawLine({0, 22}, {63, 22}, half);
    c.DrawLine({0, 26}, {63, 30}, half, 3);
    c.FillCircle({32, 40}, 6, half);
    c.FillTriangles(std::vector<Triangle>{
        {{{{0, 48}, {255, 0, 0, 1}}, {{63, 48}, {0, 255, 0, 128}}, {{0, 63}, {0, 0, 255, 254}}}}});
    std::vector<std::uint8_t> px(4 * 4 * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) px[i + 3] = static_cast<std::uint8_t>(i * 16);
    c.DrawTexture(c.CreateTexture(4, 4, px),
                  {.dest = {40, 40, 20, 20}, .tint = {10, 200, 30, 200}});
    c.DrawText("Opaque", {2, 30}, {.size = 14, .color = {255, 255, 255, 180}});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(c.GetPixel(x, y).a, 255) << x << "," << y;
}

// The top-left rule: triangles that share an edge cover each pixel once, so a
// translucent mesh shows no seams.
TEST(Canvas2D, TrianglesSharingEdgesBlendEachPixelOnce) {
    Canvas2D c(64, 64);
    c.Clear({0, 0, 0, 255});
    const Rgba half{255, 255, 255, 128};
    std::vector<Triangle> fan;
    const PointF centre{31.3f, 30.7f};
    for (int i = 0; i < 12; ++i) {
        const float a0 = i * 6.2831853f / 12, a1 = (i + 1) * 6.2831853f / 12;
        fan.push_back({{{centre, half},
                        {{centre.x + 25 * std::cos(a0), centre.y + 25 * std::sin(a0)}, half},
                        {{centre.x + 25 * std::cos(a1), centre.y + 25 * std::sin(a1)}, half}}});
    }
    c.FillTriangles(fan);
    int covered = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Rgba p = c.GetPixel(x, y);
            ASSERT_TRUE(p.r == 0 || p.r == 128) << x << "," << y << " r=" << int(p.r);
            covered += p.r == 128;
        }
    // About the polygon's area (12-gon of radius 25: 1875).
    EXPECT_NEAR(covered, 1875, 40);
}

// Span ends are stepped from row to row; every pixel must still be the one
// the fill rule picks at its centre, worked out here afresh for each pixel in
// the same 28.4 fixed point: steep, flat, thin, wide and clipped triangles.
TEST(Canvas2D, TrianglesCoverExactlyThePixelCentresInsideThem) {
    constexpr int kW = 300, kH = 90;
    Canvas2D c(kW, kH);
    std::srand(7);
    const auto coord = [](float lo, float hi) { return lo + (hi - lo) * (std::rand() / float(RAND_MAX)); };
    const auto covers = [](const long long X[3], const long long Y[3], int px, int py) {
        const long long cx = 16LL * px + 8, cy = 16LL * py + 8;
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            const long long dx = X[j] - X[i], dy = Y[j] - Y[i];
            const long long e = dx * (cy - Y[i]) - dy * (cx - X[i]);
            const bool topLeft = (dy == 0 && dx > 0) || dy < 0;
            if (topLeft ? e < 0 : e <= 0) return false;
        }
        return true;
    };
    for (int n = 0; n < 60; ++n) {
        PointF v[3];
        for (PointF& p : v) p = {coord(-40, kW + 40), coord(-20, kH + 20)};
        if (n % 3 == 1) v[1].x = v[0].x + coord(-0.7f, 0.7f);  // steep
        if (n % 3 == 2) v[1].y = v[0].y + coord(-0.7f, 0.7f);  // nearly flat
        long long X[3], Y[3];
        for (int i = 0; i < 3; ++i) X[i] = std::llround(v[i].x * 16.0), Y[i] = std::llround(v[i].y * 16.0);
        if ((X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]) < 0) {
            std::swap(X[1], X[2]);
            std::swap(Y[1], Y[2]);
        }
        c.Clear({0, 0, 0, 255});
        const Triangle t[1] = {{{{v[0], kWhite}, {v[1], kWhite}, {v[2], kWhite}}}};
        c.FillTriangles(t);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                ASSERT_EQ(c.GetPixel(x, y) == kWhite, covers(X, Y, x, y))
                    << "triangle " << n << " pixel " << x << "," << y;
    }
}

TEST(Canvas2D, NonsenseGeometryDrawsNothingAndDoesNotCrash) {
    Canvas2D c(32, 32);
    c.Clear(kBackground);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    c.FillRect({nan, 0, 10, 10}, kRed);
    c.FillRect({0, 0, -5, 0}, kRed);
    c.FillRect({20, 20, -5, -5}, kRed);
    c.DrawLine({nan, nan}, {inf, -inf}, kRed, 4);
    c.FillCircle({16, 16}, nan, kRed);
    c.FillCircle({16, 16}, -3, kRed);
    c.DrawText("", {0, 0}, {});
    c.FillTriangles({});
    c.FillTriangles(std::vector<Triangle>{
        {{{{nan, 0}, kRed}, {{30, 0}, kRed}, {{0, 30}, kRed}}},
        {{{{-1e30f, -1e30f}, kRed}, {{1e30f, 5}, kGreen}, {{5, 5.001f}, kBlue}}}});
    const std::vector<std::uint8_t> white(4, 255);
    const TextureId tex = c.CreateTexture(1, 1, white);
    c.DrawTexture(tex, {.dest = {nan, 0, 30, 30}});
    c.DrawTexture(tex, {.dest = {0, 0, 1e-9f, 30}});
    c.DrawTexture(tex,
                  {.dest = {0, 0, 30, 30}, .source = RectI{5, 5, 3, 3}});  // outside the texture
    c.DrawTexture(tex, {.dest = {0, 0, 30, 30}, .rotationDeg = inf});
    ExpectColor(c, 16, 16, kBackground);
    c.FillCircle({16, 16}, 1e30f, kGreen);  // larger than everything: covers it all
    ExpectColor(c, 0, 0, kGreen);
    ExpectColor(c, 31, 31, kGreen);
}

TEST(Canvas2D, TexturesDrawWithTintSourceRectAlphaAndRotation) {
    // 2x1: red | green.
    const std::vector<std::uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255};
    Canvas2D c(40, 40);
    const TextureId tex = c.CreateTexture(2, 1, px);
    ASSERT_NE(tex, kNoTexture);
    ASSERT_TRUE(c.TextureSize(tex).has_value());
    EXPECT_EQ(c.TextureSize(tex)->w, 2);

    c.Clear(kBackground);
    c.DrawTexture(tex, {.dest = {0, 0, 20, 10}});
    ExpectColor(c, 2, 5, kRed);
    ExpectColor(c, 17, 5, kGreen);

    c.DrawTexture(tex, {.dest = {0, 10, 10, 10}, .source = RectI{1, 0, 1, 1}});
    ExpectColor(c, 2, 15, kGreen);

    const std::vector<std::uint8_t> white = {255, 255, 255, 255};
    const TextureId w = c.CreateTexture(1, 1, white);
    c.DrawTexture(w, {.dest = {20, 0, 10, 10}, .tint = {0, 0, 255, 255}});
    ExpectColor(c, 25, 5, kBlue);
    c.DrawTexture(w, {.dest = {30, 0, 10, 10}, .tint = {255, 0, 0, 255}, .alpha = 0.5f});
    ExpectColor(c, 35, 5, {133, 10, 15, 255}, 3);

    // A quarter turn clockwise about the centre puts the left (red) half on top.
    c.Clear(kBackground);
    c.DrawTexture(tex, {.dest = {10, 15, 20, 10}, .rotationDeg = 90});
    ExpectColor(c, 20, 12, kRed);
    ExpectColor(c, 20, 27, kGreen);
    ExpectColor(c, 12, 20, kBackground);

    // Destroyed ids draw nothing, even after newer textures exist.
    c.DestroyTexture(tex);
    EXPECT_FALSE(c.TextureSize(tex).has_value());
    const TextureId again = c.CreateTexture(2, 1, px);
    EXPECT_NE(again, tex);
    c.Clear(kBackground);
    c.DrawTexture(tex, {.dest = {0, 0, 40, 40}});
    ExpectColor(c, 20, 20, kBackground);
}

TEST(Canvas2D, BadTextureInputIsLoggedAndRefused) {
    LogCapture log;
    Canvas2D c(8, 8);
    const std::vector<std::uint8_t> tooShort(2 * 2 * 4 - 1);
    EXPECT_EQ(c.CreateTexture(2, 2, tooShort), kNoTexture);
    EXPECT_EQ(c.CreateTexture(0, 2, {}), kNoTexture);
    EXPECT_EQ(c.LoadTexture(TempPath("no_such_image.png")), kNoTexture);
    EXPECT_TRUE(log.Contains("no_such_image.png"));

    const std::string junk = TempPath("junk.png");
    FILE* f = std::fopen(junk.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not an image", f);
    std::fclose(f);
    EXPECT_EQ(c.LoadTexture(junk), kNoTexture);
    EXPECT_TRUE(log.Contains("junk.png"));
    std::remove(junk.c_str());

    // Oversized images are refused, from memory and from a file alike.
    const std::vector<std::uint8_t> wide(16385 * 4, 255);
    EXPECT_EQ(c.CreateTexture(16385, 1, wide), kNoTexture);
    const std::string big = TempPath("too_wide.png");
    ASSERT_TRUE(stbi_write_png(big.c_str(), 16385, 1, 4, wide.data(), 16385 * 4));
    EXPECT_EQ(c.LoadTexture(big), kNoTexture);
    EXPECT_TRUE(log.Contains("too_wide.png"));
    std::remove(big.c_str());

    EXPECT_FALSE(c.WritePng("/nonexistent-dir/out.png"));
    EXPECT_TRUE(log.Contains("/nonexistent-dir/out.png"));
}

TEST(Canvas2D, TextAlignsAboutTheAnchorAndMatchesItsMeasure) {
    Canvas2D c(300, 60);
    const SizeI size = c.MeasureText("Align", 20);
    EXPECT_GT(size.w, 30);
    EXPECT_GT(size.h, 15);
    const SizeI bold = c.MeasureText("Align", 20, true);
    EXPECT_GT(bold.w, size.w);
    const SizeI two = c.MeasureText("Align\nAlign longer", 20);
    EXPECT_GT(two.w, size.w);
    EXPECT_GT(two.h, size.h * 3 / 2);

    struct Case {
        TextAlign align;
        int left;  // expected left edge of the measured box for anchor x=150
    };
    for (const Case& k : {Case{TextAlign::Left, 150}, Case{TextAlign::Center, 150 - size.w / 2},
                          Case{TextAlign::Right, 150 - size.w}}) {
        SCOPED_TRACE(static_cast<int>(k.align));
        c.Clear(kBackground);
        c.DrawText("Align", {150, 10}, {.size = 20, .color = kWhite, .align = k.align});
        const RectI ink = Ink(c, kBackground);
        // Glyph ink sits inside the measured box, within the side bearings.
        EXPECT_GE(ink.x, k.left);
        EXPECT_LE(ink.x, k.left + 3);
        EXPECT_LE(ink.x + ink.w, k.left + size.w);
        EXPECT_GE(ink.x + ink.w, k.left + size.w - 3);
        EXPECT_GE(ink.y, 10);
        EXPECT_LE(ink.y + ink.h, 10 + size.h);
    }

    // Colour is part of what is cached: the same string in two colours.
    c.Clear(kBackground);
    c.DrawText("Ab", {0, 0}, {.size = 30, .color = kRed});
    c.DrawText("Ab", {100, 0}, {.size = 30, .color = kGreen});
    int red = 0, green = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) {
            red += c.GetPixel(x, y) == kRed;
            green += c.GetPixel(x, y) == kGreen;
        }
    EXPECT_GT(red, 20);
    EXPECT_EQ(red, green);
}

// Font rendering is started per canvas; closing one must not stop another.
TEST(Canvas2D, TextKeepsWorkingWhenAnotherCanvasCloses) {
    Canvas2D kept(100, 40);
    {
        Canvas2D other(10, 10);
        other.DrawText("x", {0, 0}, {});
    }
    kept.Clear(kBackground);
    kept.DrawText("Still", {0, 0}, {.size = 20});
    EXPECT_GT(Ink(kept, kBackground).w, 20);
}

TEST(Canvas2D, TextCacheEvictionKeepsRecentStringsDrawable) {
    Canvas2D c(200, 40);
    char buf[16];
    for (int i = 0; i < 700; ++i) {
        std::snprintf(buf, sizeof buf, "n%d", i);
        c.DrawText(buf, {0, 0}, {.size = 12});
    }
    c.Clear(kBackground);
    c.DrawText("n699", {0, 0}, {.size = 12});
    c.DrawText("n0", {100, 0}, {.size = 12});
    EXPECT_GT(Ink(c, kBackground).w, 100);
}

TEST(Canvas2D, ClipsNestByIntersectionAndClearIgnoresThem) {
    Canvas2D c(50, 50);
    c.Clear(kBackground);
    c.PushClip({10, 10, 20, 20});
    c.PushClip({20, 0, 30, 50});
    ASSERT_TRUE(c.CurrentClip().has_value());
    EXPECT_EQ(*c.CurrentClip(), (RectI{20, 10, 10, 20}));
    c.FillRect({0, 0, 50, 50}, kRed);
    EXPECT_EQ(Ink(c, kBackground), (RectI{20, 10, 10, 20}));

    c.PushClip({40, 40, 5, 5});  // disjoint: nothing at all
    c.Clear(kBackground);
    c.FillRect({0, 0, 50, 50}, kRed);
    c.FillTriangles(std::vector<Triangle>{{{{{0, 0}, kRed}, {{50, 0}, kRed}, {{0, 50}, kRed}}}});
    c.DrawText("X", {20, 10}, {.size = 20});
    const std::vector<std::uint8_t> white(4, 255);
    const TextureId tex = c.CreateTexture(1, 1, white);
    c.DrawTexture(tex, {.dest = {0, 0, 50, 50}, .rotationDeg = 30});
    EXPECT_EQ(Ink(c, kBackground).w, 0);
    c.PopClip();
    c.DrawTexture(tex, {.dest = {0, 0, 50, 50}});  // back to the nested clip
    EXPECT_EQ(Ink(c, kBackground), (RectI{20, 10, 10, 20}));

    c.PopClip();
    c.PopClip();
    EXPECT_FALSE(c.CurrentClip().has_value());
    c.FillRect({0, 0, 50, 50}, kRed);
    ExpectColor(c, 0, 0, kRed);

    LogCapture log;
    c.PopClip();
    EXPECT_TRUE(log.Contains("PopClip"));
}

TEST(Canvas2D, PixelAccessIsRgbaAndBoundsChecked) {
    Canvas2D c(4, 3);
    c.Clear({1, 2, 3, 4});
    ExpectColor(c, -1, 0, {0, 0, 0, 0});
    ExpectColor(c, 4, 0, {0, 0, 0, 0});
    ExpectColor(c, 0, 3, {0, 0, 0, 0});
    const std::uint8_t* p = c.Pixels();
    ASSERT_NE(p, nullptr);
    EXPECT_GE(c.Pitch(), 16);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[3], 4);
    EXPECT_EQ(c.ReadPixels().size(), 4u * 3 * 4);

    Canvas2D tiny(0, -5);
    EXPECT_EQ(tiny.Width(), 1);
    EXPECT_EQ(tiny.Height(), 1);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

unsigned RoundDiv255(unsigned x) { return (x + 127) / 255; }

// Source-over of a premultiplied pixel, worked out one channel at a time.
void Over(std::uint8_t* d, const unsigned s[4]) {
    for (int c = 0; c < 4; ++c) d[c] = static_cast<std::uint8_t>(s[c] + RoundDiv255(d[c] * (255 - s[3])));
}

// A straight texel premultiplied, then times the premultiplied tint.
void TintedTexel(const std::uint8_t* t, Rgba tint, unsigned s[4]) {
    const unsigned pm[4] = {RoundDiv255(tint.r * tint.a), RoundDiv255(tint.g * tint.a),
                            RoundDiv255(tint.b * tint.a), tint.a};
    for (int ch = 0; ch < 3; ++ch) s[ch] = RoundDiv255(RoundDiv255(t[ch] * t[3]) * pm[ch]);
    s[3] = RoundDiv255(t[3] * pm[3]);
}

void ExpectSameBytes(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want, int width) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << "pixel " << i / 4 % width << "," << i / 4 / width << " channel " << i % 4;
}

// Bytes with every kind of alpha: runs of clear and of opaque pixels (the
// blends skip or copy whole groups of those) and scattered values between.
std::vector<std::uint8_t> MixedPixels(int count, unsigned seed) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(count) * 4);
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        for (int c = 0; c < 3; ++c) px[i * 4 + c] = static_cast<std::uint8_t>(seed >> (8 + 5 * c));
        const int band = (i / 9) % 3;
        px[i * 4 + 3] = band == 0 ? 0 : band == 1 ? 255 : static_cast<std::uint8_t>(seed >> 24);
    }
    return px;
}

// Every span length from one pixel to a few groups of eight, over a surface of
// mixed colours and alphas: fills and sprites (plain, tinted, scaled, turned
// half round) give exactly the per-channel blend.
TEST(Canvas2D, SpanBlendsAreExactForEveryLength) {
    constexpr int kW = 48, kH = 12, kX = 3, kY = 2;
    const Rgba fill{200, 100, 50, 100};
    enum Kind { Fill, Plain, Tinted, Scaled, Turned };
    for (const Kind kind : {Fill, Plain, Tinted, Scaled, Turned})
        for (int w = 1; w <= 21; ++w) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " width " << w);
            Canvas2D c(kW, kH);
            c.Clear({0, 0, 0, 0});
            c.DrawTexture(c.CreateTexture(kW, kH, MixedPixels(kW * kH, 7)), {.dest = {0, 0, kW, kH}});
            const std::vector<std::uint8_t> before = c.ReadPixels();
            const std::vector<std::uint8_t> texPx = MixedPixels(w * 3, 99u + static_cast<unsigned>(w));
            const TextureId tex = c.CreateTexture(w, 3, texPx);
            const Rgba tint = kind == Scaled ? Rgba{255, 128, 0, 255} : Rgba{10, 200, 30, 200};
            const int sx = kind == Scaled ? 2 : 1;
            switch (kind) {
                case Fill: c.FillRect({kX, kY, static_cast<float>(w), 3}, fill); break;
                case Plain: c.DrawTexture(tex, {.dest = {kX, kY, static_cast<float>(w), 3}}); break;
                case Tinted: c.DrawTexture(tex, {.dest = {kX, kY, static_cast<float>(w), 3}, .tint = tint}); break;
                case Scaled: c.DrawTexture(tex, {.dest = {kX, kY, 2.0f * w, 6}, .tint = tint}); break;
                case Turned:
                    c.DrawTexture(tex, {.dest = {kX, kY, static_cast<float>(w), 3}, .rotationDeg = 180});
                    break;
            }
            std::vector<std::uint8_t> want = before;
            for (int y = kY; y < kY + 3 * sx; ++y)
                for (int x = kX; x < kX + w * sx; ++x) {
                    unsigned s[4];
                    if (kind == Fill) {
                        s[0] = RoundDiv255(fill.r * fill.a), s[1] = RoundDiv255(fill.g * fill.a);
                        s[2] = RoundDiv255(fill.b * fill.a), s[3] = fill.a;
                    } else {
                        int tx = (x - kX) / sx, ty = (y - kY) / sx;
                        if (kind == Turned) tx = w - 1 - tx, ty = 2 - ty;
                        TintedTexel(&texPx[(static_cast<std::size_t>(ty) * w + tx) * 4],
                                    kind == Tinted || kind == Scaled ? tint : kWhite, s);
                    }
                    Over(&want[(static_cast<std::size_t>(y) * kW + x) * 4], s);
                }
            ExpectSameBytes(c.ReadPixels(), want, kW);
        }
}

// Fills at every alpha (the blend scales by the alpha or by its inverse,
// whichever fits a signed byte) over mixed pixels: a band wider than the surface,
// whose clipped rows run on in memory and are filled as one span, and a rect
// of a width that moves with the alpha.
TEST(Canvas2D, TranslucentFillsAreExactAtEveryAlpha) {
    constexpr int kW = 40, kH = 9;
    const std::vector<std::uint8_t> base = MixedPixels(kW * kH, 5);
    for (int a = 1; a <= 254; ++a) {
        SCOPED_TRACE(testing::Message() << "alpha " << a);
        Canvas2D c(kW, kH);
        c.Clear({0, 0, 0, 0});
        c.DrawTexture(c.CreateTexture(kW, kH, base), {.dest = {0, 0, kW, kH}});
        std::vector<std::uint8_t> want = c.ReadPixels();
        const Rgba fill{static_cast<std::uint8_t>(a * 7), static_cast<std::uint8_t>(255 - a), 90,
                        static_cast<std::uint8_t>(a)};
        const int w = 1 + a % 23;
        c.FillRect({-5, 1, kW + 10, 4}, fill);
        c.FillRect({3, 4, static_cast<float>(w), 4}, fill);
        const unsigned s[4] = {RoundDiv255(fill.r * fill.a), RoundDiv255(fill.g * fill.a),
                               RoundDiv255(fill.b * fill.a), fill.a};
        for (int y = 1; y < 8; ++y)
            for (int x = 0; x < kW; ++x) {
                if (y < 5) Over(&want[(static_cast<std::size_t>(y) * kW + x) * 4], s);
                if (y >= 4 && x >= 3 && x < 3 + w) Over(&want[(static_cast<std::size_t>(y) * kW + x) * 4], s);
            }
        const std::vector<std::uint8_t> got = c.ReadPixels();
        for (std::size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], want[i]) << "pixel " << i / 4 % kW << "," << i / 4 / kW << " channel " << i % 4;
    }
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A batch of one colour is filled row by row as a whole; it must cover and
// blend every pixel exactly as its triangles drawn one at a time do: fans
// (shared edges and a shared centre), overlaps (blended twice), slivers,
// degenerate and off-surface triangles, under a clip.
TEST(Canvas2D, OneColourBatchesMatchTheirTrianglesDrawnOneByOne) {
    unsigned seed = 5;
    const auto next = [&](float lo, float hi) {
        seed = seed * 1103515245u + 12345u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        std::vector<Triangle> tris;
        const Rgba colour{200, 120, 40, static_cast<std::uint8_t>(round % 2 ? 90 : 255)};
        if (round % 3 == 0) {
            // A closed fan, as a rounded panel is drawn; positions on a
            // sixteenth grid (and on pixel centres) test the fill rule.
            const float snap = round % 2 ? 16.0f : 2.0f;
            const PointF c{std::round(next(20, 44) * snap) / snap, std::round(next(20, 44) * snap) / snap};
            const float rx = next(2, 30), ry = next(2, 30);
            const int steps = 5 + round % 23;
            for (int i = 0; i < steps; ++i) {
                const auto at = [&](int k) {
                    const float a = 6.2831853f * k / steps;
                    return PointF{std::round((c.x + rx * std::cos(a)) * snap) / snap,
                                  std::round((c.y + ry * std::sin(a)) * snap) / snap};
                };
                tris.push_back({{{c, colour}, {at(i), colour}, {at(i + 1), colour}}});
            }
        } else {
            for (int i = 0; i < 12; ++i) {
                Triangle t;
                for (auto& v : t.v) v = {{next(-10, 74), next(-10, 74)}, colour};
                if (i == 3) t.v[2] = t.v[1];                             // degenerate
                if (i == 5) t.v[2].pos = {t.v[1].pos.x + 0.01f, t.v[1].pos.y + 40};  // sliver
                tris.push_back(t);
            }
        }
        Canvas2D batch(64, 64), single(64, 64);
        for (Canvas2D* c : {&batch, &single}) {
            c->Clear({10, 20, 30, round % 4 == 1 ? std::uint8_t{128} : std::uint8_t{255}});
            if (round % 5 == 4) c->PushClip({8, 5, 40, 50});
        }
        batch.FillTriangles(tris);
        for (const Triangle& t : tris) single.FillTriangles(std::span(&t, 1));
        ASSERT_EQ(batch.ReadPixels(), single.ReadPixels());
    }
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Sprites whose rows are fetched and blended eight texels at a time: a
// quarter turn (the texel row steps along the screen row) and an upright
// row wider than the blend buffer, scaled down, each tinted over mixed
// pixels; every pixel is the nearest texel blended exactly.
TEST(Canvas2D, TurnedAndWideSpritesFetchTheNearestTexel) {
    struct Case {
        const char* what;
        int texW, texH;
        TextureDraw draw;
        // Texel column and row for the pixel (i, j) from the destination's corner.
        std::pair<int, int> (*texel)(int i, int j);
        int outW, outH;
    };
    const Case cases[] = {
        {"quarter turn", 16, 16,
         {.dest = {4, 3, 16, 16}, .tint = {10, 200, 30, 200}, .rotationDeg = 90},
         [](int i, int j) { return std::pair{j, 15 - i}; }, 16, 16},
        {"wide, halved", 600, 2,
         {.dest = {5, 2, 300, 1}, .tint = {255, 128, 0, 255}},
         [](int i, int) { return std::pair{2 * i + 1, 1}; }, 300, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        constexpr int kW = 320, kH = 24;
        Canvas2D c(kW, kH);
        c.Clear({0, 0, 0, 0});
        c.DrawTexture(c.CreateTexture(kW, kH, MixedPixels(kW * kH, 5)), {.dest = {0, 0, kW, kH}});
        std::vector<std::uint8_t> want = c.ReadPixels();
        const std::vector<std::uint8_t> texPx = MixedPixels(k.texW * k.texH, 17);
        c.DrawTexture(c.CreateTexture(k.texW, k.texH, texPx), k.draw);
        for (int j = 0; j < k.outH; ++j)
            for (int i = 0; i < k.outW; ++i) {
                const auto [tx, ty] = k.texel(i, j);
                unsigned s[4];
                TintedTexel(&texPx[(static_cast<std::size_t>(ty) * k.texW + tx) * 4], k.draw.tint, s);
                const int x = static_cast<int>(k.draw.dest.x) + i, y = static_cast<int>(k.draw.dest.y) + j;
                Over(&want[(static_cast<std::size_t>(y) * kW + x) * 4], s);
            }
        ExpectSameBytes(c.ReadPixels(), want, kW);
    }
}

}  // namespace
}  // namespace eng
