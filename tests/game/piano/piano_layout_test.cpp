// The key tables, the pitch rule and the screen geometry of both pianos.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "game/piano/piano_keys.h"
#include "game/piano/piano_layout.h"

namespace {

using piano::kBlackKeyCount;
using piano::kFirstBlackKey;
using piano::kWhiteKeyCount;

void ExpectRect(const eng::Rect& r, float x, float y, float w, float h, float tol = 0.01f) {
    EXPECT_NEAR(r.x, x, tol);
    EXPECT_NEAR(r.y, y, tol);
    EXPECT_NEAR(r.width, w, tol);
    EXPECT_NEAR(r.height, h, tol);
}

TEST(PianoKeys, BlackKeysFollowTheOctavePatternAndSitOneSemitoneAboveTheirLeftNeighbour) {
    for (int j = 0; j < kBlackKeyCount; ++j) {
        const int left = piano::values1[j];
        // A B C D E F G from key 0: black keys follow A, C, D, F and G.
        constexpr std::array<int, 5> kInOctave{0, 2, 3, 5, 6};
        EXPECT_EQ(left, 7 * (j / 5) + kInOctave[j % 5]) << "black key " << j;
        EXPECT_EQ(piano::pitches1[kFirstBlackKey + j], piano::pitches1[left] + 1) << "black key " << j;
    }
    // White keys climb by a semitone only from B to C and from E to F.
    for (int k = 1; k < kWhiteKeyCount; ++k) {
        const int step = piano::pitches1[k] - piano::pitches1[k - 1];
        const int letter = k % 7;  // 0 is A
        EXPECT_EQ(step, letter == 2 || letter == 5 ? 1 : 2) << "white key " << k;
    }
    EXPECT_EQ(piano::pitches1[51] - piano::pitches1[0], 87);
    EXPECT_EQ(piano::pitches1[88], 64);
}

TEST(PianoKeys, UpperHitAreasExistExactlyWhereNoBlackKeysCoverTheWholeTop) {
    const std::set<int> covered{3, 6, 7, 10, 13, 14, 17, 20, 21, 24, 27, 28, 31, 34, 35, 38, 41, 42, 45, 48, 49};
    int withUpper = 0;
    for (int k = 0; k < kWhiteKeyCount; ++k) {
        const float v = piano::values2[k];
        if (covered.count(k)) {
            EXPECT_FALSE(piano::HasUpperArea(k)) << k;
            EXPECT_EQ(v, piano::kNoUpperArea) << k;
            continue;
        }
        ++withUpper;
        EXPECT_TRUE(piano::HasUpperArea(k)) << k;
        const int letter = k % 7;
        const float expected = k == 0 || k == 51 ? float(k) : letter == 1 || letter == 4 ? k + 0.5f : float(k);
        EXPECT_EQ(v, expected) << k;
    }
    EXPECT_EQ(withUpper, 31);
    EXPECT_FALSE(piano::HasUpperArea(52));
    EXPECT_FALSE(piano::HasUpperArea(-1));
}

TEST(PianoKeys, PitchFactorIsTwoToTheSemitonesOverTwelve) {
    struct Case {
        int semitones;
        float factor;
    };
    for (const Case c : {Case{0, 1.0f}, Case{12, 2.0f}, Case{-12, 0.5f}, Case{7, 1.4983071f},
                         Case{-22 - 24, std::pow(2.0f, -46 / 12.0f)}, Case{-22 + 63, std::pow(2.0f, 41 / 12.0f)}})
        EXPECT_NEAR(piano::PitchFactor(c.semitones), c.factor, c.factor * 1e-6f) << c.semitones;
}

// A 1920 x 1080 screen with the header a third of it high, no top-bar shift,
// scroll 0 and 16 keys across.
TEST(PianoLayout, MainHeaderAndKeysOnAFullHdScreen) {
    const int Y = 1080 / 3;
    const float W = 1920, H = 1080 - Y;
    const piano::HeaderLayout h = piano::LayOutHeader(Y, 0, W, 16);
    ExpectRect(h.header, 0, 0, 1920, 360);
    ExpectRect(h.coinBackground, 390, 85.74f, 240, 90);
    ExpectRect(h.coinIcon, 540, 85.74f, 90, 90);
    ExpectRect(h.coinLabel, 455.45f, 90.74f, 240, 90);
    EXPECT_EQ(h.coinFontSize, 60);
    ExpectRect(h.scrollSlider, 1005, 90.74f, 240, 90);
    EXPECT_FLOAT_EQ(h.scrollMax, 4320);
    EXPECT_FLOAT_EQ(h.thumbHeight, 45);
    ExpectRect(h.sustainButton, 465, 196, 102.86f, 102.86f);
    ExpectRect(h.instrumentButtons[0], 675, 196, 102.86f, 102.86f);
    ExpectRect(h.instrumentButtons[1], 924, 196, 102.86f, 102.86f);
    ExpectRect(h.instrumentButtons[2], 1167, 196, 102.86f, 102.86f);
    // The first pass still has the set-up zoom of 10.
    EXPECT_FLOAT_EQ(piano::LayOutHeader(Y, 0, W, 10).scrollMax, 4.2f * W);

    piano::KeyRects r;
    piano::LayOutKeys(Y, 0, W, H, 16, 0, r);
    ExpectRect(r.drawn[0], 0, 360, 120, 720);
    ExpectRect(r.play[0], 0, 720, 120, 360);
    ExpectRect(r.top[0], 0, 360, 60, 360);
    ExpectRect(r.play[52], 60, 360, 120, 360);
    ExpectRect(r.top[51], 51 * 120, 360, 120, 360);
    for (int k = kFirstBlackKey; k < piano::kKeyCount; ++k) ExpectRect(r.top[k], 0, 0, 0, 0);

    const float f = piano::BackButtonScale(1920, 200);
    const eng::Rect b = piano::BackButtonRect(200, 20, 0);
    EXPECT_FLOAT_EQ(f * b.x + 1, 1729);
    EXPECT_FLOAT_EQ(f * b.y + 1, 1);
    EXPECT_FLOAT_EQ(f * b.width, 192);
}

TEST(PianoLayout, StartScrollIsTwoPointOneScreensAtZoomTen) {
    EXPECT_FLOAT_EQ(piano::StartScroll(1920, 10), 4032);
}

// With an odd shift t the upper row ends one pixel below where the lower
// areas begin: a touch there lies in a black key and a white key's lower area.
TEST(PianoLayout, OddTopBarShiftLeavesAOnePixelOverlapBetweenRows) {
    const int Y = 360, t = 5;
    const float W = 1920, H = 720;
    piano::KeyRects r;
    piano::LayOutKeys(Y, t, W, H, 16, 0, r);
    EXPECT_FLOAT_EQ(r.play[52].y + r.play[52].height, H * 0.5f + Y + 3);
    EXPECT_FLOAT_EQ(r.play[0].y, H * 0.5f + Y + 2);
    const glm::vec2 band{90, H * 0.5f + Y + 2.5f};  // key 0 and black key 52
    EXPECT_TRUE(r.play[0].Contains(band));
    EXPECT_TRUE(r.play[52].Contains(band));

    piano::LayOutKeys(Y, 4, W, H, 16, 0, r);
    EXPECT_FLOAT_EQ(r.play[52].y + r.play[52].height, r.play[0].y);
}

// Every point of the keyboard below the header lies in exactly one key (t even),
// and the covered white keys' upper areas are off the screen at any scroll.
TEST(PianoLayout, HitAreasTileTheKeyboardWithoutGapsOrOverlaps) {
    const int Y = 180;
    const float W = 960, H = 360;
    for (float scroll : {0.0f, 1000.0f, 2.25f * W}) {
        piano::KeyRects r;
        piano::LayOutKeys(Y, 0, W, H, 16, scroll, r);
        for (float x = 0.5f; x < W; x += 7.0f) {
            for (float y = Y + 0.5f; y < Y + H; y += 11.0f) {
                int hits = 0;
                for (int k = 0; k < piano::kKeyCount; ++k)
                    hits += r.play[k].Contains({x, y}) || r.top[k].Contains({x, y});
                ASSERT_EQ(hits, 1) << "at (" << x << ", " << y << ") scroll " << scroll;
            }
        }
        for (int k = 0; k < kWhiteKeyCount; ++k) {
            if (!piano::HasUpperArea(k)) {
                EXPECT_LE(r.top[k].x + r.top[k].width, 0.0f) << k;
            }
        }
    }
}

TEST(PianoLayout, UnrolledHeaderAndKeys) {
    // 960 x 540: header 108 high, y2 54, y4 27, y8 13, y10 10.
    const int Y = 540 / 5;
    const float W = 960, H = 540 - Y;
    const piano::UnrolledHeaderLayout h = piano::LayOutUnrolledHeader(Y, W, 10);
    ExpectRect(h.header, 0, 0, 960, 108);
    ExpectRect(h.scrollSlider, 27, 44, 192, 40);
    ExpectRect(h.zoomSlider, 960 - 27 - 192, 44, 192, 40);
    EXPECT_FLOAT_EQ(h.scrollMax, 42 * W / 10);
    EXPECT_FLOAT_EQ(piano::LayOutUnrolledHeader(Y, W, 5).scrollMax, 47 * W / 5);
    EXPECT_FLOAT_EQ(piano::LayOutUnrolledHeader(Y, W, 20).scrollMax, 32 * W / 20);
    ExpectRect(h.sustainButton, 480 - 5 * 27 - 13, 27, 54, 54);
    ExpectRect(h.instrumentButtons[0], 480 - 2 * 27 - 13, 27, 54, 54);
    ExpectRect(h.instrumentButtons[1], 480 + 27 - 13, 27, 54, 54);
    ExpectRect(h.instrumentButtons[2], 480 + 4 * 27 - 13, 27, 54, 54);

    // The set-up scroll shows white keys 21 to 30 at zoom 10.
    const float s = piano::StartScroll(W, 10);
    const float kw = W / 10;
    EXPECT_FLOAT_EQ(piano::LayOutUnrolledWhiteKey(21, Y, H, 10, W, s).face.x, 0);
    EXPECT_FLOAT_EQ(piano::LayOutUnrolledWhiteKey(31, Y, H, 10, W, s).face.x, W);

    const piano::UnrolledWhiteKey k0 = piano::LayOutUnrolledWhiteKey(0, Y, H, 10, W, 0);
    ExpectRect(k0.lower, 0, H * 0.5f + Y, kw, H * 0.5f);
    ExpectRect(k0.face, 0, Y, kw, H);
    ExpectRect(k0.upper, 0, Y, kw * 0.5f, H * 0.5f);
    ExpectRect(piano::LayOutUnrolledWhiteKey(51, Y, H, 10, W, 0).upper, 51 * kw, Y, kw, H * 0.5f);
    ExpectRect(piano::LayOutUnrolledWhiteKey(3, Y, H, 10, W, 0).upper, 0, 0, 0, 0);
    ExpectRect(piano::LayOutUnrolledBlackKey(0, Y, H, 10, W, 0), kw * 0.5f, Y, kw, H * 0.5f);
    ExpectRect(piano::LayOutUnrolledBlackKey(35, Y, H, 10, W, 0), kw * 0.5f + 49 * kw, Y, kw, H * 0.5f);
}

}  // namespace
