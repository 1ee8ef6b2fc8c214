/*
 * Builds small RGBA images in memory, encodes them to PNG or JPG bytes and decodes them again,
 * comparing pixels, sizes and a few header bytes. PNG has to come back exact, while JPG only has
 * to come close on average. Broken input is expected to give an empty result on both sides: no
 * image from the decoder, no bytes from the encoder. The last test takes the same kind of pixels
 * through a texture and back.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/res/image_codec.h"

using eng::DecodeImage;
using eng::EncodeImage;
using eng::PixelImage;
using eng::ImageFormat;

namespace {
// Four-pixel squares alternate in red and green climbs by 8 per column, so a shifted or swapped
// column shows up. Widths up to 32 keep x * 8 within a byte.
PixelImage Checker(int w, int h) {
    PixelImage img{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool on = ((x / 4) + (y / 4)) % 2 == 0;
            img.rgba.insert(img.rgba.end(), {std::uint8_t(on ? 250 : 10), std::uint8_t(x * 8), 40, 255});
        }
    return img;
}
// Smooth ramps without hard edges, which JPG's lossy coding reproduces closely. Sides up to 64
// keep the values from wrapping.
PixelImage Gradient(int w, int h) {
    PixelImage img{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.rgba.insert(img.rgba.end(), {std::uint8_t(x * 4), std::uint8_t(y * 4), 120, 255});
    return img;
}
}  // namespace

TEST(ImageCodec, PngRoundTripKeepsEveryPixel) {
    const PixelImage src = Checker(16, 8);
    const auto png = EncodeImage(src, ImageFormat::Png);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto back = DecodeImage(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 16);
    EXPECT_EQ(back->height, 8);
    EXPECT_EQ(back->rgba, src.rgba);
}

// The colour-only path writes a true RGB file (IHDR colour type 2) that reads
// back with every colour and opaque pixels, whatever the source's alpha was.
TEST(ImageCodec, RgbPngKeepsTheColoursAndDropsTheAlpha) {
    PixelImage src = Checker(9, 5);  // an odd width: rows are 27 bytes, not 4-aligned
    // Every alpha becomes 7, so reading 255 later proves that the alpha was dropped and not
    // carried over.
    for (std::size_t i = 3; i < src.rgba.size(); i += 4) src.rgba[i] = 7;
    const auto png = EncodeImage(src, ImageFormat::Png, 75, eng::ImageChannels::Rgb);
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[24], 8);  // bits per channel
    EXPECT_EQ(png[25], 2);  // colour type: RGB
    EXPECT_EQ(EncodeImage(src, ImageFormat::Png)[25], 6);  // RGBA by default
    auto back = DecodeImage(png);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->rgba.size(), src.rgba.size());
    for (std::size_t i = 0; i < src.rgba.size(); i += 4) {
        EXPECT_EQ(back->rgba[i], src.rgba[i]);
        EXPECT_EQ(back->rgba[i + 1], src.rgba[i + 1]);
        EXPECT_EQ(back->rgba[i + 2], src.rgba[i + 2]);
        EXPECT_EQ(back->rgba[i + 3], 255);
    }
}

TEST(ImageCodec, JpgRoundTripIsCloseAndOpaque) {
    const PixelImage src = Gradient(32, 32);
    const auto jpg = EncodeImage(src, ImageFormat::Jpg);
    ASSERT_GT(jpg.size(), 2u);
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);
    auto back = DecodeImage(jpg);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->rgba.size(), src.rgba.size());
    long err = 0;
    for (std::size_t i = 0; i < src.rgba.size(); ++i) err += std::abs(int(src.rgba[i]) - int(back->rgba[i]));
    // Integer division truncates: 32 x 32 x 4 is 4096 values, so the summed error must stay below
    // 16384.
    EXPECT_LT(err / static_cast<long>(src.rgba.size()), 4);
    EXPECT_EQ(back->rgba[3], 255);
}

TEST(ImageCodec, BrokenTruncatedAndOversizedBytesAreRefused) {
    const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o'};
    EXPECT_FALSE(DecodeImage(text));
    EXPECT_FALSE(DecodeImage({}));
    auto png = EncodeImage(Checker(8, 8), ImageFormat::Png);
    // The first half still holds the PNG signature and header, so refusing it takes more than a
    // look at the opening bytes.
    png.resize(png.size() / 2);
    EXPECT_FALSE(DecodeImage(png));
    // A PNG header that claims 100000 x 100000 pixels.
    auto big = EncodeImage(Checker(8, 8), ImageFormat::Png);
    // 100000 is 0x000186A0, stored big-endian as PNG requires. Width sits at byte 16 and height at
    // byte 20, after the signature and the chunk's length and type.
    const std::uint8_t side[4] = {0x00, 0x01, 0x86, 0xA0};
    std::copy(side, side + 4, big.begin() + 16);
    std::copy(side, side + 4, big.begin() + 20);
    EXPECT_FALSE(DecodeImage(big));
    EXPECT_TRUE(EncodeImage(PixelImage{}, ImageFormat::Png).empty());
    // A 4 x 4 image needs 64 bytes of RGBA, but only three are given.
    EXPECT_TRUE(EncodeImage(PixelImage{4, 4, {1, 2, 3}}, ImageFormat::Jpg).empty());
}

TEST(ImageCodec, TexturesConvertBothWays) {
    const PixelImage src = Checker(6, 3);
    auto tex = eng::ToTexture(src);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 6);
    EXPECT_EQ(eng::FromTexture(*tex).rgba, src.rgba);
}
